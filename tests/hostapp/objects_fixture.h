// A fresh demo contact database in a temporary folder of its own, with the
// host context the objects run against and the trace they write.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "hostapp/db/contact_db.h"
#include "hostapp/host_context.h"

namespace hostapp {

class DemoDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("hostapp_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
            std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    liveStrings_ = SysLiveStringCount();
    liveObjects_ = ModuleObjectCount().load();
    std::string error;
    db_ = ContactDb::Create(Path(), WithDemoData(), &error);
    ASSERT_TRUE(db_) << error;
    ctx_.db = db_.get();
    ctx_.currentUserGuid = db_->DefaultUserGuid();
    ctx_.trace = [this](const std::string& line) { trace_.push_back(line); };
  }
  void TearDown() override {
    ctx_.db = nullptr;
    db_.reset();
    // Every object and text handed out was released.
    EXPECT_EQ(ModuleObjectCount().load(), liveObjects_);
    EXPECT_EQ(SysLiveStringCount(), liveStrings_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  virtual bool WithDemoData() const { return true; }

  std::string Path() const { return (dir_ / "contacts.db").string(); }

  // One column of every row of a Jet query, as text.
  std::vector<std::string> Column(const std::string& jet) {
    std::vector<std::string> columns, out;
    std::vector<std::vector<Variant>> rows;
    std::string error;
    EXPECT_TRUE(db_->Query(jet, &columns, &rows, &error)) << jet << ": " << error;
    for (const auto& row : rows) out.push_back(ValueToText(row.at(0)));
    return out;
  }

  std::filesystem::path dir_;
  std::unique_ptr<ContactDb> db_;
  HostContext ctx_;
  std::vector<std::string> trace_;
  long liveStrings_ = 0;
  long liveObjects_ = 0;
};

// GUID literals of the demo data.
inline std::string DemoGuid(const char* prefix, int n) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "{guid {%s-0000-4000-8000-%012d}}", prefix, n);
  return buf;
}

}  // namespace hostapp
