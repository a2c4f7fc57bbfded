/*
 * Lets the user edit a copy of one payment item: DoDataExchange moves texts between `item` and the
 * controls, the pickers replace a name together with its GUID, and OnOK closes the dialog only
 * once CheckItem accepts the values. The host objects must be set before DoModal, because both
 * pickers work through the first of them.
 */
#include "pages/payitem_dialog.h"

#include "pages/display_names.h"
#include "pages/page_resource_ids.h"
#include "platform/com/creation.h"
#include "platform/tlx/pickers.h"
#include "platform/win/modal.h"

namespace {

using namespace payitem_dlg_ctl;

constexpr UINT kStandardBeep = 0xFFFFFFFF;

}  // namespace

CZDKvrPayItemDLG::CZDKvrPayItemDLG(HWND parent)
    : CDialog(pages_res::kPayItemDialogTemplate, parent) {}

CZDKvrPayItemDLG::~CZDKvrPayItemDLG() = default;

// ContactGUID and EmployeeGUID have no control, so this exchange leaves them alone; within the
// dialog only the pickers change them.
void CZDKvrPayItemDLG::DoDataExchange(CDataExchange* dx) {
  DDX_Control(dx, int(kPlanPaidDate), planPaidDateBox_);
  DDX_Control(dx, int(kRealPaidDate), realPaidDateBox_);
  DDX_Control(dx, int(kInvoiceDate), invoiceDateBox_);
  DDX_Text(dx, int(kInvoiceAmount), item.InvoiceAmount);
  DDX_Text(dx, int(kPlanPaidAmount), item.PlanPaidAmount);
  DDX_Text(dx, int(kRealPaidAmount), item.RealPaidAmount);
  DDX_Text(dx, int(kPlanPaidDate), item.PlanPaidDate);
  DDX_Text(dx, int(kRealPaidDate), item.RealPaidDate);
  DDX_Text(dx, int(kInvoiceDate), item.InvoiceDate);
  DDX_Text(dx, int(kContact), item.Contact);
  DDX_Text(dx, int(kEmployee), item.Employee);
  DDX_Text(dx, int(kComment), item.Comment);
}

BOOL CZDKvrPayItemDLG::OnInitDialog() {
  CDialog::OnInitDialog();
  HWND self = GetSafeHwnd();
  // Subclassing puts the typing filter on the amount edits; the base call above has already filled
  // in their texts.
  realPaidAmountBox_.SubclassDlgItem(kRealPaidAmount, self);
  planPaidAmountBox_.SubclassDlgItem(kPlanPaidAmount, self);
  invoiceAmountBox_.SubclassDlgItem(kInvoiceAmount, self);
  SetWindowText(mode == kCreateMode ? "创建收款记录" : "编辑收款记录");
  return TRUE;
}

void CZDKvrPayItemDLG::OnOK() {
  if (!UpdateData(TRUE)) return;
  // A value the page could not write would be lost: the user mends it first.
  unsigned faulty = 0;
  if (!payitem::CheckItem(item, &faulty)) {
    MessageBeep(kStandardBeep);
    HWND control = GetDlgItem(GetSafeHwnd(), int(faulty));
    // CheckItem gave the control's id. Both select-all messages are sent because the field may be
    // a combo box or a plain edit.
    SetFocus(control);
    ::SendMessage(control, CB_SETEDITSEL, 0, MakeLParam(0, -1));
    ::SendMessage(control, EM_SETSEL, 0, -1);
    return;
  }
  EndDialog(IDOK);
}

BOOL CZDKvrPayItemDLG::OnCommand(WPARAM wp, LPARAM lp) {
  if (HIWORD(wp) == BN_CLICKED) {
    switch (LOWORD(wp)) {
      case kPickContact:
        OnPickCustomer();
        return TRUE;
      case kPickEmployee:
        OnPickSalesRep();
        return TRUE;
      default:
        break;
    }
  }
  return CDialog::OnCommand(wp, lp);
}

void CZDKvrPayItemDLG::OnPickCustomer() {
  // Keeps what was typed in the other fields, since UpdateData(FALSE) below rewrites every
  // exchanged control from `item`.
  UpdateData(TRUE);
  std::string guid;
  SHORT result = -1;
  const std::string name = TLX_GetContact(Document(), guid, 0, &result);
  // Only 1 counts as a pick; starting at -1 makes an unset result count as none.
  if (result != 1) return;
  item.ContactGUID = guid;
  item.Contact = name;
  UpdateData(FALSE);
}

void CZDKvrPayItemDLG::OnPickSalesRep() {
  ComPtr<IHostCollection> collection;
  if (FAILED(CoCreateInstance(CLSID_HostCollection, nullptr,
                              CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER, IHostCollection::iid,
                              collection.PutVoid())) ||
      !collection)
    return;
  ComPtr<IDocumentData> data = QueryAs<IDocumentData>(Document());
  ComPtr<IUserDatabase> users;
  if (!data || FAILED(data->GetUserDatabase(users.Put())) || !users) return;
  // What the user typed so far stays when the picked name is shown.
  UpdateData(TRUE);
  TLX_SelectUserOrContact(kPickUsers, users.Get(), 0, collection.Get(), 0, 0, 1, 0, 0);
  // The item's own fields can be passed directly, as PickedUser changes neither when nothing was
  // picked.
  if (!PickedUser(users.Get(), collection.Get(), &item.EmployeeGUID, &item.Employee)) return;
  UpdateData(FALSE);
}
