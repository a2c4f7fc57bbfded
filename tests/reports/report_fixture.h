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
#include "reports/report_object.h"
#include "tests/reports/report_host_fixture.h"

namespace reports_test {

inline constexpr const char* kZhangWei = "{guid {A0000000-0000-4000-8000-000000000002}}";

class ReportTest : public ReportHostTest {
 protected:
  void SetUp() override {
    // The module's static objects: its resources, application and factories.
    ASSERT_TRUE(TheModuleApp().GetInstanceHandle());
    dao::SetDiskSpaceBudget(-1);
    ctx_.currentUserGuid = kZhangWei;
    ctx_.companyShortName = "奥沃";
    OpenHost("reports", "contacts.mdb", true);
  }

  void TearDown() override {
    CloseHost();
    dao::SetDiskSpaceBudget(-1);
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
};

// The caption of every box built with the company caption.
inline constexpr const char* kCompanyCaption = "奥沃 PLX";

}  // namespace reports_test
