// The report objects' error boxes: a message box without owner, OK only,
// with the company's caption or the fixed one.
#include "common/dll/product_string.h"
#include "platform/com/factory.h"
#include "platform/mfc/exceptions.h"
#include "platform/win/modal.h"
#include "platform/win/resources.h"
#include "reports/report_object.h"
#include "reports/report_resource_ids.h"

namespace {

constexpr const char* kFixedCaption = "Orvo PLX";
// DAO's "no current record", passed over without a box.
constexpr int kNoCurrentRecord = 3021;

}  // namespace

std::string CompanyCaption() {
  std::string caption = LoadResourceString(ThisModuleInstance(), report_res::kCompanyCaption);
  const std::string company = Bstr::Adopt(GetProductString(kShortCompanyNameKey)).Str();
  // The name goes in as text, never as a format.
  const size_t at = caption.find("%s");
  if (at != std::string::npos) caption.replace(at, 2, company);
  return caption;
}

std::string CReportObject::ResourceString(UINT id) {
  return LoadResourceString(ThisModuleInstance(), id);
}

void CReportObject::ShowErrorBox(const std::string& text, ReportCaption caption) {
  const std::string title = caption == ReportCaption::kCompany ? CompanyCaption() : kFixedCaption;
  MessageBox(nullptr, text.c_str(), title.c_str(), MB_OK);
}

void CReportObject::ReportDaoError(HRESULT hr) {
  const int number = int(uint32_t(hr) & 0xFFFF);
  if (number != kNoCurrentRecord)
    ShowErrorBox("Error " + std::to_string(number) + " : " + CdbLastOLEError().GetDescription() +
                     "\n",
                 ReportCaption::kCompany);
  RestoreWaitCursor();
}

BOOL CReportObject::RunPopulation(const std::function<BOOL()>& fill) {
  try {
    return fill();
  } catch (const CdbException& e) {
    ReportDaoError(e.m_hr);
  } catch (...) {
    ShowErrorBox(ResourceString(report_res::kPopulateError), PopulateCaption());
  }
  return FALSE;
}
