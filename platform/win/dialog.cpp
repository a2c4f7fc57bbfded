// The dialog window procedure (DefDlgProc), ending a dialog and the
// dialog's extra window values.
#include "platform/win/dialog.h"

#include "platform/win/controls.h"
#include "platform/win/dialog_state.h"
#include "platform/win/modal.h"

using win_detail::DialogOf;
using win_detail::DialogRecord;
using win_detail::LiveWindow;

namespace {

// The record is shared: BuildDialog, RunModal and DefDlgProc hold it as well, so it stays readable
// when the window and this state are gone.
struct DialogState : ControlState {
  std::shared_ptr<DialogRecord> record;
};

// One slot for the next dialog: BuildDialog fills it before CreateWindowEx, RecordOf empties it,
// and BuildDialog clears it again afterwards.
std::shared_ptr<DialogRecord>& Pending() {
  static std::shared_ptr<DialogRecord> pending;
  return pending;
}

// The record of a dialog window, taking the pending one on its first message.
std::shared_ptr<DialogRecord> RecordOf(HWND w) {
  // Existing state is looked up first, so only a window without a record ever touches the pending
  // one.
  if (auto* state = win_detail::ExistingStateOf<DialogState>(w)) return state->record;
  WindowObject* self = LiveWindow(w);
  if (!self || !Pending() || self->control) return nullptr;
  auto* state = win_detail::StateOf<DialogState>(w);
  // The move leaves the slot null, so a dialog created from inside this one's procedure cannot
  // pick up the same record.
  state->record = std::move(Pending());
  return state->record;
}

bool IsKind(HWND w, WindowKind kind) {
  WindowObject* self = LiveWindow(w);
  return self && self->kind == kind;
}

// An id stored by DM_SETDEFID wins; otherwise the first default push button in child order is
// used, and 0 means there is none.
int DefaultButtonId(HWND dialog, const DialogRecord& record) {
  if (record.defaultId) return record.defaultId;
  for (HWND child : GetChildWindows(dialog)) {
    // The button type is a number within BS_TYPEMASK, not a single flag, so it is masked and
    // compared whole.
    if (IsKind(child, WindowKind::kButton) && (child->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
      return GetDlgCtrlID(child);
    }
  }
  return 0;
}

// Focus moved by the dialog manager: an edit that takes it has its text selected.
void FocusControl(HWND control) {
  if (!LiveWindow(control)) return;
  SetFocus(control);
  if (IsKind(control, WindowKind::kEdit)) {
    SendMessage(control, EM_SETSEL, 0, static_cast<LPARAM>(-1));
  }
}

// The focus may lie deeper than a direct child, so this climbs until the parent is the dialog.
// Null when the focus is elsewhere; the tab search then starts at the top.
HWND FocusedChild(HWND dialog) {
  HWND focus = GetFocus();
  for (HWND w = focus; w; w = GetParent(w)) {
    if (GetParent(w) == dialog) return w;
  }
  return nullptr;
}

LRESULT DefaultHandling(HWND dialog, UINT msg, WPARAM wp, LPARAM lp, DialogRecord& record) {
  switch (msg) {
    case WM_INITDIALOG:
      return TRUE;  // no procedure took it: the first control takes the focus
    case WM_COMMAND: {
      const int id = LOWORD(wp);
      // A modeless dialog is left alone here: its own procedure has to call EndDialog.
      if ((id == IDOK || id == IDCANCEL) && HIWORD(wp) == BN_CLICKED && record.modal) {
        EndDialog(dialog, id);
      }
      return 0;
    }
    case WM_CLOSE: {
      HWND cancel = GetDlgItem(dialog, IDCANCEL);
      // A disabled Cancel button blocks closing, a missing one does not. The command is sent as a
      // message, so the dialog procedure sees it before the WM_COMMAND case above can end a modal
      // dialog.
      if (!cancel || IsWindowEnabled(cancel)) {
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                    reinterpret_cast<LPARAM>(cancel));
      }
      return 0;
    }
    case WM_NEXTDLGCTL:
      if (LOWORD(static_cast<uintptr_t>(lp))) {
        FocusControl(reinterpret_cast<HWND>(wp));
      } else {
        FocusControl(GetNextDlgTabItem(dialog, FocusedChild(dialog), wp != 0));
      }
      return 0;
    case WM_SETFOCUS:
      // The dialog passes the focus on to its first tab stop instead of keeping it.
      FocusControl(GetNextDlgTabItem(dialog, nullptr, FALSE));
      return 0;
    case DM_GETDEFID: {
      const int id = DefaultButtonId(dialog, record);
      // The id goes in the low word and the marker in the high word: id 1 answers 0x534B0001.
      return id ? MAKELRESULT(static_cast<WORD>(id), DC_HASDEFID) : 0;
    }
    case DM_SETDEFID:
      // Storing 0 brings back the search for a default push button.
      record.defaultId = static_cast<int>(wp);
      return TRUE;
    default:
      return DefWindowProc(dialog, msg, wp, lp);
  }
}

}  // namespace

std::shared_ptr<DialogRecord> win_detail::DialogOf(HWND w) {
  auto* state = ExistingStateOf<DialogState>(w);
  return state ? state->record : nullptr;
}

void win_detail::SetPendingDialog(std::shared_ptr<DialogRecord> record) {
  Pending() = std::move(record);
}

// The first result wins: after EndDialog with IDOK, the IDCANCEL that RunModal records at the end
// changes nothing.
void win_detail::EndRecord(DialogRecord& record, INT_PTR result) {
  if (record.ended) return;
  record.ended = true;
  record.result = result;
}

LRESULT DefDlgProc(HWND dialog, UINT msg, WPARAM wp, LPARAM lp) {
  // Held here: the dialog procedure may destroy the window.
  std::shared_ptr<DialogRecord> record = RecordOf(dialog);
  if (!record) return DefWindowProc(dialog, msg, wp, lp);
  if (record->proc) {
    DLGPROC proc = record->proc;
    // Cleared so that an earlier message's answer is not returned for this one. A message sent to
    // the same dialog from within the procedure clears it too, so the procedure must set
    // DWLP_MSGRESULT after such calls.
    record->msgResult = 0;
    const INT_PTR handled = proc(dialog, msg, wp, lp);
    if (handled) return msg == WM_INITDIALOG ? handled : record->msgResult;
    // The procedure may have destroyed the window without claiming the message; the defaults must
    // not run on a dead handle.
    if (!IsWindow(dialog)) return 0;
  }
  return DefaultHandling(dialog, msg, wp, lp, *record);
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
  std::shared_ptr<DialogRecord> record = DialogOf(dialog);
  if (!record) return FALSE;
  win_detail::EndRecord(*record, result);
  // A modal dialog stops when its run returns; a modeless one only hides.
  if (!record->modal) ShowWindow(dialog, SW_HIDE);
  return TRUE;
}

BOOL IsDialogEnded(HWND dialog) {
  std::shared_ptr<DialogRecord> record = DialogOf(dialog);
  return record && record->ended ? TRUE : FALSE;
}

INT_PTR GetDialogResult(HWND dialog) {
  std::shared_ptr<DialogRecord> record = DialogOf(dialog);
  return record ? record->result : 0;
}

UINT GetDialogTemplateId(HWND dialog) {
  std::shared_ptr<DialogRecord> record = DialogOf(dialog);
  return record ? record->templateId : 0;
}

BOOL IsDialogWindow(HWND w) { return DialogOf(w) ? TRUE : FALSE; }

// The sign of the index chooses the store: zero and above are dialog values kept in the record,
// negative ones belong to the window.
LONG_PTR GetWindowLongPtr(HWND w, int index) {
  if (index >= 0) {
    std::shared_ptr<DialogRecord> record = DialogOf(w);
    if (!record) return 0;
    if (index == DWLP_MSGRESULT) return record->msgResult;
    if (index == DWLP_USER) return record->user;
    return 0;
  }
  return GetWindowLong(w, index);
}

// Answers the previous value. 0 also stands for a window without a record or an unknown index, so
// it does not prove that the value was stored.
LONG_PTR SetWindowLongPtr(HWND w, int index, LONG_PTR value) {
  if (index >= 0) {
    std::shared_ptr<DialogRecord> record = DialogOf(w);
    if (!record) return 0;
    LONG_PTR* slot = index == DWLP_MSGRESULT ? &record->msgResult
                     : index == DWLP_USER    ? &record->user
                                             : nullptr;
    if (!slot) return 0;
    const LONG_PTR previous = *slot;
    *slot = value;
    return previous;
  }
  return SetWindowLong(w, index, static_cast<LONG>(value));
}
