// The payment-item page's create, edit and delete commands: each reads and
// writes the item's row directly, and the list mirrors what was written.
#include <strings.h>

#include "common/currency_text.h"
#include "common/database_probe.h"
#include "pages/host_calls.h"
#include "pages/payitem_dialog.h"
#include "pages/payitem_page.h"
#include "platform/mfc/exceptions.h"
#include "platform/tlx/current_time.h"
#include "platform/tlx/page_commands.h"
#include "platform/tlx/pickers.h"
#include "platform/win/modal.h"

namespace {

using payitem::PayItemTexts;
using record_table::RecordRow;

// A writable (or read-only) record set on the module's database.
std::unique_ptr<RecordRow> ItemRecordset(bool readOnly) {
  const bool odbc = strcasecmp(GetDatabaseType().c_str(), "ODBC") == 0;
  return std::make_unique<RecordRow>(GetDatabaseName(), odbc, readOnly);
}

// Sets the columns; false (the update cancelled) when one was refused.
template <class SetColumns>
bool WriteOrCancel(RecordRow& row, SetColumns set) {
  try {
    set();
  } catch (const CException&) {
    row.CancelUpdate();
    return false;
  }
  row.Update();
  return true;
}

}  // namespace

bool CPayItemPage::RunDialog(int mode, PayItemTexts* item) {
  CZDKvrPayItemDLG dialog(GetSafeHwnd());
  dialog.item = *item;
  dialog.mode = mode;
  dialog.SetHostObjects(GetObjects());
  if (dialog.DoModal() != IDOK) return false;
  *item = dialog.item;
  return true;
}

void CPayItemPage::OnNewPayItem() {
  if (!list_) return;
  PayItemTexts item;
  item.PlanPaidAmount = item.RealPaidAmount = item.InvoiceAmount = FormatCurrencyText("0.00");
  item.PlanPaidDate = item.RealPaidDate = item.InvoiceDate =
      CQOleDateTime(TLX_GetCurrentTime()).GetDateOnlyString();
  item.ContactGUID = HostText(document_.Get(), &IContactDocument::GetContactGUID);
  item.Contact = HostText(document_.Get(), &IContactDocument::GetContactName);
  item.EmployeeGUID = HostText(user_.Get(), &IUser::GetGUID);
  item.Employee = HostText(user_.Get(), &IUser::GetDisplayName);
  if (RunDialog(CZDKvrPayItemDLG::kCreateMode, &item)) {
    const std::string guid = TLX_GetNewGUID();
    std::unique_ptr<RecordRow> row = ItemRecordset(false);
    row->Open(payitem::ItemQuery(guid));
    // A key already taken: nothing is written and nothing is told.
    if (!row->AtEnd()) return;
    row->AddNew();
    const DATE now = TLX_GetCurrentTime();
    const std::string user = UserName();
    // The row is listed once it is stored, so that the list never shows
    // an item the table does not hold.
    if (WriteOrCancel(*row, [&] {
          row->Set("PayItemGUID", Variant(guid));
          payitem::WriteItemColumns(*row, DocumentGuid(), item);
          payitem::WriteCreateStamp(*row, now, user);
          payitem::WriteUpdateStamp(*row, now, user);
        }))
      ShowRow(guid, payitem::WrittenListRow(guid, item));
  }
  NotifyParentChain(GetSafeHwnd());
}

void CPayItemPage::OnEditPayItem() {
  if (!list_) return;
  const int current = list_->GetCurrentRow();
  if (current < 0) return;
  const std::string guid = list_->GetString("PayItemGUID", current);
  PayItemTexts item;
  {
    std::unique_ptr<RecordRow> stored = ItemRecordset(true);
    stored->Open(payitem::ItemQuery(guid));
    if (stored->AtEnd()) return;
    item = payitem::ReadItem(*stored);
  }
  if (RunDialog(0, &item)) {
    std::unique_ptr<RecordRow> row = ItemRecordset(false);
    row->Open(payitem::ItemQuery(guid));
    // The item went meanwhile.
    if (row->AtEnd()) return;
    row->Edit();
    const DATE now = TLX_GetCurrentTime();
    if (WriteOrCancel(*row, [&] {
          payitem::WriteItemColumns(*row, DocumentGuid(), item);
          payitem::WriteUpdateStamp(*row, now, UserName());
        })) {
      list_->RemoveItem(list_->SearchField("PayItemGUID", guid));
      ShowRow(guid, payitem::WrittenListRow(guid, item));
    }
  }
  NotifyParentChain(GetSafeHwnd());
}

void CPayItemPage::OnDeletePayItem() {
  if (!list_) return;
  const int current = list_->GetCurrentRow();
  if (current < 0) return;
  const std::string guid = list_->GetString("PayItemGUID", current);
  {
    std::unique_ptr<RecordRow> row = ItemRecordset(false);
    row->Open(payitem::ItemQuery(guid));
    if (!row->AtEnd()) row->Delete();
  }
  list_->RemoveItem(list_->SearchField("PayItemGUID", guid));
  NotifyParentChain(GetSafeHwnd());
}
