// The report objects over a fresh demo database of the stand-in host: its
// classes registered (record sets, the product-name object with the company
// "奥沃"), a folder of the test's own for the report files, and a scripted
// responder that records every box.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/dll/module_app.h"
#include "hostapp/db/contact_db.h"
#include "hostapp/host_context.h"
#include "platform/com/registry.h"
#include "platform/dao/disk_space.h"
#include "platform/mfc/com_instance.h"
#include "platform/win/scripted_responder.h"
#include "reports/report_object.h"

namespace reports_test {

inline constexpr const char* kZhangWei = "{guid {A0000000-0000-4000-8000-000000000002}}";

class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The module's static objects: its resources, application and factories.
    ASSERT_TRUE(TheModuleApp().GetInstanceHandle());
    Registry::Instance().Clear();
    dao::SetDiskSpaceBudget(-1);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = std::filesystem::temp_directory_path() /
           ("reports_" + name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::string error;
    db_ = hostapp::ContactDb::Create((dir_ / "contacts.mdb").string(), true, &error);
    ASSERT_TRUE(db_) << error;
    ctx_.db = db_.get();
    ctx_.currentUserGuid = kZhangWei;
    ctx_.companyShortName = "奥沃";
    ctx_.trace = [this](const std::string& line) { trace_.push_back(line); };
    hostapp::RegisterHostClassObjects(&ctx_);
    responder_ = std::make_unique<ScopedModalResponder>(&script_);
  }

  void TearDown() override {
    responder_.reset();
    hostapp::RevokeHostClassObjects();
    ctx_.db = nullptr;
    db_.reset();
    dao::SetDiskSpaceBudget(-1);
    Registry::Instance().Clear();
    std::error_code ec;
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(dir_, ec);
  }

  // The folder text a host hands in for a folder under the test's own.
  std::string Folder(const std::string& relative = "") const {
    return relative.empty() ? dir_.string() + "/" : (dir_ / relative).string() + "/";
  }
  // Hands the object the host's texts and builds; the path and ok answered.
  static HRESULT Build(IReportBuilder* report, const std::string& folder, std::string* path,
                       SHORT* ok) {
    report->SetOutputFolder(Bstr(folder).Get());
    // The caller's old text is freed and replaced by the path.
    BSTR text = SysAllocString("old text the object replaces");
    const HRESULT hr = report->BuildReport(&text, ok);
    *path = Bstr::Adopt(text).Str();
    return hr;
  }

  std::filesystem::path dir_;
  std::unique_ptr<hostapp::ContactDb> db_;
  hostapp::HostContext ctx_;
  std::vector<std::string> trace_;
  ScriptedResponder script_;
  std::unique_ptr<ScopedModalResponder> responder_;
};

// The caption of every box built with the company caption.
inline constexpr const char* kCompanyCaption = "奥沃 PLX";

}  // namespace reports_test
