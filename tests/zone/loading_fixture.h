// The list zone over a contact database whose contacts and records the test
// writes itself (the demo contacts and records are removed), with its
// window made, the host's SQL texts traced and the zh-CN locale pinned.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "common/sql_literal.h"
#include "platform/win/locale.h"
#include "tests/common/zone_texts.h"
#include "tests/zone/zone_fixture.h"

namespace zone_test {

inline std::string UserGuid(int n) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "{guid {A0000000-0000-4000-8000-%012d}}", n);
  return buf;
}

inline std::string RecordGuid(int n) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "{guid {DD000000-0000-4000-8000-%012d}}", n);
  return buf;
}

// The record table's name in the edition under test.
inline std::string Table() { return zone_texts::kUnderTest.table; }

class LoadingTest : public ZoneTest {
 protected:
  // The demo data's current user.
  static constexpr int kCurrentUser = 1;

  struct ContactRow {
    int n;
    std::string company;
    int entityType = 0;  // 1 a company
    int outlineLevel = 0;
    int parent = 0;  // 0: none
    bool isPrivate = false;
    int owner = kCurrentUser;
  };
  using Values = std::vector<std::pair<std::string, std::string>>;

  void SetUp() override {
    ZoneTest::SetUp();
    ASSERT_TRUE(SetUserDefaultLocale(LCID_ZH_CN));
    for (const char* table : {"KVR_Data", "PLX_Data", "KVR_PayItem_Data", "Doc", "Contacts"})
      Sql(std::string("DELETE FROM ") + table);
    ctx_.trace = [this](const std::string& line) { trace_.push_back(line); };
    PutWorkSpaceAndContactSet();
    ASSERT_EQ(CreateWindow(), S_OK);
  }

  void TearDown() override {
    SetPeekMessageHook({});
    ctx_.trace = nullptr;
    SetUserDefaultLocale(LCID_ZH_CN);
    ZoneTest::TearDown();
  }

  void Sql(const std::string& jet) {
    std::string error;
    ASSERT_TRUE(db_->Execute(jet, &error)) << error << "\n" << jet;
  }

  void AddContact(const ContactRow& c) {
    Sql("INSERT INTO Contacts (ConGUID, ParentGUID, Company, FirstName, LastName, EntityType, "
        "OutlineLevel, OwnerGUID, Private) VALUES (" +
        DemoContact(c.n) + ", " + (c.parent ? DemoContact(c.parent) : std::string("NULL")) + ", " +
        SqlTextLiteral(c.company) + ", '', '', " + std::to_string(c.entityType) + ", " +
        std::to_string(c.outlineLevel) + ", " + UserGuid(c.owner) + ", " +
        (c.isPrivate ? "True" : "False") + ")");
  }

  // A record of contact `contact`, owned by `user`, with further columns
  // given as SQL literals ("1234.5", "NULL", "'text'", "True").
  void AddRecord(int n, int contact, const Values& values = {}, int user = kCurrentUser) {
    std::string columns = "GUID, ContactGUID, UserGUID";
    std::string literals = SqlTextLiteral(RecordGuid(n)) + ", " +
                           SqlTextLiteral(DemoContact(contact)) + ", " +
                           SqlTextLiteral(UserGuid(user));
    for (const auto& [column, literal] : values) {
      columns += ", " + column;
      literals += ", " + literal;
    }
    Sql("INSERT INTO " + Table() + " (" + columns + ") VALUES (" + literals + ")");
  }

  void ShowColumns(const std::vector<std::string>& definitions) {
    std::string command = "[SetListColumns(";
    for (size_t i = 0; i < definitions.size(); ++i)
      command += (i ? "|\"" : "\"") + definitions[i] + "\"";
    ASSERT_TRUE(Exec(command + ")]"));
  }

  void PutContactGuid(const std::string& guid) {
    ComPtr<IContact> contact = hostapp::LoadContact(&ctx_, guid);
    ASSERT_TRUE(contact) << guid;
    ASSERT_TRUE(SUCCEEDED(PutObject("Contact", contact.Get())));
  }
  // Puts the contact and lets its reload run.
  void LoadContact(int n) {
    PutContactGuid(DemoContact(n));
    AdvanceClock(ZoneCtrl::kReloadDelayMs);
  }

  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int i = 0; i < Ctrl().List()->GetRowCount(); ++i)
      rows.push_back(Ctrl().List()->GetRowText(i));
    return rows;
  }
  // The GUIDs of the rows listed, in list order.
  std::vector<std::string> ListedRecords() const {
    std::vector<std::string> guids;
    for (int i = 0; i < Ctrl().List()->GetRowCount(); ++i)
      guids.push_back(Ctrl().List()->GetString("GUID", i));
    return guids;
  }
  // The SQL texts given to the host's query objects since the last call.
  std::vector<std::string> TakeSql() {
    std::vector<std::string> sql;
    for (const std::string& line : trace_)
      if (line.rfind("sql: ", 0) == 0) sql.push_back(line.substr(5));
    trace_.clear();
    return sql;
  }
  std::string TotalsBoxText() const { return GetWindowText(Ctrl().TotalsBox()); }

  std::vector<std::string> trace_;
};

}  // namespace zone_test
