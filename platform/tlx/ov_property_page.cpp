/*
 * Lets a property page react to the host's registered messages inside its message filter, before
 * the framework handles them. COVOlePropertyPage compares each message with the numbers the
 * derived page supplies, keeps the document message's parameters, and passes the other events to
 * hooks whose base versions do nothing or give a neutral answer. COVOleGenPropertyPage builds on
 * those hooks to move the focus and to mark the page modified from control notifications. The
 * field table is only pointed to, so it must outlive the page.
 */
#include "platform/tlx/ov_property_page.h"

#include <strings.h>

#include "platform/tlx/page_fields.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"

namespace {

// WM_NULL is also 0, so without the first test it would match every message the page leaves at 0.
bool Filters(UINT registered, UINT message) { return registered != 0 && registered == message; }

bool IsCheckButton(HWND control) {
  // Button kinds are whole values in the low style bits, not flags, so the mask isolates them
  // first: BS_AUTOCHECKBOX (3) passes, BS_DEFPUSHBUTTON (1) does not.
  const DWORD type = DWORD(GetWindowLong(control, GWL_STYLE)) & BS_TYPEMASK;
  return type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON && type != BS_GROUPBOX;
}

// Notifications that follow a change the user made to a control. An edit
// also reports the program's own texts, which leave its modified flag clear.
bool IsUserChange(WORD code, HWND control) {
  if (strcasecmp(GetClassName(control).c_str(), "EDIT") == 0)
    return code == EN_CHANGE && SendMessage(control, EM_GETMODIFY, 0, 0) != 0;
  // These codes are not tied to a class: LBN_SELCHANGE is 1 like CBN_SELCHANGE, so a list box's
  // selection counts too.
  if (code == CBN_SELCHANGE || code == CBN_EDITCHANGE) return true;
  return code == BN_CLICKED && IsCheckButton(control);
}

}  // namespace

COVOlePropertyPage::COVOlePropertyPage(HINSTANCE module, UINT templateId, UINT captionId,
                                       const UINT* fieldTable, int fieldCount)
    : COlePropertyPage(module, templateId, captionId),
      m_pFieldTable(fieldTable),
      m_nFieldCount(fieldTable ? fieldCount : 0) {}

COVOlePropertyPage::~COVOlePropertyPage() = default;

BOOL COVOlePropertyPage::PreTranslateMessage(MSG* msg) {
  if (!msg) return FALSE;
  const OvPageMessages& ids = FilteredMessages();
  const UINT message = msg->message;
  // The page info is seen by the later steps too.
  if (Filters(ids.pageInfo, message)) OnPageInfo(msg->wParam);
  if (TLX_PPageTabKey(GetSafeHwnd(), msg, m_hFirstCtrl, m_hLastCtrl)) return TRUE;
  if (Filters(ids.setPropertyPageModified, message)) {
    // A wParam of 0 does not clear the page's own modified flag.
    if (msg->wParam != 0) SetModifiedFlag(TRUE);
    m_bHostModified = TRUE;
    return TRUE;
  }
  if (Filters(ids.docInfo, message)) {
    // Both parameters are stored before the hook runs, so OnDocTypeProcessing can read them from
    // the members.
    m_docInfoLParam = msg->lParam;
    m_docInfoWParam = msg->wParam;
    OnDocTypeProcessing();
  } else if (Filters(ids.validation, message)) {
    // Returns in either case: a refusal gives 0 without going on to the framework's filter.
    return OnValidation() ? 1 : 0;
  } else if (Filters(ids.passAddress, message)) {
    if (OnPassAddress(msg->lParam)) return TRUE;
  } else if (Filters(ids.flushDialogData, message)) {
    if (OnFlushDialogData()) return TRUE;
  } else if (Filters(ids.disablePropertyPage, message)) {
    DisablePage();
  }
  return COlePropertyPage::PreTranslateMessage(msg);
}

BOOL COVOlePropertyPage::OnValidation() { return TRUE; }

void COVOlePropertyPage::OnUserCancel() {}

void COVOlePropertyPage::OnDocTypeProcessing() {}

void COVOlePropertyPage::DisablePage() {}

void COVOlePropertyPage::OnShowWindow(BOOL, UINT) {}

BOOL COVOlePropertyPage::GetClassID(CLSID* clsid) {
  if (clsid) *clsid = GUID_NULL;
  return FALSE;
}

void COVOlePropertyPage::OnPageInfo(WPARAM) {}

BOOL COVOlePropertyPage::OnPassAddress(LPARAM) { return FALSE; }

BOOL COVOlePropertyPage::OnFlushDialogData() { return FALSE; }

BOOL COVOlePropertyPage::OnDialogMessage(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_SHOWWINDOW) OnShowWindow(wp != 0 ? TRUE : FALSE, UINT(lp));
  return COlePropertyPage::OnDialogMessage(msg, wp, lp);
}

COVOleGenPropertyPage::COVOleGenPropertyPage(HINSTANCE module, UINT templateId, UINT captionId,
                                             const UINT* fieldTable, int fieldCount)
    : COVOlePropertyPage(module, templateId, captionId, fieldTable, fieldCount) {}

COVOleGenPropertyPage::~COVOleGenPropertyPage() = default;

BOOL COVOleGenPropertyPage::OnInitDialog() {
  COVOlePropertyPage::OnInitDialog();
  if (m_hFirstCtrl && IsWindow(m_hFirstCtrl)) {
    SetFocus(m_hFirstCtrl);
    return FALSE;  // the focus is set
  }
  return TRUE;
}

BOOL COVOleGenPropertyPage::OnCommand(WPARAM wp, LPARAM lp) {
  HWND control = reinterpret_cast<HWND>(lp);
  // Menu and accelerator commands carry no control handle, so they never mark the page modified.
  if (control && IsWindow(control) && IsUserChange(HIWORD(wp), control)) SetModifiedFlag(TRUE);
  return COVOlePropertyPage::OnCommand(wp, lp);
}

void COVOleGenPropertyPage::OnPageInfo(WPARAM field) {
  TLX_SetField(GetSafeHwnd(), m_pFieldTable, m_nFieldCount, field, &m_hFocusWnd);
}
