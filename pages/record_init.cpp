// The record page's initialisation: its title font and icons, the control
// classes it attaches, the pick lists, a new record's first codes, the
// sales representative's right, the record's contact from the host, and the
// read-only state without a database.
#include "common/quick_pick.h"
#include "pages/code_lookup.h"
#include "pages/host_calls.h"
#include "pages/page_resource_ids.h"
#include "pages/record_page.h"
#include "platform/com/creation.h"
#include "platform/tlx/icons.h"
#include "platform/tlx/security.h"
#include "platform/win/common_controls.h"
#include "platform/win/controls.h"

namespace {

using namespace record_ctl;

// The host's contact object, which a contact result reads a contact into.
constexpr CLSID kHostContactClsid = MakeGuid("C72B0CD3-2E37-11CF-9A45-00AA00200D20");
constexpr SHORT kContactResultMode = 4;
constexpr LONG kReadWholeContact = -1;
// The right to change a record's sales representative.
constexpr int kRecordOperations = 110;
constexpr int kMaintainOperation = 21;
constexpr const char* kMaintainName = "Maintain";
// The icons of the page's header.
constexpr int kRecordIconId = 1036;
constexpr int kSecondIconId = 1900;
// A positive height asks the font mapper for a cell 18 units high, internal leading included; a
// negative one would measure the characters alone.
constexpr LONG kTitleFontHeight = 18;
constexpr LONG kBold = 700;

HFONT CreateTitleFont() {
  LOGFONT font;
  font.lfHeight = kTitleFontHeight;
  font.lfWeight = kBold;
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfPitchAndFamily = FF_SWISS;
  font.lfFaceName = "MS Sans Serif";
  return CreateFontIndirect(&font);
}

}  // namespace

// The base call comes first because its exchange runs DoDataExchange, which sets databaseFlag_ and
// lets LoadRecord set newRecord, databaseName and isOdbc, all read further down. Controls are then
// attached before the lists are filled, and the lists are filled before a new record picks its
// defaults from them.
BOOL RECORD_PAGE_CLASS::OnInitDialog() {
  // The first exchange loads the record while the pick lists are empty.
  COVOleGenPropertyPage::OnInitDialog();
  HWND page = GetSafeHwnd();
  // WM_SETFONT does not hand the font over to the control, so the page keeps the handle and
  // deletes it in its destructor.
  titleFont_ = CreateTitleFont();
  ::SendMessage(GetDlgItem(page, int(kTitle)), WM_SETFONT, reinterpret_cast<WPARAM>(titleFont_),
              TRUE);
#if !defined(EDITION_KVR)
  ::SendMessage(GetDlgItem(page, int(kProbabilitySpin)), UDM_SETRANGE, 0, MakeLParam(100, 0));
#endif
  AttachControls();
  // The flag is 0 when the host's database name is "Error"; nothing was loaded then, and the page
  // is only disabled.
  if (databaseFlag_ == 1) {
    FillPickLists();
    if (data_.newRecord == 1) TakeNewRecordDefaults();
    if (ComPtr<IDocumentData> documentData = DocumentData()) {
      ComPtr<IUserDatabase> users = HostObject(documentData.Get(), &IDocumentData::GetUserDatabase);
      ComPtr<IContactDatabase> contacts =
          HostObject(documentData.Get(), &IDocumentData::GetContactDatabase);
      if (ComPtr<IUser> user = CurrentUserOf(documentData.Get()))
        data_.currentUserName = HostText(user.Get(), &IUser::GetName);
      CheckSalesRepRight(users.Get());
      // This overwrites the company, branch and contact that the load took from the row, so it has
      // to stay ahead of the refresh that shows them.
      if (users) ReadRecordContact(contacts.Get());
    }
#if !defined(EDITION_KVR)
    RefreshControls();
    bool closing = false;
    // The false is setCloseDateToday: opening a record is not a choice of status. When the code's
    // flag does not tell whether the status closes, no state is applied.
    if (StatusCloses(&closing)) ApplyStatusState(closing, false);
#endif
    RefreshControls();
  } else {
    DisablePage();
  }
  ::SendMessage(GetDlgItem(page, int(kRecordIcon)), STM_SETICON,
              reinterpret_cast<WPARAM>(TLX_GetIcon(kRecordIconId)), 0);
  ::SendMessage(GetDlgItem(page, int(kSecondIcon)), STM_SETICON,
              reinterpret_cast<WPARAM>(TLX_GetIcon(kSecondIconId)), 0);
  SetModifiedFlag(TRUE);
  // FALSE tells the dialog manager not to set the default keyboard focus.
  return FALSE;
}

void RECORD_PAGE_CLASS::AttachControls() {
  HWND page = GetSafeHwnd();
  typeList_.SubclassDlgItem(kType, page);
  phaseList_.SubclassDlgItem(kPhase, page);
  statusList_.SubclassDlgItem(kStatus, page);
  revenueBox_.SubclassDlgItem(kRevenue, page);
#if defined(EDITION_KVR)
  receivedBox_.SubclassDlgItem(kReceivedAmount, page);
  invoiceBox_.SubclassDlgItem(kInvoiceAmount, page);
  receivableBox_.SubclassDlgItem(kReceivableAmount, page);
  purchaseBox_.SubclassDlgItem(kPurchaseCost, page);
  otherCostBox_.SubclassDlgItem(kOtherCost, page);
#else
  ratingList_.SubclassDlgItem(kRating, page);
  reasonList_.SubclassDlgItem(kReason, page);
  probabilityBox_.SubclassDlgItem(kProbability, page);
  forecastBox_.SubclassDlgItem(kForecast, page);
#endif
}

// The lookups use the database name and ODBC flag that LoadRecord stored, so the first exchange
// must have run.
void RECORD_PAGE_CLASS::FillPickLists() {
  const std::string& database = data_.databaseName;
  typeList_.FillFromQuickPick("[Type]", database, data_.isOdbc);
  phaseList_.FillFromQuickPick("[Phase]", database, data_.isOdbc);
  statusList_.FillFromQuickPick("[Status]", database, data_.isOdbc);
#if !defined(EDITION_KVR)
  ratingList_.FillFromQuickPick("[Rating]", database, data_.isOdbc);
  FillReasons();
#endif
}

// A blank first item still counts as taken: for the items "" and "New" the field becomes empty,
// nothing is selected and the result is true. A list without items leaves the field untouched.
bool RECORD_PAGE_CLASS::TakeFirstItem(CQuickPickComboBox& list, std::string* field) {
  if (list.GetCount() <= 0) return false;
  *field = list.GetLBText(0);
  if (!field->empty()) list.SetCurSel(0);
  return true;
}

// A new record starts with the first code of each list; its status (and in
// the opportunity edition its rating) then acts as if the user chose it.
void RECORD_PAGE_CLASS::TakeNewRecordDefaults() {
#if defined(EDITION_KVR)
  TakeFirstItem(typeList_, &data_.ProductType);
#else
  TakeFirstItem(typeList_, &data_.OppType);
#endif
  // Type and phase need no handler call, since their handlers only copy the selected text into the
  // block, as was just done here.
  TakeFirstItem(phaseList_, &data_.Phase);
#if !defined(EDITION_KVR)
  // A local string keeps a blank first item from reaching data_.Rating.
  std::string rating;
  if (TakeFirstItem(ratingList_, &rating) && !rating.empty()) {
    data_.Rating = rating;
    ratingList_.SetWindowText(rating);
    // Selecting an item from code sends no CBN_SELCHANGE, so the handler has to be called
    // directly.
    OnSelChangeRating();
  }
#endif
  // With an empty list or a blank first item the record keeps the active status that
  // SetNewRecordValues gave it.
  if (statusList_.GetCount() > 0 && !statusList_.GetLBText(0).empty()) {
    statusList_.SetCurSel(0);
    data_.Status = statusList_.GetLBText(0);
    statusList_.SetWindowText(data_.Status);
    // The status goes last: under EDITION_KVR its handler first takes the controls into the block,
    // so the type, phase and status must already be showing or they would be overwritten with the
    // old contents.
    OnSelChangeStatus();
  }
}

// Without the right the representative stays as it is.
void RECORD_PAGE_CLASS::CheckSalesRepRight(IUserDatabase* users) {
  // Any result but 0 means the right is granted; 0 greys both the picker button and the name box.
  if (TLX_GrantOperation(users, kRecordOperations, kMaintainOperation, kMaintainName) != 0) return;
  HWND page = GetSafeHwnd();
  ::EnableWindow(GetDlgItem(page, int(kPickSalesRep)), FALSE);
  ::EnableWindow(GetDlgItem(page, int(kSalesRep)), FALSE);
}

// The record's company, branch and contact name as the host has them now.
void RECORD_PAGE_CLASS::ReadRecordContact(IContactDatabase* contacts) {
  if (!contacts) return;
  ComPtr<IHostQuery> query;
  if (FAILED(CoCreateInstance(CLSID_HostQuery, nullptr, CLSCTX_INPROC_SERVER, IHostQuery::iid,
                              query.PutVoid())) ||
      !query)
    return;
  // This is the document's contact, or the row's when the document names none.
  const Bstr contactGuid(data_.ContactGUID);
  SHORT added = 0;
  query->AddContact(contactGuid.Get(), &added);
  ComPtr<IHostContactResult> result;
  if (FAILED(contacts->OpenResult(Variant::Missing(), Variant::Missing(),
                                  Variant(kContactResultMode), result.Put())) ||
      !result)
    return;
  ComPtr<IContact> contact;
  if (FAILED(CoCreateInstance(kHostContactClsid, nullptr, CLSCTX_INPROC_SERVER, IContact::iid,
                              contact.PutVoid())) ||
      !contact)
    return;
  SHORT read = 0;
  // The query has to run before a contact can be read from the result; if Run fails, ReadContact
  // is not called.
  if (FAILED(result->Run(query.Get())) ||
      FAILED(result->ReadContact(contact.Get(), kReadWholeContact, &read)))
    return;
  // The block is first written here, so each early return above leaves the loaded company, branch
  // and contact as they were.
  data_.Company = HostText(contact.Get(), &IContact::GetCompany);
  data_.Branch = HostText(contact.Get(), &IContact::GetBranch);
#if defined(EDITION_KVR)
  data_.Contact = HostText(contact.Get(), &IContact::GetName);
#else
  data_.Contact = HostText(contact.Get(), &IContact::GetFullName);
#endif
}

void RECORD_PAGE_CLASS::DisablePage() {
  // The table differs by edition because the controls do; a control added to the page stays usable
  // without a database unless its id is listed here.
  static constexpr UINT kDisabled[] = {
#if defined(EDITION_KVR)
      kType, kPhase, kStatus, kRevenue, kCloseDate, kActualCloseDate,
#else
      kType, kPhase, kReason, kStatus, kRating, kRevenue, kForecast, kProbability, kCloseDate,
      kActualCloseDate,
#endif
      kDescription, kIncludeInRollup, kPickContact, kSalesRep, kPickSalesRep, kContact,
  };
  HWND page = GetSafeHwnd();
  for (UINT id : kDisabled) ::EnableWindow(GetDlgItem(page, int(id)), FALSE);
}

// skipOnce makes DoDataExchange pass over its load and save. The exchange sets it back to 0 at its
// end, so it covers one UpdateData call and must be set again before the next.
void RECORD_PAGE_CLASS::RefreshControls() {
  data_.skipOnce = 1;
  UpdateData(FALSE);
}

// UpdateData(TRUE) is otherwise a save: without skipOnce, choosing a status or picking a
// representative would write the record to the table at once.
void RECORD_PAGE_CLASS::TakeControls() {
  data_.skipOnce = 1;
  UpdateData(TRUE);
}
