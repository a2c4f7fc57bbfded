/*
 * Runs a dialog's life from creation to its last message. The three creation methods record the
 * resource module and hand the system a procedure bound to this object. DialogProc then attaches
 * the window and sends each message to a virtual handler. Data moves through UpdateData, which
 * loads on initialisation and saves on OK.
 */
#include "platform/mfc/dialog.h"

#include "platform/mfc/exceptions.h"
#include "platform/mfc/module_state.h"
#include "platform/win/modal.h"

CDialog::CDialog(UINT templateId, HWND parent) : templateId_(templateId), parent_(parent) {}

CDialog::~CDialog() = default;

DLGPROC CDialog::Procedure() {
  return [this](HWND w, UINT msg, WPARAM wp, LPARAM lp) { return DialogProc(w, msg, wp, lp); };
}

INT_PTR CDialog::DoModal() {
  // One object holds one window at a time, so a second start while the dialog is shown is refused.
  if (HasWindow()) return -1;
  module_ = CurrentResourceModule();
  SetMessageModule(module_);
  // A parent window may have been destroyed since construction; the dialog then runs without an
  // owner.
  HWND owner = parent_ && IsWindow(parent_) ? parent_ : nullptr;
  return DialogBoxParam(module_, templateId_, owner, Procedure(), 0);
}

INT_PTR CDialog::DoModalIndirect(const DialogTemplate& dialogTemplate) {
  if (HasWindow()) return -1;
  module_ = CurrentResourceModule();
  SetMessageModule(module_);
  HWND owner = parent_ && IsWindow(parent_) ? parent_ : nullptr;
  return DialogBoxIndirectParam(module_, &dialogTemplate, owner, Procedure(), 0);
}

BOOL CDialog::CreateIndirect(const DialogTemplate& dialogTemplate, HWND parent) {
  if (HasWindow()) return FALSE;
  // Unlike the modal paths, this keeps a module recorded by an earlier creation.
  if (!module_) module_ = CurrentResourceModule();
  SetMessageModule(module_);
  return CreateDialogIndirectParam(module_, &dialogTemplate, parent, Procedure(), 0) ? TRUE : FALSE;
}

void CDialog::EndDialog(INT_PTR result) {
  if (HasWindow()) ::EndDialog(GetSafeHwnd(), result);
}

INT_PTR CDialog::DialogProc(HWND window, UINT msg, WPARAM wp, LPARAM lp) {
  // Messages arrive before the creating call returns, so the first one attaches the window;
  // otherwise OnInitDialog would have no handle to exchange data with.
  if (!HasWindow()) AttachWindow(window);
  ModuleStateScope scope(MessageModule());
  INT_PTR handled = FALSE;
  try {
    switch (msg) {
      case WM_INITDIALOG:
        ::SetDialogMessageFilter(window, [this](MSG* m) { return PreTranslateMessage(m); });
        handled = OnInitDialog();
        break;
      case WM_COMMAND:
        handled = OnCommand(wp, lp);
        break;
      default:
        handled = OnDialogMessage(msg, wp, lp);
        break;
    }
  } catch (const CException& e) {
    // A framework error ends the handler: the user is told, the message is done.
    ReportException(e, window);
    handled = TRUE;
  }
  // The window's last message. Detaching waits until the handler has run, so that it can still use
  // the window. PostNcDestroy comes last because an override may delete the object; only locals
  // are used after it.
  if (msg == WM_NCDESTROY) {
    DetachWindow();
    PostNcDestroy();
  }
  return handled;
}

BOOL CDialog::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

CDataExchange CDialog::MakeDataExchange(BOOL saveAndValidate) {
  return CDataExchange(GetSafeHwnd(), saveAndValidate);
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
  CDataExchange dx = MakeDataExchange(saveAndValidate);
  try {
    // A failure raised by Fail ends the pass without a message here, while a CException is shown
    // to the user first. Both answer FALSE.
    DoDataExchange(&dx);
  } catch (const DataExchangeFailure&) {
    return FALSE;
  } catch (const CException& e) {
    // A framework error inside the exchange is reported here and fails it.
    ReportException(e, GetSafeHwnd());
    return FALSE;
  }
  return TRUE;
}

void CDialog::OnOK() {
  // When saving fails, the dialog stays open with the user's input still in its controls.
  if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::OnCommand(WPARAM wp, LPARAM) {
  switch (LOWORD(wp)) {
    case IDOK:
      OnOK();
      return TRUE;
    case IDCANCEL:
      OnCancel();
      return TRUE;
    default:
      return FALSE;
  }
}

BOOL CDialog::OnDialogMessage(UINT, WPARAM, LPARAM) { return FALSE; }
