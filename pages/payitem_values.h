// A contract's payment item (KVR_PayItem_Data) as the payment-item page and
// its dialog hold it: the texts the dialog shows, how they are written into
// the item's row, and how a stored row is read back for the dialog and the
// page's list.
#pragma once
#include <string>

#include "pages/record_table.h"

namespace payitem {

inline constexpr const char* kTable = "KVR_PayItem_Data";

// The values of one item, as texts.
struct PayItemTexts {
  std::string PlanPaidAmount, PlanPaidDate;
  std::string RealPaidAmount, RealPaidDate;
  std::string InvoiceAmount, InvoiceDate;
  std::string ContactGUID, Contact;
  std::string EmployeeGUID, Employee;
  std::string Comment;
};

// "SELECT * FROM KVR_PayItem_Data WHERE PayItemGUID = <literal>" and the
// same by ContractGUID. Each raises an OLE exception (E_INVALIDARG) for a
// text that is no GUID literal, so that no other text becomes part of it.
std::string ItemQuery(const std::string& payItemGuid);
std::string ContractItemsQuery(const std::string& contractGuid);

// Whether every amount and date of the item can be written: an empty amount
// counts as 0 and an empty date as none. Otherwise false, with the dialog
// control that holds the first value at fault.
bool CheckItem(const PayItemTexts& item, unsigned* faultyControl);

// Writes the item's own columns, from ContractGUID to Comment, in the order
// of the table: texts as they are but for Comment (one blank when empty),
// amounts as currency, dates as dates (NULL when empty). Raises an OLE
// exception when a value does not convert or the record set refuses one.
void WriteItemColumns(record_table::RecordRow& row, const std::string& contractGuid,
                      const PayItemTexts& item);
// A stamp pair: RecCreateDate and RecCreateUID, or RecUpdDate and RecUpdUID
// (the user's name; one blank when it is empty).
void WriteCreateStamp(record_table::RecordRow& row, DATE now, const std::string& userName);
void WriteUpdateStamp(record_table::RecordRow& row, DATE now, const std::string& userName);

// The stored item for the dialog: amounts as the user's currency text
// ("$0.00" for one that gives at most one character), dates as text (empty
// for NULL), texts without trailing blanks.
PayItemTexts ReadItem(record_table::RecordRow& row);

// The list's row of an item: its GUID, then the three amounts and dates,
// joined by "|". From the table: every value as text, a NULL date empty.
std::string StoredListRow(record_table::RecordRow& row);
// From what was just written: the amounts as the currency values written
// (as text), the dates as typed without trailing blanks.
std::string WrittenListRow(const std::string& payItemGuid, const PayItemTexts& item);

}  // namespace payitem
