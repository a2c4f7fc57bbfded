// The record page's load: the record's row (or, when the table has none, a
// new record's values) into the block, once.
#include <strings.h>

#include <cstdio>

#include "common/database_probe.h"
#include "common/record_values.h"
#include "pages/host_calls.h"
#include "pages/page_resource_ids.h"
#include "pages/record_columns.h"
#include "pages/record_page.h"
#include "pages/wait_cursor.h"
#include "platform/com/creation.h"
#include "platform/mfc/module_state.h"
#include "platform/tlx/current_time.h"
#include "platform/tlx/locale_parse.h"
#include "platform/win/locale.h"

namespace {

using namespace record_columns;

// The document flag the page sets when it opens the record.
constexpr LONG kRecordOpenedFlag = 0x10;

std::string NowText() {
  std::string text;
  Variant::Date(TLX_GetCurrentTime()).ToString(&text);
  return text;
}

// The document's date as a date-only text of the user's locale; empty when
// the document gives none.
std::string DocumentDateText(IContactDocument* document) {
  DATE date = 0;
  SYSTEMTIME st{};
  if (FAILED(document->GetDate(&date)) || !VariantTimeToSystemTime(date, &st)) return {};
  char ymd[32];
  std::snprintf(ymd, sizeof ymd, "%04u/%02u/%02u", unsigned(st.wYear), unsigned(st.wMonth),
                unsigned(st.wDay));
  DATE dateOnly = 0;
  if (!ParseLocaleDate(ymd, &dateOnly)) return {};
  return CQOleDateTime(dateOnly).GetDateOnlyString();
}

void SetNewRecordValues(RecordData& d, IContactDocument* document, IUser* user) {
  d.GUID = d.documentGuid;
  d.UserGUID = d.documentUserGuid;
  d.RecUpdDate = d.RecCreateDate = NowText();
  d.RecUpdUID = d.RecCreateUID = d.currentUserName;
  d.ViewUserGUID.clear();
  d.ViewGroupGUID.clear();
  d.EditUserGUID.clear();
  d.EditGroupGUID.clear();
  d.ViewSecType = d.EditSecType = 0;
  d.Phase.clear();
  d.Revenue = ZeroAmountText();
  d.Status = LoadModuleString(pages_res::kStatusActive);
  d.ActualCloseDate.clear();
  // Without a current user the representative keeps the page's "N/A".
  if (user) d.SalesRep = HostText(user, &IUser::GetDisplayName);
  d.Rating.clear();
  d.IncludeInRollupBOOL = 0;
  const std::string documentDate = DocumentDateText(document);
#if defined(EDITION_KVR)
  d.ProductType.clear();
  d.ReceivedAmount = d.InvoiceAmount = d.ReceivableAmount = ZeroAmountText();
  d.PurchaseCost = d.OtherCost = ZeroAmountText();
  d.ContractCloseDate = d.ContractDate = documentDate;
  d.InsideBranch.clear();
  d.Industry.clear();
  d.Comment.clear();
#else
  d.OppType.clear();
  d.Forecast = ZeroAmountText();
  d.ForecastCloseDate = documentDate;
  d.Reason.clear();
  d.Competition.clear();
  d.Objectives.clear();
  d.ProbWin = record_values::kFullProbability;
#endif
}

// The row's columns in the order the page reads them. The document's
// contact wins over the row's: the row's is taken only when the document
// names none.
void ReadRow(RecordData& d, RecordRow& row, ReadValues* asRead) {
  ReadText(row, "GUID", &d.GUID);
  if (d.ContactGUID.empty()) ReadText(row, "ContactGUID", &d.ContactGUID);
  ReadStamp(row, "RecCreateDate", &d.RecCreateDate);
  ReadText(row, "RecCreateUID", &d.RecCreateUID);
  ReadStamp(row, "RecUpdDate", &d.RecUpdDate);
  ReadText(row, "RecUpdUID", &d.RecUpdUID);
  ReadSyncStamp(row, "RecSyncDate", &d.RecSyncDate);
  ReadText(row, "RecSyncUID", &d.RecSyncUID);
  ReadText(row, "UserGUID", &d.UserGUID);
  ReadSecurityType(row, "ViewSecType", &d.ViewSecType);
  ReadSecurityType(row, "EditSecType", &d.EditSecType);
  ReadText(row, "ViewUserGUID", &d.ViewUserGUID);
  ReadText(row, "EditUserGUID", &d.EditUserGUID);
  ReadText(row, "ViewGroupGUID", &d.ViewGroupGUID);
  ReadText(row, "EditGroupGUID", &d.EditGroupGUID);
  ReadText(row, "Rating", &d.Rating);
  ReadText(row, "Phase", &d.Phase);
#if defined(EDITION_KVR)
  ReadAmount(row, "Revenue", &d.Revenue, asRead);
  ReadText(row, "Status", &d.Status);
  ReadRecordDate(row, "ActualCloseDate", &d.ActualCloseDate, asRead);
  ReadRecordDate(row, "ContractCloseDate", &d.ContractCloseDate, asRead);
  ReadRecordDate(row, "ContractDate", &d.ContractDate, asRead);
  ReadRollupFlag(row, "IncludeInRollupBOOL", &d.IncludeInRollupBOOL);
  ReadText(row, "SalesRep", &d.SalesRep);
  ReadText(row, "ProductType", &d.ProductType);
  ReadText(row, "Branch", &d.Branch);
  ReadText(row, "Company", &d.Company);
  ReadText(row, "Contact", &d.Contact);
  ReadAmount(row, "InvoiceAmount", &d.InvoiceAmount, asRead);
  ReadAmount(row, "ReceivedAmount", &d.ReceivedAmount, asRead);
  ReadAmount(row, "ReceivableAmount", &d.ReceivableAmount, asRead);
  ReadAmount(row, "PurchaseCost", &d.PurchaseCost, asRead);
  ReadAmount(row, "OtherCost", &d.OtherCost, asRead);
  ReadText(row, "ContractNum", &d.ContractNum);
  ReadText(row, "InsideBranch", &d.InsideBranch);
  ReadText(row, "Industry", &d.Industry);
  ReadText(row, "Comment", &d.Comment);
#else
  ReadText(row, "Reason", &d.Reason);
  ReadAmount(row, "Revenue", &d.Revenue, asRead);
  ReadText(row, "Status", &d.Status);
  ReadAmount(row, "Forecast", &d.Forecast, asRead);
  ReadProbWin(row, "ProbWin", &d.ProbWin, asRead);
  ReadRecordDate(row, "ActualCloseDate", &d.ActualCloseDate, asRead);
  ReadRecordDate(row, "ForecastCloseDate", &d.ForecastCloseDate, asRead);
  ReadRollupFlag(row, "IncludeInRollupBOOL", &d.IncludeInRollupBOOL);
  ReadText(row, "Competition", &d.Competition);
  ReadText(row, "Objectives", &d.Objectives);
  ReadText(row, "SalesRep", &d.SalesRep);
  ReadText(row, "OppType", &d.OppType);
  ReadText(row, "Branch", &d.Branch);
  ReadText(row, "Company", &d.Company);
  ReadText(row, "Contact", &d.Contact);
#endif
}

}  // namespace

void RECORD_PAGE_CLASS::LoadRecord(IContactDocument* document) {
  WaitCursor wait;
  RecordData& d = data_;
  d.ContactGUID = HostText(document, &IContactDocument::GetContactGUID);
  d.documentUserGuid = HostText(document, &IContactDocument::GetUserGUID);

  // The current user fills a collection for the document and names the
  // stamps; without one the page goes on without a name.
  ComPtr<IUser> user;
  ComPtr<IHostCollection> collection;
  if (SUCCEEDED(CoCreateInstance(CLSID_HostCollection, nullptr, CLSCTX_INPROC_SERVER,
                                 IHostCollection::iid, collection.PutVoid())) &&
      collection) {
    if (ComPtr<IDocumentData> data = DocumentData()) user = CurrentUserOf(data.Get());
    if (user) {
      user->FillCollection(collection.Get());
      document->SetCollection(collection.Get());
      d.currentUserName = HostText(user.Get(), &IUser::GetName);
    }
  }

  d.Description = HostText(document, &IContactDocument::GetDescription);
  LONG flags = 0;
  if (SUCCEEDED(document->GetFlags(&flags))) document->SetFlags(flags | kRecordOpenedFlag);
  d.documentGuid = HostText(document, &IContactDocument::GetGUID);
  d.isOdbc = strcasecmp(GetDatabaseType().c_str(), "ODBC") == 0 ? 1 : 0;
  d.databaseName = GetDatabaseName();

  record_table::RecordRow row(d.databaseName, d.isOdbc != 0, true);
  // A query that did not run says nothing about the row: taking it for a
  // new record would let the next save overwrite the stored one.
  row.OpenOrThrow(record_table::RowQuery(d.documentGuid));
  if (row.AtEnd()) {
    d.newRecord = 1;
    SetNewRecordValues(d, document, user.Get());
  } else {
    d.newRecord = 0;
    asRead_.clear();
    ReadRow(d, row, &asRead_);
  }
  d.loadPending = 0;
}
