/*
 * Shows the payment items of one contract in a list and keeps the list in step with the table.
 * OnInitDialog collects the document, database, workspace and user from the host, then creates the
 * list and fills it through the payitem functions. If one of the four is absent, list_ stays null,
 * and the button and in-place editing handlers test for that before they act. Button clicks come
 * in through OnCommand and list notifications through OnDialogMessage and OnNotify; what these do
 * not take goes on to the base class.
 */
#include "pages/payitem_page.h"

#include <strings.h>

#include "common/database_probe.h"

#include "pages/host_calls.h"
#include "pages/page_identities.h"
#include "pages/page_messages.h"
#include "pages/page_resource_ids.h"
#include "platform/mfc/exceptions.h"
#include "platform/mfc/module_state.h"
#include "platform/tlx/string_array.h"
#include "platform/win/controls.h"

namespace {

using namespace payitem_page_ctl;

// The host's messages this page filters, registered when the module loads.
const OvPageMessages kMessages = RegisterCommonPageMessages();

bool IsOdbcDatabase() { return strcasecmp(GetDatabaseType().c_str(), "ODBC") == 0; }

// The list's notifications and commands the page answers.
constexpr UINT kListDoubleClick = UINT(-3);
constexpr UINT kListKeyDown = UINT(-103);
constexpr UINT kListDropDown = UINT(-110);
constexpr WORD kEditInPlaceCommand = 6;
constexpr WORD kEatenCommandOk = 1;
constexpr WORD kEatenCommand3 = 3;

}  // namespace

CPayItemPage::CPayItemPage()
    : COVOleGenPropertyPage(ThisModuleInstance(), pages_res::kPayItemPageTemplate,
                            pages_res::kPayItemPageCaption, nullptr, 0) {}

CPayItemPage::~CPayItemPage() {
  // The window goes first: list_ frees its object only after this body has run.
  if (list_) list_->DestroyWindow();
}

BOOL CPayItemPage::GetClassID(CLSID* clsid) {
  if (!clsid) return FALSE;
  *clsid = pages_id::kPayItemPageClsid;
  return TRUE;
}

const OvPageMessages& CPayItemPage::FilteredMessages() const { return kMessages; }

void CPayItemPage::DoDataExchange(CDataExchange* dx) {
  // Both markers must be attached before CreatePayItemList measures them.
  DDX_Control(dx, int(kListTopLeft), topLeftMarker_);
  DDX_Control(dx, int(kListBottomRight), bottomRightMarker_);
}

BOOL CPayItemPage::OnInitDialog() {
  COVOleGenPropertyPage::OnInitDialog();
  ULONG count = 0;
  IDispatch** objects = GetObjectArray(&count);
  ComPtr<IDocumentData> data;
  // The page works on exactly one object. With none or several the pointers stay null,
  // HasHostObjects fails and no list is made.
  if (count == 1) {
    document_ = QueryAs<IContactDocument>(objects[0]);
    data = QueryAs<IDocumentData>(objects[0]);
    // The order is fixed, since each object is asked of the one before it.
    database_ = HostObject(data.Get(), &IDocumentData::GetContactDatabase);
    workspace_ = HostObject(database_.Get(), &IContactDatabase::GetWorkSpace);
    user_ = HostObject(workspace_.Get(), &IWorkSpace::GetCurrentUser);
  }
  if (HasHostObjects() && CreatePayItemList()) {
    LoadPayItems();
    SetFirstFocusCtrl(list_->GetSafeHwnd());
  }
  // In a Win32 dialog FALSE means that the system does not set the default focus itself.
  return FALSE;
}

// The order here must match the fields that StoredListRow and WrittenListRow join: the GUID, then
// three pairs of amount and date. A titled column becomes, for example, "12|<title>|LdZF
// |PlanPaidAmount". ShowRow finds rows by the field name PayItemGUID, so that name must stay the
// same in both places.
void CPayItemPage::BuildColumnSpecs(IStringArray* specs) {
  _QStringArrayDual array(specs);
  const auto shown = [](UINT title, const char* flags, const char* field) {
    return "12|" + LoadModuleString(title) + "|" + flags + "|" + field;
  };
  array.AddItem("0||   FH |PayItemGUID");
  array.AddItem(shown(pages_res::kPlanPaidTitle, "LdZF   ", "PlanPaidAmount"));
  array.AddItem(shown(pages_res::kPlanPaidDateTitle, "LdZ   ", "PlanPaidDate"));
  array.AddItem(shown(pages_res::kRealPaidTitle, "LdZF   ", "RealPaidAmount"));
  array.AddItem(shown(pages_res::kRealPaidDateTitle, "LdZ   ", "RealPaidDate"));
  array.AddItem(shown(pages_res::kInvoiceTitle, "LdZF   ", "InvoiceAmount"));
  array.AddItem(shown(pages_res::kInvoiceDateTitle, "LDZ   ", "InvoiceDate"));
}

BOOL CPayItemPage::CreatePayItemList() {
  _QStringArrayDual specs;
  if (!specs.CreateDispatch() || !specs.Init()) ThrowMemoryException();
  list_ = std::make_unique<CQObjList>();
  BuildColumnSpecs(specs.GetInterface());
  // The list fills the rectangle the two markers span.
  RECT topLeft{}, bottomRight{};
  topLeftMarker_.GetWindowRect(&topLeft);
  bottomRightMarker_.GetWindowRect(&bottomRight);
  // GetWindowRect gives screen coordinates. A first marker at left 10, top 20 and a second ending
  // at right 300, bottom 200 give {10, 20, 300, 200}.
  const RECT rect{topLeft.left, topLeft.top, bottomRight.right, bottomRight.bottom};
  if (!list_->Create(GetSafeHwnd(), kList, rect)) {
    // A list without a window must not stay in list_, because the handlers take a non-null pointer
    // as a usable list.
    list_.reset();
    return FALSE;
  }
  list_->SetListColumns(specs.GetInterface());
  return TRUE;
}

// A query that cannot be opened leaves the list empty without a message. A document GUID that is
// no GUID literal raises an exception while the query is built.
void CPayItemPage::LoadPayItems() {
  record_table::RecordRow items(GetDatabaseName(), IsOdbcDatabase(), true);
  if (FAILED(items.Open(payitem::ContractItemsQuery(DocumentGuid())))) return;
  for (; !items.AtEnd(); items.MoveNext()) list_->AddString(payitem::StoredListRow(items), -1);
}

std::string CPayItemPage::DocumentGuid() const {
  return HostText(document_.Get(), &IContactDocument::GetGUID);
}

std::string CPayItemPage::UserName() const {
  return HostText(user_.Get(), &IUser::GetDisplayName);
}

void CPayItemPage::ShowRow(const std::string& payItemGuid, const std::string& rowText) {
  list_->AddString(rowText, -1);
  // The row is looked up by its GUID, so the selection does not depend on where the list placed
  // it.
  list_->SetIndex(list_->SearchField("PayItemGUID", payItemGuid));
}

void CPayItemPage::EditCurrentRowInPlace() {
  if (list_ && list_->GetRowCount() > 0 && list_->GetCurrentRow() >= 0) list_->EditInPlace(-1);
}

BOOL CPayItemPage::OnCommand(WPARAM wp, LPARAM lp) {
  const WORD id = LOWORD(wp);
  // Without a list the three buttons do nothing here and their clicks fall through to the checks
  // below.
  if (HIWORD(wp) == BN_CLICKED && list_) {
    switch (id) {
      case kNew:
        OnNewPayItem();
        return TRUE;
      case kEdit:
        OnEditPayItem();
        return TRUE;
      case kDelete:
        OnDeletePayItem();
        return TRUE;
      default:
        break;
    }
  }
  // The command counts as handled even when there is no current row to edit.
  if (id == kEditInPlaceCommand) {
    EditCurrentRowInPlace();
    return TRUE;
  }
  if (id == kEatenCommandOk || id == kEatenCommand3) return TRUE;
  return COVOleGenPropertyPage::OnCommand(wp, lp);
}

BOOL CPayItemPage::OnDialogMessage(UINT msg, WPARAM wp, LPARAM lp) {
  // The page sees a notification first; FALSE from OnNotify passes it to the base class.
  if (msg == WM_NOTIFY && OnNotify(wp, lp)) return TRUE;
  return COVOleGenPropertyPage::OnDialogMessage(msg, wp, lp);
}

BOOL CPayItemPage::OnNotify(WPARAM, LPARAM lp) {
  const NMHDR* header = reinterpret_cast<const NMHDR*>(lp);
  if (!header || header->idFrom != kList) return FALSE;
  switch (header->code) {
    case kListDoubleClick:
      EditCurrentRowInPlace();
      return TRUE;
    case kListDropDown:  // the list offers no drop-down box of its own here
    case kListKeyDown:
      // Both codes are answered without any action, which keeps them from the base class.
      return TRUE;
    default:
      return FALSE;
  }
}
