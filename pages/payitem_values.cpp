/*
 * Converts a payment item between its three forms: the table row, the dialog's texts and the
 * "|"-joined row of the page's list. CheckItem uses the same conversions as WriteItemColumns, so
 * calling it first lets a bad value be shown at its control instead of ending in an exception
 * during the write. StoredListRow and WrittenListRow feed the same list and must keep the same
 * field order.
 */
#include "pages/payitem_values.h"

#include "common/record_values.h"
#include "pages/page_resource_ids.h"
#include "platform/mfc/exceptions.h"

namespace payitem {
namespace {

using record_table::RecordRow;

// Removes blanks and tabs only, and only at the end; a text of nothing else becomes empty.
std::string TrimRight(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  return text;
}

std::string QueryBy(const char* column, const std::string& guid) {
  // The text is joined into the statement without quotes, so this check has to come before it.
  if (!record_table::IsJetGuidLiteral(guid)) ThrowOleException(E_INVALIDARG);
  return std::string("SELECT * FROM ") + kTable + " WHERE " + column + " = " + guid;
}

// Raises before a value is returned, so the column being written is not set from a text that does
// not convert.
Variant Amount(const std::string& text) {
  Variant value;
  if (!record_values::WriteAmount(text, &value)) ThrowOleException(DISP_E_TYPEMISMATCH);
  return value;
}

Variant Date(const std::string& text) {
  Variant value;
  if (!record_values::WriteRecordDate(text, &value)) ThrowOleException(DISP_E_TYPEMISMATCH);
  return value;
}

// The amount as the written currency value's text.
std::string WrittenAmount(const std::string& text) {
  // The text takes the same conversion as the write, so the list shows the currency value and not
  // the typing. Unlike Amount this raises nothing and gives an empty field on failure.
  Variant value;
  std::string written;
  if (!record_values::WriteAmount(text, &value) || !value.ToString(&written)) return {};
  return written;
}

std::string StoredText(RecordRow& row, const char* column) {
  std::string text;
  // An empty text on failure keeps the field's place, so the later columns of a list row do not
  // shift.
  if (!Variant(row.Get(column)).ToString(&text)) return {};
  return text;
}

std::string StoredTrimmed(RecordRow& row, const char* column) {
  return record_values::ReadTextOrEmpty(row.Get(column));
}

std::string StoredAmount(RecordRow& row, const char* column) {
  std::string text;
  if (!record_values::ReadAmount(row.Get(column), &text)) return record_values::kNoAmountText;
  return text;
}

}  // namespace

std::string ItemQuery(const std::string& payItemGuid) {
  return QueryBy("PayItemGUID", payItemGuid);
}

std::string ContractItemsQuery(const std::string& contractGuid) {
  return QueryBy("ContractGUID", contractGuid);
}

// Stops at the first bad value, in table order. With a bad RealPaidAmount and a bad InvoiceDate it
// reports kRealPaidAmount. On success faultyControl is left untouched.
bool CheckItem(const PayItemTexts& item, unsigned* faultyControl) {
  using namespace payitem_dlg_ctl;
  // In the order the dialog shows them.
  const struct {
    // The entries refer to the caller's strings without copying them, which holds because the
    // array lives only during this call.
    const std::string& text;
    bool amount;
    unsigned control;
  } values[] = {
      {item.PlanPaidAmount, true, kPlanPaidAmount}, {item.PlanPaidDate, false, kPlanPaidDate},
      {item.RealPaidAmount, true, kRealPaidAmount}, {item.RealPaidDate, false, kRealPaidDate},
      {item.InvoiceAmount, true, kInvoiceAmount},   {item.InvoiceDate, false, kInvoiceDate},
  };
  for (const auto& v : values) {
    // Only the success of the conversion counts; the converted value is dropped.
    Variant converted;
    const bool ok = v.amount ? record_values::WriteAmount(v.text, &converted)
                             : record_values::WriteRecordDate(v.text, &converted);
    if (!ok) {
      *faultyControl = v.control;
      return false;
    }
  }
  return true;
}

// An exception part way leaves the earlier columns set in the row: a bad RealPaidAmount is met
// after seven columns, ContractGUID to PlanPaidDate. PayItemGUID is not written here, so a new row
// needs it from the caller.
void WriteItemColumns(RecordRow& row, const std::string& contractGuid, const PayItemTexts& item) {
  row.Set("ContractGUID", Variant(contractGuid));
  row.Set("ContactGUID", Variant(item.ContactGUID));
  row.Set("Contact", Variant(item.Contact));
  row.Set("EmployeeGUID", Variant(item.EmployeeGUID));
  row.Set("Employee", Variant(item.Employee));
  row.Set("PlanPaidAmount", Amount(item.PlanPaidAmount));
  row.Set("PlanPaidDate", Date(item.PlanPaidDate));
  row.Set("RealPaidAmount", Amount(item.RealPaidAmount));
  row.Set("RealPaidDate", Date(item.RealPaidDate));
  row.Set("InvoiceAmount", Amount(item.InvoiceAmount));
  row.Set("InvoiceDate", Date(item.InvoiceDate));
  row.Set("Comment", record_values::WriteText(item.Comment));
}

// The caller passes the time, so one moment can serve both stamp pairs.
void WriteCreateStamp(RecordRow& row, DATE now, const std::string& userName) {
  row.Set("RecCreateDate", record_values::WriteStampNow(now));
  row.Set("RecCreateUID", record_values::WriteText(userName));
}

void WriteUpdateStamp(RecordRow& row, DATE now, const std::string& userName) {
  row.Set("RecUpdDate", record_values::WriteStampNow(now));
  row.Set("RecUpdUID", record_values::WriteText(userName));
}

// The item's own GUID and its contract's are not part of the result; a caller that needs them must
// hold them itself.
PayItemTexts ReadItem(RecordRow& row) {
  PayItemTexts item;
  item.PlanPaidAmount = StoredAmount(row, "PlanPaidAmount");
  item.RealPaidAmount = StoredAmount(row, "RealPaidAmount");
  item.InvoiceAmount = StoredAmount(row, "InvoiceAmount");
  item.PlanPaidDate = record_values::ReadRecordDate(row.Get("PlanPaidDate"));
  item.RealPaidDate = record_values::ReadRecordDate(row.Get("RealPaidDate"));
  item.InvoiceDate = record_values::ReadRecordDate(row.Get("InvoiceDate"));
  item.EmployeeGUID = StoredTrimmed(row, "EmployeeGUID");
  item.Employee = StoredTrimmed(row, "Employee");
  item.ContactGUID = StoredTrimmed(row, "ContactGUID");
  item.Contact = StoredTrimmed(row, "Contact");
  item.Comment = StoredTrimmed(row, "Comment");
  return item;
}

std::string StoredListRow(RecordRow& row) {
  // Amounts go out as plain stored text here, while ReadItem gives the dialog currency text.
  return StoredText(row, "PayItemGUID") + "|" + StoredText(row, "PlanPaidAmount") + "|" +
         record_values::ReadRecordDate(row.Get("PlanPaidDate")) + "|" +
         StoredText(row, "RealPaidAmount") + "|" +
         record_values::ReadRecordDate(row.Get("RealPaidDate")) + "|" +
         StoredText(row, "InvoiceAmount") + "|" +
         record_values::ReadRecordDate(row.Get("InvoiceDate"));
}

// Seven fields are joined by six bars even when some are empty. For GUID G with only a planned 100
// on 5/1/2024, and amounts whose texts are 100 and 0, the row is "G|100|5/1/2024|0||0|".
std::string WrittenListRow(const std::string& payItemGuid, const PayItemTexts& item) {
  return payItemGuid + "|" + WrittenAmount(item.PlanPaidAmount) + "|" +
         TrimRight(item.PlanPaidDate) + "|" + WrittenAmount(item.RealPaidAmount) + "|" +
         TrimRight(item.RealPaidDate) + "|" + WrittenAmount(item.InvoiceAmount) + "|" +
         TrimRight(item.InvoiceDate);
}

}  // namespace payitem
