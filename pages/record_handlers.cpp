// The record page's handlers of its controls: the pick lists' choices, the
// status's closing state, and the customer and sales-representative pickers.
#include "common/quick_pick.h"
#include "pages/code_lookup.h"
#include "pages/display_names.h"
#include "pages/host_calls.h"
#include "pages/page_resource_ids.h"
#include "pages/record_page.h"
#include "platform/com/creation.h"
#include "platform/tlx/page_commands.h"
#include "platform/tlx/pickers.h"
#include "platform/win/controls.h"

namespace {

using namespace record_ctl;

}  // namespace

BOOL RECORD_PAGE_CLASS::OnCommand(WPARAM wp, LPARAM lp) {
  const UINT id = LOWORD(wp);
  const WORD code = HIWORD(wp);
  // The base marks the page modified for every change the user makes.
  const BOOL handled = COVOleGenPropertyPage::OnCommand(wp, lp);
  if (code == CBN_SELCHANGE) {
    switch (id) {
      case kType: OnSelChangeType(); return TRUE;
      case kPhase: OnSelChangePhase(); return TRUE;
      case kStatus: OnSelChangeStatus(); return TRUE;
#if !defined(EDITION_KVR)
      case kRating: OnSelChangeRating(); return TRUE;
      case kReason: OnSelChangeReason(); return TRUE;
#endif
      default: break;
    }
  } else if (code == BN_CLICKED) {
    switch (id) {
      case kPickContact: OnPickCustomer(); return TRUE;
      case kPickSalesRep: OnPickSalesRep(); return TRUE;
      default: break;
    }
#if !defined(EDITION_KVR)
  } else if (code == EN_KILLFOCUS) {
    if (id == kRevenue) {
      OnKillFocusRevenue();
      return TRUE;
    }
    if (id == kProbability) {
      OnKillFocusProbability();
      return TRUE;
    }
#endif
  }
  return handled;
}

bool RECORD_PAGE_CLASS::SelectedText(UINT id, std::string* text) {
  HWND list = GetDlgItem(GetSafeHwnd(), int(id));
  if (::SendMessage(list, CB_GETCOUNT, 0, 0) <= 0) return false;
  const LRESULT selected = ::SendMessage(list, CB_GETCURSEL, 0, 0);
  if (selected == CB_ERR) return false;
  CComboBox* box = id == kType ? &typeList_ : id == kPhase ? &phaseList_ : &statusList_;
#if !defined(EDITION_KVR)
  if (id == kRating) box = &ratingList_;
  if (id == kReason) box = &reasonList_;
#endif
  *text = box->GetLBText(int(selected));
  return true;
}

void RECORD_PAGE_CLASS::OnSelChangeType() {
#if defined(EDITION_KVR)
  SelectedText(kType, &data_.ProductType);
#else
  SelectedText(kType, &data_.OppType);
#endif
}

void RECORD_PAGE_CLASS::OnSelChangePhase() { SelectedText(kPhase, &data_.Phase); }

#if defined(EDITION_KVR)
void RECORD_PAGE_CLASS::OnSelChangeStatus() {
  // What was typed elsewhere goes into the block before the block is shown.
  TakeControls();
  SelectedText(kStatus, &data_.Status);
  bool closing = false;
  if (!StatusCloses(&closing)) return;
  ::ShowWindow(GetDlgItem(GetSafeHwnd(), int(kActualCloseLabel)), closing ? SW_SHOW : SW_HIDE);
  ApplyClosingDate(closing);
}
#endif

bool RECORD_PAGE_CLASS::StatusCloses(bool* closing) {
  return quick_pick::ReadReasonAllowed(
      LookUpCode(data_.Status, data_.databaseName, data_.isOdbc).reasonAllowed, closing);
}

// A closing status dates the record's close today; any other empties it, in
// the block and in the box, so that the next save writes no date.
void RECORD_PAGE_CLASS::ApplyClosingDate(bool closing) {
  if (closing) {
    const CQOleDateTime today(TLX_GetCurrentTime());
    actualCloseDateBox_.GetDateTime(today, 1);
    RefreshControls();
    data_.ActualCloseDate = today.GetDateOnlyString();
    RefreshControls();
  } else {
    data_.ActualCloseDate.clear();
    actualCloseDateBox_.SetWindowText("");
  }
}

void RECORD_PAGE_CLASS::OnPickCustomer() {
  const std::string former = data_.Contact;
  // The record is saved before the picker opens; a save that failed was
  // told to the user, and nothing is picked over it.
  if (!UpdateData(TRUE)) return;
  std::string guid;
  SHORT result = 0;
  ComPtr<IContactDocument> document = Document();
  const std::string picked = TLX_GetContact(document.Get(), guid, 0, &result);
  if (result != 1) return;
  data_.ContactGUID = guid;
  data_.Contact = picked.substr(0, picked.find(','));
  if (document) {
    const Bstr guidText(guid), name(picked);
    document->SetContactGUID(guidText.Get());
    document->SetContactName(name.Get());
  }
  RefreshControls();
  SetModifiedFlag(TRUE);
  // The host refreshes what depends on the contact only when it changed.
  if (data_.Contact != former) NotifyContactChanged();
}

void RECORD_PAGE_CLASS::OnPickSalesRep() {
  ComPtr<IHostCollection> collection;
  if (FAILED(CoCreateInstance(CLSID_HostCollection, nullptr,
                              CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER, IHostCollection::iid,
                              collection.PutVoid())) ||
      !collection)
    return;
  ComPtr<IDocumentData> documentData = DocumentData();
  ComPtr<IUserDatabase> users = HostObject(documentData.Get(), &IDocumentData::GetUserDatabase);
  if (!users) return;
  // What the user typed so far stays when the picked name is shown.
  TakeControls();
  TLX_SelectUserOrContact(kPickUsers, users.Get(), 0, collection.Get(), 0, 0, 1, 0, 0);
  if (!PickedUser(users.Get(), collection.Get(), &data_.UserGUID, &data_.SalesRep)) return;
  RefreshControls();
  SetModifiedFlag(TRUE);
}
