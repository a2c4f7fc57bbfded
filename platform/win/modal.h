// Message boxes, modal dialogs and beeps, answered by a responder that the
// host or a test installs and that records what was asked. The wait cursor.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/win/window.h"

constexpr UINT MB_OK = 0x0;
constexpr UINT MB_OKCANCEL = 0x1;
constexpr UINT MB_YESNOCANCEL = 0x3;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_ICONSTOP = 0x10;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONEXCLAMATION = 0x30;
constexpr UINT MB_ICONINFORMATION = 0x40;
constexpr UINT MB_APPLMODAL = 0x0000;
constexpr UINT MB_SYSTEMMODAL = 0x1000;
constexpr UINT MB_TASKMODAL = 0x2000;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

struct MessageBoxRequest {
  HWND owner;
  std::string text;
  std::string caption;
  UINT type;
};

// A modal dialog in progress: the responder drives it through its window
// (sending messages to controls, then ending it with an answer).
struct ModalDialogRequest {
  HWND dialog;       // the dialog's window, already initialised
  UINT templateId;   // 0 when built without a template
  std::string caption;
  // Ends the dialog with `result` (as EndDialog).
  std::function<void(INT_PTR result)> end;
  // True once ended.
  std::function<bool()> ended;
};

// One item of a popup menu as it is offered.
struct PopupMenuItem {
  UINT id = 0;          // the command; 0 for a separator or a submenu item
  std::string text;     // as given: "&" before the mnemonic, "\t" before a shortcut
  bool enabled = true;  // neither grayed nor disabled
  bool checked = false;
  bool separator = false;
  bool popup = false;  // opens `submenu`
  bool isDefault = false;
  std::vector<PopupMenuItem> submenu;
};

// A popup menu shown by TrackPopupMenu; the responder answers the command
// chosen, or 0 for none (the menu dismissed).
struct PopupMenuRequest {
  HWND owner;
  POINT position;  // screen coordinates, as given
  UINT flags;      // TPM_*
  std::vector<PopupMenuItem> items;
};

// The command item with this id, submenus searched too; null when none.
PLATFORM_API const PopupMenuItem* FindPopupMenuCommand(const PopupMenuRequest& request, UINT id);
// The first command item whose text, or whose text without its "&" marks
// and shortcut, equals `text`; null when none.
PLATFORM_API const PopupMenuItem* FindPopupMenuText(const PopupMenuRequest& request,
                                                    const std::string& text);
// Whether the user can choose the command: an enabled item, reached through
// enabled submenu items.
PLATFORM_API bool CanChoosePopupMenuCommand(const PopupMenuRequest& request, UINT id);
// A menu text as shown: "&" marks removed ("&&" gives "&"), the shortcut
// after "\t" dropped.
PLATFORM_API std::string MenuTextShown(const std::string& text);

// A picker of the host platform (the contact picker, the user picker): it
// offers entries, each a key (a GUID literal) and the text shown, of which
// the user chooses one and confirms, or cancels.
struct PickerChoice {
  std::string key;
  std::string text;
  std::string name;  // a further word it is known by (a login name), or empty
};
struct PickerRequest {
  std::string kind;  // what is picked: "contact" or "user"
  std::string caption;
  std::vector<PickerChoice> choices;
};
// The entry whose key, or else whose text, or else whose name equals
// `keyOrText` (keys and names without regard to letter case); -1 when none.
PLATFORM_API int FindPickerChoice(const PickerRequest& request, const std::string& keyOrText);

class ModalResponder {
 public:
  virtual ~ModalResponder() = default;
  virtual int OnMessageBox(const MessageBoxRequest& request) = 0;
  // Drives the dialog until it ends; returns when it has ended (or gives up,
  // in which case the dialog ends with IDCANCEL).
  virtual void OnModalDialog(ModalDialogRequest& request) = 0;
  virtual void OnBeep(UINT type) { (void)type; }
  // Chooses from a popup menu: the command, or 0 for none. By default
  // nothing is chosen.
  virtual UINT OnPopupMenu(const PopupMenuRequest& request) {
    (void)request;
    return 0;
  }
  // Answers a picker: the index of the entry chosen and confirmed, or -1
  // when the picker was cancelled. By default nothing is chosen.
  virtual int OnPicker(const PickerRequest& request) {
    (void)request;
    return -1;
  }
};

// Installs the responder for the thread; null restores the default one,
// which answers a message box with its first button (IDOK or IDYES), ends a
// dialog with IDCANCEL, chooses nothing from a popup menu or a picker, and writes each
// to standard error.
PLATFORM_API void SetModalResponder(ModalResponder* responder);
PLATFORM_API ModalResponder* GetModalResponder();

PLATFORM_API int MessageBox(HWND owner, const char* text, const char* caption, UINT type);
PLATFORM_API BOOL MessageBeep(UINT type);

// Wait cursor nesting.
PLATFORM_API void BeginWaitCursor();
PLATFORM_API void EndWaitCursor();
PLATFORM_API int WaitCursorDepth();
// Whether the wait cursor shows: a wait begun shows it, a message box takes
// it away (the box shows the arrow), RestoreWaitCursor brings it back while
// a wait lasts.
PLATFORM_API bool WaitCursorShown();
PLATFORM_API void RestoreWaitCursor();
