// Reading the chart's rows: per record (or per payment item) one text, the
// group key, "|" and the amount, appended to the host's string array. A
// record that an earlier query of the build gave is not read again, so that
// a roll-up that meets a contact twice counts its records once.
#include <vector>

#include "common/sql_literal.h"
#include "platform/com/bstr.h"
#include "funnel/chart_words.h"
#include "funnel/funnel_ctrl.h"
#include "platform/com/creation.h"
#include "platform/mfc/exceptions.h"
#include "platform/tlx/current_time.h"
#include "common/database_probe.h"
#include "common/ascii_text.h"

namespace {

constexpr const char* kGuidField = "GUID";

// A value as its row text: empty for empty or null, a text without its
// trailing blanks, a date as its month ("%Y/%m"), anything else by the
// standard conversion.
std::string ValueText(const Variant& value) {
  if (value.vt == VT_EMPTY || value.vt == VT_NULL) return {};
  std::string text;
  if (value.vt == VT_BSTR) {
    // Taken from the BSTR once, without its trailing blanks.
    const BSTR stored = value.bstrVal;
    size_t length = stored ? SysStringLen(stored) : 0;
    while (length > 0 && (stored[length - 1] == ' ' || stored[length - 1] == '\t')) --length;
    return std::string(stored ? stored : "", length);
  }
  if (!value.ToString(&text)) return {};
  if (value.vt == VT_DATE) {
    CQOleDateTime date;
    if (!date.ParseDateTime(text)) return {};
    return date.Format("%Y/%m");
  }
  return text;
}

Variant FieldOf(IHostContactResult* result, const Bstr& field) {
  VARIANT value;
  VariantInit(&value);
  if (FAILED(result->GetField(field.Get(), &value))) {
    VariantClear(&value);
    return Variant();
  }
  return Variant::Adopt(&value);
}

Variant FieldOf(IHostRecordset* records, const char* field) {
  VARIANT value;
  VariantInit(&value);
  if (FAILED(records->GetField(Variant(field), &value))) {
    VariantClear(&value);
    return Variant();
  }
  return Variant::Adopt(&value);
}

void AppendRow(IStringArray* rows, const std::string& key, const std::string& amount) {
  SHORT index = 0;
  rows->Append(Bstr(key + "|" + amount).Get(), &index);
}

}  // namespace

std::string FunnelCtrl::KeyColumn() const {
  if (!detail_) return view_ == chart_words::kMonthView ? chart_words::kDateColumn : "Phase";
  const chart_words::DetailField* field = chart_words::FindDetailField(detailField_);
  // A detail word the funnel does not know groups by nothing.
  return field ? field->column : "";
}

std::string FunnelCtrl::AmountColumn() const {
  if (!edition::kContract) return "Forecast";
  const std::string key = KeyColumn();
  if (amountType_ == chart_words::kPurchaseCost) return "PurchaseCost";
  if (amountType_ == chart_words::kReceivedPayments) {
    if (key == "Phase" || view_ == chart_words::kPhaseView) return "ReceivedAmount";
    return "RealPaidAmount";
  }
  if (amountType_ == chart_words::kPlannedPayments) {
    if (key == "Phase" || view_ == chart_words::kPhaseView) return "Revenue";
    return "PlanPaidAmount";
  }
  return "Revenue";
}

void FunnelCtrl::CollectChartRows(IHostContactResult* result, IStringArray* rows) {
  if (!result || !rows) return;
  const std::string keyColumn = KeyColumn();
  const std::string amountColumn = AmountColumn();
  const bool payItems = ChartsPayItems();
  // Records of this query: all its rows count; those of earlier queries
  // of the build do not count again. Only a build with a roll-up to follow
  // keeps them.
  std::vector<std::string> seenHere;
  // The field names once for all rows.
  const Bstr guidName(kGuidField);
  const Bstr keyName(keyColumn);
  const Bstr amountName(amountColumn);
  while (true) {
    VARIANT_BOOL end = VARIANT_TRUE;
    if (FAILED(result->GetEnd(&end)) || end != VARIANT_FALSE) break;
    if (cancelled_ || EscapePressed()) break;
    const std::string guid = ValueText(FieldOf(result, guidName));
    if (recordsSeen_.empty() || !recordsSeen_.count(guid)) {
      if (keepRecordsSeen_) seenHere.push_back(guid);
      const std::string key = keyColumn.empty() ? "" : ValueText(FieldOf(result, keyName));
      if (payItems)
        CollectPayItems(guid, rows);
      else
        AppendRow(rows, key, ValueText(FieldOf(result, amountName)));
    }
    if (FAILED(result->MoveNext())) break;
  }
  recordsSeen_.insert(seenHere.begin(), seenHere.end());
}

void FunnelCtrl::CollectPayItems(const std::string& recordGuid, IStringArray* rows) {
  if (!edition::kContract || !rows) return;
  std::string guid;
  // A record key that is no GUID has no payment items to look up.
  if (!SqlGuidLiteral(recordGuid, &guid)) return;
  ComPtr<IHostRecordset> records;
  const HRESULT made = CoCreateInstance(CLSID_HostRecordset, nullptr, CLSCTX_INPROC_SERVER,
                                        IHostRecordset::iid, records.PutVoid());
  if (FAILED(made) || !records) ThrowOleException(FAILED(made) ? made : E_NOINTERFACE);
  records->SetODBC(EqualsIgnoringAsciiCase(GetDatabaseType(), "ODBC") ? VARIANT_TRUE
                                                                      : VARIANT_FALSE);
  records->SetDatabase(Bstr(GetDatabaseName()).Get());
  records->SetReadOnly(VARIANT_TRUE);
  const std::string sql = "SELECT * FROM KVR_PayItem_Data WHERE ContractGUID = " + guid;
  if (FAILED(records->Open(Bstr(sql).Get(), Variant::Missing()))) return;
  const bool planned = amountType_ == chart_words::kPlannedPayments;
  const char* dateColumn = planned ? "PlanPaidDate" : "RealPaidDate";
  const char* amountColumn = planned ? "PlanPaidAmount" : "RealPaidAmount";
  while (true) {
    VARIANT_BOOL eof = VARIANT_TRUE;
    if (FAILED(records->GetEOF(&eof)) || eof != VARIANT_FALSE) break;
    AppendRow(rows, ValueText(FieldOf(records.Get(), dateColumn)),
              ValueText(FieldOf(records.Get(), amountColumn)));
    if (FAILED(records->MoveNext())) break;
  }
  records->Close();
}
