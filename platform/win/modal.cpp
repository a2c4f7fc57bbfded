// Message boxes, modal dialogs and beeps go to the installed responder; the
// default one answers with the first button and notes each on stderr.
#include "platform/win/modal.h"

#include <cstdio>

namespace {

// Every request goes out through GetModalResponder, which falls back to a built-in responder, so
// callers always have one to ask. The installed pointer, the wait depth and the shown flag are
// function-local statics shared by all callers. Depth and flag are kept apart: a message box can
// hide the wait cursor without ending the wait, and RestoreWaitCursor works the flag out again
// from the depth.
constexpr UINT kButtonsMask = 0x0F;
constexpr UINT kAbortRetryIgnore = 0x2;
constexpr UINT kRetryCancel = 0x5;

class DefaultResponder : public ModalResponder {
 public:
  int OnMessageBox(const MessageBoxRequest& request) override {
    std::fprintf(stderr, "message box: %s: %s\n", request.caption.c_str(), request.text.c_str());
    // Icon and modality bits lie above the mask: MB_YESNO | MB_ICONQUESTION is 0x24, which masks
    // to 0x4 and answers IDYES.
    switch (request.type & kButtonsMask) {
      case MB_YESNO:
      case MB_YESNOCANCEL:
        return IDYES;
      case kAbortRetryIgnore:
        return IDABORT;
      case kRetryCancel:
        return IDRETRY;
      default:
        return IDOK;
    }
  }

  void OnModalDialog(ModalDialogRequest& request) override {
    std::fprintf(stderr, "dialog: %s\n", request.caption.c_str());
    if (request.end) request.end(IDCANCEL);
  }

  UINT OnPopupMenu(const PopupMenuRequest& request) override {
    std::fprintf(stderr, "popup menu: %zu items\n", request.items.size());
    return 0;
  }

  int OnPicker(const PickerRequest& request) override {
    std::fprintf(stderr, "picker: %s\n", request.caption.c_str());
    return -1;
  }
};

DefaultResponder& Default() {
  static DefaultResponder responder;
  return responder;
}

ModalResponder*& Installed() {
  static ModalResponder* installed = nullptr;
  return installed;
}

int& WaitDepth() {
  static int depth = 0;
  return depth;
}

bool& WaitShown() {
  static bool shown = false;
  return shown;
}

}  // namespace

// Only the pointer is kept, so the responder must outlive its installation; the caller still owns
// it.
void SetModalResponder(ModalResponder* responder) { Installed() = responder; }

ModalResponder* GetModalResponder() {
  ModalResponder* installed = Installed();
  return installed ? installed : &Default();
}

int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
  // As on Windows, a box for an owner that is gone fails without showing.
  if (owner && !IsWindow(owner)) return 0;
  MessageBoxRequest request{owner, text ? text : "", caption ? caption : "Error", type};
  // Cleared before the responder runs; the depth stays, so a later RestoreWaitCursor can show the
  // cursor again.
  WaitShown() = false;  // the box shows the arrow
  return GetModalResponder()->OnMessageBox(request);
}

BOOL MessageBeep(UINT type) {
  GetModalResponder()->OnBeep(type);
  return TRUE;
}

void BeginWaitCursor() {
  ++WaitDepth();
  WaitShown() = true;
}

void EndWaitCursor() {
  // A surplus end leaves the depth at 0. Ending an inner wait leaves the flag as it was, hidden or
  // shown.
  if (WaitDepth() > 0) --WaitDepth();
  if (WaitDepth() == 0) WaitShown() = false;
}

bool WaitCursorShown() { return WaitShown(); }

void RestoreWaitCursor() { WaitShown() = WaitDepth() > 0; }

int WaitCursorDepth() { return WaitDepth(); }
