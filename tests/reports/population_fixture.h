// A contact database holding only the rows a test adds, the host's classes
// registered over it, and a report object made through the module's class
// factory and built into a folder of the test's own. Its criteria dialogs
// are answered by a scripted responder; the report file is read back by
// the independent reader and by the writer's own decoder.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/dll/module_app.h"
#include "hostapp/db/contact_db.h"
#include "hostapp/host_context.h"
#include "hostapp/objects/host_objects.h"
#include "platform/com/creation.h"
#include "platform/com/registry.h"
#include "platform/dao/disk_space.h"
#include "platform/host/report_builder.h"
#include "platform/win/controls.h"
#include "platform/win/locale.h"
#include "platform/win/message_loop.h"
#include "platform/win/scripted_responder.h"
#include "platform/win/user_input.h"
#include "tests/platform/dao/dao_fixture.h"
#include "tests/platform/dao/mdb_tools.h"
#include "tests/reports/report_host_fixture.h"

MODULE_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv);

namespace report_test {

inline constexpr CLSID kActionReport = MakeGuid("CC044765-84F9-11D0-B48C-0000C05E020D");
inline constexpr CLSID kGenReport = MakeGuid("CC044769-84F9-11D0-B48C-0000C05E020D");
inline constexpr CLSID kWeeklyAppointments = MakeGuid("CC044777-84F9-11D0-B48C-0000C05E020D");
inline constexpr const char* kOpportunityType = "{guid {8466DD90-5D43-11D1-AF96-0000C05D020D}}";

// "{guid {PPPPPPPP-0000-4000-8000-00000000000N}}" for an eight-digit prefix,
// "{guid {P0000000-...}}" for a one-letter one.
inline std::string Guid(const std::string& prefix, int n) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "{guid {%s-0000-4000-8000-%012d}}", prefix.c_str(), n);
  return buf;
}
inline std::string Guid(char prefix, int n) { return Guid(std::string(1, prefix) + "0000000", n); }

// Sales reps, contacts and contact types of the fixtures.
inline const std::string kRepA = Guid('A', 1);
inline const std::string kRepB = Guid('A', 2);
inline const std::string kRepC = Guid('A', 3);
inline const std::string kProspectType = Guid('C', 901);
inline const std::string kCustomerType = Guid('C', 902);
inline const std::string kSupplierType = Guid('C', 903);

// The activity kinds by name; "其他" is a kind no report counts, and a kind
// of GUID F...99 has no ActionTemplate row.
inline std::string Kind(const std::string& name) {
  static const char* const kKinds[] = {"陌生电话拜访", "发送宣传资料", "发送跟踪信件", "客户拜访",
                                       "客户招待",     "产品演示",     "其他"};
  for (int i = 0; i < 7; ++i)
    if (name == kKinds[i]) return Guid('F', i + 1);
  return Guid('F', 99);
}

// One opportunity record with its host document; SQL texts for the values
// ("NULL", a number, a #date#).
struct Opportunity {
  std::string guid;
  std::string rep;
  std::string repName;
  std::string contact;
  std::string revenue = "1000";
  std::string status = "进行中";
  std::string actualClose = "NULL";
  std::string forecastClose = "#2026/12/31#";
  std::string company = "测试公司";
  std::string branch = "总部";
  std::string contactName = " ";
  std::string oppType = "新客户";
  std::string rating = "中";
  std::string rollup = "True";
  std::string competition = "无";
};

struct BuildResult {
  SHORT ok = 0;
  std::string path;
};

class PopulationTest : public ReportHostTest {
 protected:
  void SetUp() override {
    // The module's static objects: its resources, application and factories.
    ASSERT_TRUE(TheModuleApp().GetInstanceHandle());
    SetUserDefaultLocale(0x0804);
    ClearMessageQueue();
    dao::SetDiskSpaceBudget(-1);
    ctx_.currentUserGuid = kRepA;
    ctx_.companyShortName = "奥沃";
    OpenHost("reports", "contacts.db", WithDemoData());
  }

  void TearDown() override {
    builder_.Reset();
    CloseHost();
    dao::SetDiskSpaceBudget(-1);
  }
  virtual bool WithDemoData() const { return false; }

  void Exec(const std::string& jet) {
    std::string error;
    ASSERT_TRUE(db_->Execute(jet, &error)) << jet << ": " << error;
  }

  void AddContactTypes() {
    Exec("INSERT INTO CONTYPES (ConTypeGUID, ConTypeDesc) VALUES (" + kProspectType + ", '潜在客户'), (" +
         kCustomerType + ", '客户'), (" + kSupplierType + ", '供应商')");
  }
  void AddKinds() {
    Exec(std::string("INSERT INTO ActionTemplate (ActionTemplateGUID, TemplateDesc, TemplateValue) VALUES (") +
         kOpportunityType + ", '项目', 2)");
    for (const char* kind : {"陌生电话拜访", "发送宣传资料", "发送跟踪信件", "客户拜访", "客户招待", "产品演示", "其他"})
      Exec("INSERT INTO ActionTemplate (ActionTemplateGUID, TemplateDesc, TemplateValue) VALUES (" + Kind(kind) +
           ", '" + kind + "', 10)");
  }
  void AddContact(const std::string& guid, const std::string& type, const std::string& first,
                  const std::string& last, const std::string& company, const std::string& position) {
    Exec("INSERT INTO Contacts (ConGUID, Company, FirstName, LastName, Position, EntityType, OutlineLevel, "
         "ConTypeGUID) VALUES (" + guid + ", '" + company + "', '" + first + "', '" + last + "', '" + position +
         "', 0, 0, " + type + ")");
  }
  void AddOpportunity(const Opportunity& o) {
    Exec("INSERT INTO PLX_Data (GUID, ContactGUID, UserGUID, SalesRep, Revenue, Status, ActualCloseDate, "
         "ForecastCloseDate, Company, Branch, Contact, OppType, Rating, IncludeInRollupBOOL, Competition) VALUES ('" +
         o.guid + "', '" + o.contact + "', '" + o.rep + "', '" + o.repName + "', " + o.revenue + ", '" + o.status +
         "', " + o.actualClose + ", " + o.forecastClose + ", '" + o.company + "', '" + o.branch + "', '" +
         o.contactName + "', '" + o.oppType + "', '" + o.rating + "', " + o.rollup + ", '" + o.competition + "')");
    Exec("INSERT INTO Doc (DocGUID, ActionTemplateGUID, ConGUID, UserGUID, SDate) VALUES (" + o.guid + ", " +
         kOpportunityType + ", " + (o.contact.empty() ? "NULL" : o.contact) + ", " + o.rep + ", #2026/1/1#)");
  }
  // An activity of `kind` following up `followUp`, on `when` (a #date#).
  void AddActivity(const std::string& followUp, const std::string& kind, const std::string& contact,
                   const std::string& when) {
    Exec("INSERT INTO Doc (DocGUID, FollowUpGUID, ActionTemplateGUID, ConGUID, SDate) VALUES (" +
         Guid('D', ++activities_) + ", " + followUp + ", " + Kind(kind) + ", " +
         (contact.empty() ? "NULL" : contact) + ", " + when + ")");
  }

  // --- the criteria dialogs, answered as a user would -------------------------

  static HWND Item(const ModalDialogRequest& r, UINT id) { return GetDlgItem(r.dialog, int(id)); }
  // Picks the named reps in the sales-rep picker and confirms it.
  void ExpectPicker(std::vector<std::string> names) {
    script_.ExpectDialog(134, IDOK, [names](ModalDialogRequest& r) {
      for (const std::string& name : names) EXPECT_TRUE(UserChooseListItem(Item(r, 1019), name)) << name;
      UserClick(Item(r, IDOK));
    });
  }
  // The month dialog confirmed with a month and year; with names, the
  // picker opens first and takes them.
  void ExpectMonth(int month, int year, std::vector<std::string> names = {}) {
    const bool pick = !names.empty();
    script_.ExpectDialog(129, IDOK, [month, year, pick](ModalDialogRequest& r) {
      EXPECT_TRUE(UserChooseComboItem(Item(r, 1000), std::to_string(month)));
      EXPECT_TRUE(UserTypeText(Item(r, 1002), std::to_string(year)));
      if (pick) {
        EXPECT_TRUE(UserClick(Item(r, 1020)));
      }
      UserClick(Item(r, IDOK));
    });
    if (pick) ExpectPicker(names);
  }
  void ExpectWeek(int day, int month, int year, std::vector<std::string> names = {}) {
    const bool pick = !names.empty();
    script_.ExpectDialog(132, IDOK, [day, month, year, pick](ModalDialogRequest& r) {
      EXPECT_TRUE(UserChooseComboItem(Item(r, 1015), std::to_string(month)));
      EXPECT_TRUE(UserTypeText(Item(r, 1016), std::to_string(year)));
      EXPECT_TRUE(UserTypeText(Item(r, 1003), std::to_string(day)));
      if (pick) {
        EXPECT_TRUE(UserClick(Item(r, 1024)));
      }
      UserClick(Item(r, IDOK));
    });
    if (pick) ExpectPicker(names);
  }

  // --- building ----------------------------------------------------------------

  BuildResult Build(const CLSID& clsid, const std::string& user = kRepA, SHORT level = 2) {
    if (!builder_) {
      ComPtr<IClassFactory> factory;
      EXPECT_EQ(DllGetClassObject(clsid, IClassFactory::iid, factory.PutVoid()), S_OK);
      if (!factory) return {};
      EXPECT_EQ(factory->CreateInstance(nullptr, IReportBuilder::iid, builder_.PutVoid()), S_OK);
      if (!builder_) return {};
    }
    builder_->SetDatabaseName(Bstr(db_->Path()).Get());
    builder_->SetCurrentUser(Bstr(user).Get());
    builder_->SetUserLevel(level);
    builder_->SetOutputFolder(Bstr(dir_.string() + "/").Get());
    BuildResult result;
    BSTR path = SysAllocString("");
    EXPECT_EQ(builder_->BuildReport(&path, &result.ok), S_OK);
    result.path = Bstr::Adopt(path).Str();
    EXPECT_TRUE(script_.Satisfied()) << script_.Problems();
    return result;
  }

  // The table's rows as the independent reader exports them, without the
  // line of column names.
  static std::vector<std::string> Rows(const std::string& file, const std::string& table) {
    std::istringstream in(dao_test::Export(file, table));
    std::vector<std::string> rows;
    std::string line;
    for (bool first = true; std::getline(in, line); first = false)
      if (!first) rows.push_back(line);
    return rows;
  }
  // The rows as the writer's own decoder reads them.
  static std::vector<std::vector<jet::Cell>> Cells(const std::string& file) {
    struct Reader : dao_test::DaoFolder {
      using DaoFolder::ReadRows;
    };
    return Reader::ReadRows(file);
  }
  ComPtr<IReportBuilder> builder_;
  int activities_ = 0;
};

}  // namespace report_test
