// The contract page's amounts that follow its payment items: the contract
// amount, the received amount and the invoiced amount are the sums of the
// items' planned, real paid and invoiced amounts.
#include <array>

#include "pages/page_resource_ids.h"
#include "pages/record_page.h"
#include "pages/record_table.h"
#include "platform/tlx/locale_parse.h"
#include "platform/win/dialog.h"

#if defined(EDITION_KVR)
namespace {

// An amount of a payment item as its text reads in the user's locale; 0
// when it gives none.
int64_t ItemAmount(const Variant& value) {
  std::string text;
  CY amount{};
  if (!value.ToString(&text) || !ParseLocaleCurrency(text, &amount)) return 0;
  return amount.int64;
}

// A sum as a plain number in the user's locale.
std::string PlainNumber(int64_t sum) {
  CY amount{};
  amount.int64 = sum;
  std::string text;
  Variant(amount).ToString(&text);
  return text;
}

}  // namespace

void RECORD_PAGE_CLASS::UpdatePaymentTotals() {
  static constexpr std::array<const char*, 3> kColumns = {"PlanPaidAmount", "RealPaidAmount",
                                                          "InvoiceAmount"};
  std::array<int64_t, 3> sums{};
  record_table::RecordRow row(data_.databaseName, data_.isOdbc != 0, true);
  // A GUID that is no literal never reaches the statement: the query does
  // not run and the sums stay 0.
  if (record_table::IsJetGuidLiteral(data_.GUID) &&
      SUCCEEDED(row.Open("SELECT * FROM KVR_PayItem_Data WHERE ContractGUID = " + data_.GUID))) {
    while (!row.AtEnd()) {
      for (size_t i = 0; i < kColumns.size(); ++i) sums[i] += ItemAmount(row.Get(kColumns[i]));
      row.MoveNext();
    }
  }
  data_.Revenue = PlainNumber(sums[0]);
  data_.ReceivedAmount = PlainNumber(sums[1]);
  data_.InvoiceAmount = PlainNumber(sums[2]);
  if (HWND page = GetSafeHwnd()) {
    ::SetDlgItemText(page, int(record_ctl::kRevenue), data_.Revenue.c_str());
    ::SetDlgItemText(page, int(record_ctl::kReceivedAmount), data_.ReceivedAmount.c_str());
    ::SetDlgItemText(page, int(record_ctl::kInvoiceAmount), data_.InvoiceAmount.c_str());
  }
}
#else
// The opportunity page has no payment items.
void RECORD_PAGE_CLASS::UpdatePaymentTotals() {}
#endif
