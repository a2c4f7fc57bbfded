// The record page's save: the block written to the record's row (added when
// the table has none), at every exchange that takes the controls into the
// data.
#include <cstdio>

#include "common/record_values.h"
#include "pages/host_calls.h"
#include "pages/page_resource_ids.h"
#include "pages/product_caption.h"
#include "pages/record_columns.h"
#include "pages/record_page.h"
#include "pages/wait_cursor.h"
#include "platform/mfc/exceptions.h"
#include "platform/mfc/module_state.h"
#include "platform/tlx/current_time.h"
#include "platform/tlx/page_commands.h"
#include "platform/tlx/record_update.h"
#include "platform/win/modal.h"

namespace {

using namespace record_columns;

// The host's record-update mode in which an existing row keeps its
// synchronisation stamp.
constexpr int kKeepSyncStampMode = 4;
// GetItem's index of the first template found.
constexpr LONG kFirstTemplate = -1;

// Copies the document type's template value into the document. Any failure
// on the way leaves the document as it is.
void CopyTemplateValue(IContactDocument* document, IDocumentData* data) {
  ComPtr<IContactDatabase> database = HostObject(data, &IDocumentData::GetContactDatabase);
  if (!database) return;
  const std::string criteria =
      "(ActionTemplateGUID) = " + HostText(document, &IContactDocument::GetActionTemplateGUID);
  ComPtr<IDispatch> found;
  if (FAILED(database->FindTemplates(Variant(criteria), Variant::Missing(), Variant::Missing(),
                                     found.Put())))
    return;
  ComPtr<IHostTemplateList> list = QueryAs<IHostTemplateList>(found.Get());
  ComPtr<IDispatch> item;
  if (!list || FAILED(list->GetItem(kFirstTemplate, item.Put()))) return;
  ComPtr<IHostTemplate> entry = QueryAs<IHostTemplate>(item.Get());
  LONG value = 0;
  if (!entry || FAILED(entry->GetValue(&value))) return;
  document->SetTemplateValue(value);
}

// The document's security into the block, each GUID kept only where its
// type needs it, and written where it is not empty.
void WriteSecurity(RecordData& d, RecordRow& row, IContactDocument* document) {
  ComPtr<IDocumentSecurity> security = HostObject(document, &IContactDocument::GetSecurity);
  if (!security) ThrowOleException(E_NOINTERFACE);
  LONG viewType = 0;
  LONG editType = 0;
  Bstr editGuid;
  Bstr viewGuid;
  if (FAILED(security->GetViewType(&viewType)) || FAILED(security->GetEditType(&editType)) ||
      FAILED(security->GetEditGUID(editGuid.Put())) ||
      FAILED(security->GetViewGUID(viewGuid.Put())))
    ThrowOleException(E_FAIL);
  d.ViewSecType = int(viewType);
  d.EditSecType = int(editType);
  row.Set("ViewSecType", record_values::WriteSecurityType(d.ViewSecType));
  row.Set("EditSecType", record_values::WriteSecurityType(d.EditSecType));
  constexpr int kOneUser = 0;
  constexpr int kGroup = 1;
  d.EditUserGUID = d.EditGroupGUID = editGuid.Str();
  d.ViewUserGUID = d.ViewGroupGUID = viewGuid.Str();
  if (d.ViewSecType != kOneUser) d.ViewUserGUID.clear();
  if (d.EditSecType != kOneUser) d.EditUserGUID.clear();
  if (d.ViewSecType != kGroup) d.ViewGroupGUID.clear();
  if (d.EditSecType != kGroup) d.EditGroupGUID.clear();
  const std::pair<const char*, const std::string*> guids[] = {
      {"ViewUserGUID", &d.ViewUserGUID},
      {"EditUserGUID", &d.EditUserGUID},
      {"ViewGroupGUID", &d.ViewGroupGUID},
      {"EditGroupGUID", &d.EditGroupGUID},
  };
  for (const auto& [column, guid] : guids)
    if (!guid->empty()) row.Set(column, Variant(*guid));
}

void WriteColumns(RecordData& d, RecordRow& row, IContactDocument* document,
                  const ReadValues* asRead) {
  const DATE now = TLX_GetCurrentTime();
  const bool added = d.newRecord == 1;
  row.Set("GUID", record_values::WriteKey(d.GUID));
  row.Set("ContactGUID", record_values::WriteKey(d.ContactGUID));
  if (added) {
    row.Set("RecCreateDate", record_values::WriteStampNow(now));
  } else if (!d.RecCreateDate.empty()) {
    // A row whose creation stamp could not be read keeps what it holds.
    WriteStamp(row, "RecCreateDate", d.RecCreateDate);
  }
  std::string creator = added ? d.currentUserName : d.RecCreateUID;
  WriteText(row, "RecCreateUID", &creator);
  if (!added) d.RecCreateUID = creator;
  row.Set("RecUpdDate", record_values::WriteStampNow(now));
  d.RecUpdUID = d.currentUserName;
  WriteText(row, "RecUpdUID", &d.RecUpdUID);
  if (added || TLX_GetRecUpdateType() != kKeepSyncStampMode) {
    row.Set("RecSyncDate", record_values::WriteStampNow(now));
    WriteText(row, "RecSyncUID", &d.RecSyncUID);
  }
  WriteText(row, "UserGUID", &d.UserGUID);
  WriteSecurity(d, row, document);
  WriteText(row, "Description", &d.Description);
  const Bstr description(d.Description);
  document->SetDescription(description.Get());
#if defined(EDITION_KVR)
  WriteText(row, "Rating", &d.Rating);
  WriteText(row, "Phase", &d.Phase);
  WriteAmount(row, "Revenue", d.Revenue, asRead);
  WriteText(row, "Status", &d.Status);
  WriteRecordDate(row, "ActualCloseDate", d.ActualCloseDate, asRead);
  WriteRecordDate(row, "ContractCloseDate", d.ContractCloseDate, asRead);
  row.Set("IncludeInRollupBOOL", record_values::WriteRollupFlag(d.IncludeInRollupBOOL));
  WriteText(row, "SalesRep", &d.SalesRep);
  WriteText(row, "ProductType", &d.ProductType);
  WriteText(row, "Branch", &d.Branch);
  WriteText(row, "Company", &d.Company);
  WriteText(row, "Contact", &d.Contact);
  WriteAmount(row, "ReceivedAmount", d.ReceivedAmount, asRead);
  WriteAmount(row, "InvoiceAmount", d.InvoiceAmount, asRead);
  WriteAmount(row, "ReceivableAmount", d.ReceivableAmount, asRead);
  WriteAmount(row, "PurchaseCost", d.PurchaseCost, asRead);
  WriteAmount(row, "OtherCost", d.OtherCost, asRead);
  WriteRecordDate(row, "ContractDate", d.ContractDate, asRead);
  WriteText(row, "ContractNum", &d.ContractNum);
  WriteText(row, "InsideBranch", &d.InsideBranch);
  WriteText(row, "Industry", &d.Industry);
  WriteText(row, "Comment", &d.Comment);
#else
  WriteText(row, "Rating", &d.Rating);
  WriteText(row, "Phase", &d.Phase);
  WriteText(row, "Reason", &d.Reason);
  WriteAmount(row, "Revenue", d.Revenue, asRead);
  WriteText(row, "Status", &d.Status);
  WriteAmount(row, "Forecast", d.Forecast, asRead);
  WriteProbWin(row, "ProbWin", d.ProbWin, asRead);
  WriteRecordDate(row, "ActualCloseDate", d.ActualCloseDate, asRead);
  WriteRecordDate(row, "ForecastCloseDate", d.ForecastCloseDate, asRead);
  row.Set("IncludeInRollupBOOL", record_values::WriteRollupFlag(d.IncludeInRollupBOOL));
  WriteText(row, "Competition", &d.Competition);
  WriteText(row, "Objectives", &d.Objectives);
  WriteText(row, "SalesRep", &d.SalesRep);
  WriteText(row, "OppType", &d.OppType);
  WriteText(row, "Branch", &d.Branch);
  WriteText(row, "Company", &d.Company);
  WriteText(row, "Contact", &d.Contact);
#endif
}

}  // namespace

void RECORD_PAGE_CLASS::SaveRecord(IContactDocument* document) {
  WaitCursor wait;
  RecordData& d = data_;
  // The strategy page writes its fields into the block before they go out.
  SendPageDataAddress(GetSafeHwnd(), 0);
  NotifyParentChain(GetSafeHwnd());
  if (ComPtr<IDocumentData> data = DocumentData()) CopyTemplateValue(document, data.Get());

  record_table::RecordRow row(d.databaseName, d.isOdbc != 0, false);
  // A query that did not run must not lead to a second row of the record.
  row.OpenOrThrow(record_table::RowQuery(d.GUID));
  // A row another user deleted meanwhile is written again as a new one.
  if (row.AtEnd()) {
    row.AddNew();
  } else {
    row.Edit();
  }
  try {
    WriteColumns(d, row, document, &asRead_);
  } catch (const CException&) {
    // Nothing of the edit reaches the row; the caller tells the user why.
    row.CancelUpdate();
    throw;
  }
  // A refused update is an apply that failed, not one that succeeded.
  row.Update();
}

void RECORD_PAGE_CLASS::ReportSaveFailure(const std::string& why) {
  const std::string text = LoadModuleString(pages_res::kRecordNotSaved) + "\n" + why;
  ::MessageBox(GetSafeHwnd(), text.c_str(), ProductCaption().c_str(),
             MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
}

std::string SaveFailureReason(const CException& e) {
  if (const auto* column = dynamic_cast<const record_columns::ColumnValueError*>(&e)) {
    std::string text = LoadModuleString(pages_res::kFieldNotStorable);
    const size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, column->Column());
    return text;
  }
  char code[16];
  std::snprintf(code, sizeof code, "0x%08X", unsigned(e.Code()));
  std::string text = LoadModuleString(pages_res::kRowNotWritten);
  const size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, code);
  return text;
}
