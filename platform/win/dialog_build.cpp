// Building dialogs from templates, and running them modally through the
// installed responder.
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/dialog_state.h"
#include "platform/win/modal.h"

using win_detail::DialogOf;
using win_detail::DialogRecord;
using win_detail::LiveWindow;

namespace {

// v * numerator / denominator, rounded half away from zero.
LONG Scale(LONG v, LONG numerator, LONG denominator) {
  // The product is widened so that it cannot overflow, and half is added away from zero because
  // the division truncates. Scale(7, 6, 4) is (42 + 2) / 4 = 11, and -7 gives -11.
  const long long product = static_cast<long long>(v) * numerator;
  const long long half = denominator / 2;
  return static_cast<LONG>((product >= 0 ? product + half : product - half) / denominator);
}

RECT ToPixels(int x, int y, int cx, int cy) {
  // Edges are scaled, not sizes, so controls that touch in dialog units also touch in pixels. With
  // x 1 and cx 1 the edges become 2 and 3, a width of 1, although 1 scaled alone is 2.
  RECT r{x, y, x + cx, y + cy};
  MapDialogRect(nullptr, &r);
  return r;
}

void AddItems(HWND control, const DialogControlTemplate& c) {
  WindowObject* self = LiveWindow(control);
  if (!self) return;
  UINT add = 0;
  if (self->kind == WindowKind::kComboBox) add = CB_ADDSTRING;
  if (self->kind == WindowKind::kListBox) add = LB_ADDSTRING;
  // Other kinds of control have no list, so items in their template are ignored.
  if (!add) return;
  for (const std::string& item : c.items) {
    SendMessage(control, add, 0, reinterpret_cast<LPARAM>(item.c_str()));
  }
}

// Makes the record, the window, the controls in template order and then sends WM_INITDIALOG. After
// each step that can run the dialog procedure the window is checked again, since the procedure may
// destroy it.
HWND BuildDialog(const DialogTemplate& t, HWND parent, DLGPROC proc, LPARAM param, bool modal) {
  DWORD style = t.style;
  // As a child, a modal dialog would sit inside the owner that RunModal disables.
  if (modal) style = (style & ~WS_CHILD) | WS_POPUP;
  const bool show = (style & WS_VISIBLE) != 0;
  style &= ~WS_VISIBLE;  // shown once initialised

  auto record = std::make_shared<DialogRecord>();
  record->proc = std::move(proc);
  record->templateId = t.id;
  record->modal = modal;
  // Must come before CreateWindowEx: messages sent during creation already reach DefDlgProc, which
  // looks for the record.
  win_detail::SetPendingDialog(record);
  const RECT size = ToPixels(0, 0, t.cx, t.cy);
  HWND dialog = CreateWindowEx(0, kDialogClassName, t.caption.c_str(), style, 0, 0, size.right,
                               size.bottom, parent, 0, DefDlgProc);
  // Drops the record if no window took it, so that a later, unrelated window cannot adopt it.
  win_detail::SetPendingDialog(nullptr);
  // A window that did not take exactly this record is not the dialog asked for and is destroyed.
  if (!dialog || DialogOf(dialog) != record) {
    if (dialog) DestroyWindow(dialog);
    return nullptr;
  }

  for (const DialogControlTemplate& c : t.controls) {
    const RECT r = ToPixels(c.x, c.y, c.cx, c.cy);
    HWND control = CreateWindowEx(0, c.className.c_str(), c.text.c_str(), c.style | WS_CHILD,
                                  r.left, r.top, r.right - r.left, r.bottom - r.top, dialog, c.id);
    // Destroying the dialog also takes the controls made so far with it.
    if (!control || !IsWindow(dialog)) {
      DestroyWindow(dialog);
      return nullptr;
    }
    AddItems(control, c);
  }

  // Chosen before WM_INITDIALOG because the message carries it; the procedure may destroy that
  // control, hence the second check below.
  HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
  const LRESULT focusFirst =
      SendMessage(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
  if (!IsWindow(dialog)) return nullptr;
  if (focusFirst && IsWindow(first)) SetFocus(first);
  // A modal dialog is left hidden here; RunModal shows it once the owner is disabled.
  if (show && !modal && !record->ended) ShowWindow(dialog, SW_SHOW);
  return dialog;
}

bool IsWithin(HWND w, HWND ancestor) {
  for (; w; w = GetParent(w)) {
    if (w == ancestor) return true;
  }
  return false;
}

// The modal dialogs running, the innermost last.
std::vector<HWND>& RunningModals() {
  static std::vector<HWND> running;
  return running;
}

// Runs the dialog; `focusBefore` had the focus before the dialog was built.
INT_PTR RunModal(HWND dialog, HWND focusBefore) {
  std::shared_ptr<DialogRecord> record = DialogOf(dialog);
  if (!record) return -1;
  // A dialog built modeless can arrive through RunModalDialog. From here on an unhandled IDOK or
  // IDCANCEL ends it, and EndDialog leaves the hiding to this function.
  record->modal = true;
  // A dialog that ended while initialising is never shown.
  if (record->ended) return record->result;

  HWND owner = GetParent(dialog);
  // Only an owner that was enabled is disabled and later enabled again, so a nested dialog with
  // the same owner does not release it while the outer one still runs.
  const bool disableOwner = owner && IsWindowEnabled(owner);
  if (disableOwner) EnableWindow(owner, FALSE);
  HWND previousActive = SetActiveWindow(dialog);
  ShowWindow(dialog, SW_SHOW);

  ModalDialogRequest request;
  request.dialog = dialog;
  request.templateId = record->templateId;
  request.caption = GetWindowText(dialog);
  // The callbacks hold the record, not the window, so they still work if the dialog is destroyed
  // during the run.
  request.end = [record](INT_PTR result) { win_detail::EndRecord(*record, result); };
  request.ended = [record] { return record->ended; };
  RunningModals().push_back(dialog);
  // The whole modal run happens inside this call; the dialog counts as running until it returns.
  GetModalResponder()->OnModalDialog(request);
  // Nested runs have pushed and popped their own entries by now, so the last one is this dialog
  // again.
  RunningModals().pop_back();
  // A responder that gave up leaves the dialog cancelled.
  win_detail::EndRecord(*record, IDCANCEL);

  if (IsWindow(dialog)) ShowWindow(dialog, SW_HIDE);
  if (disableOwner && IsWindow(owner)) EnableWindow(owner, TRUE);
  // The focus goes back where it was before the dialog took it.
  if (IsWindow(focusBefore) && !IsWithin(focusBefore, dialog) &&
      (!GetFocus() || IsWithin(GetFocus(), dialog))) {
    // Skipped when the focus has already moved to a window outside the dialog, so that choice
    // stands.
    SetFocus(focusBefore);
  }
  // The active window follows the same rule: it is put back only if the dialog still holds it or
  // nothing does.
  if (GetActiveWindow() == dialog || !GetActiveWindow()) {
    SetActiveWindow(IsWindow(previousActive) ? previousActive : nullptr);
  }
  return record->result;
}

}  // namespace

BOOL MapDialogRect(HWND dialog, RECT* rect) {
  (void)dialog;  // every dialog has the same base units here
  if (!rect) return FALSE;
  rect->left = Scale(rect->left, kDialogBaseUnitX, 4);
  rect->right = Scale(rect->right, kDialogBaseUnitX, 4);
  rect->top = Scale(rect->top, kDialogBaseUnitY, 8);
  rect->bottom = Scale(rect->bottom, kDialogBaseUnitY, 8);
  return TRUE;
}

HWND CreateDialogIndirectParam(HINSTANCE module, const DialogTemplate* dialog, HWND parent,
                               DLGPROC proc, LPARAM param) {
  (void)module;
  if (!dialog) return nullptr;
  return BuildDialog(*dialog, parent, std::move(proc), param, false);
}

HWND CreateDialogParam(HINSTANCE module, UINT templateId, HWND parent, DLGPROC proc, LPARAM param) {
  return CreateDialogIndirectParam(module, FindDialogTemplate(module, templateId), parent,
                                   std::move(proc), param);
}

void SetDialogMessageFilter(HWND dialog, std::function<BOOL(MSG*)> filter) {
  if (std::shared_ptr<DialogRecord> record = DialogOf(dialog))
    record->messageFilter = std::move(filter);
}

BOOL PreTranslateModalMessage(MSG* msg) {
  if (!msg || RunningModals().empty()) return FALSE;
  // Windows' dialog loop looks only at the messages of its own dialog; a
  // message for a window outside it (another top-level window) is left.
  HWND dialog = RunningModals().back();
  if (msg->hwnd && !IsWithin(msg->hwnd, dialog)) return FALSE;
  std::shared_ptr<DialogRecord> record = DialogOf(dialog);
  // A dialog that has ended may still be on the list until its responder returns; its filter is no
  // longer asked.
  if (!record || !record->messageFilter || record->ended) return FALSE;
  std::function<BOOL(MSG*)> filter = record->messageFilter;  // it may end the dialog
  return filter(msg);
}

// The dialog is already built, so the focus may lie inside it; RunModal then does not restore it.
INT_PTR RunModalDialog(HWND dialog) { return RunModal(dialog, GetFocus()); }

INT_PTR DialogBoxIndirectParam(HINSTANCE module, const DialogTemplate* dialog, HWND owner,
                               DLGPROC proc, LPARAM param) {
  (void)module;
  if (!dialog || (owner && !IsWindow(owner))) return -1;
  // Read before building, because BuildDialog may move the focus to the first control.
  HWND focusBefore = GetFocus();
  HWND window = BuildDialog(*dialog, owner, std::move(proc), param, true);
  if (!window) return -1;
  // The window is destroyed only after the run has hidden it and given back the focus. A dialog
  // ended with -1 looks the same to the caller as one that could not be built.
  const INT_PTR result = RunModal(window, focusBefore);
  DestroyWindow(window);
  return result;
}

INT_PTR DialogBoxParam(HINSTANCE module, UINT templateId, HWND owner, DLGPROC proc, LPARAM param) {
  return DialogBoxIndirectParam(module, FindDialogTemplate(module, templateId), owner,
                                std::move(proc), param);
}
