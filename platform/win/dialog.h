// Dialogs built from templates, modeless or modal, their dialog procedure
// and the dialog-item helpers.
//
// A dialog's window (class "#32770") has DefDlgProc as its window
// procedure: each message goes first to the dialog procedure, which answers
// TRUE when it handled it (the result of the message is then the one it left
// in DWLP_MSGRESULT; for WM_INITDIALOG its own answer), and otherwise to the
// default dialog handling. Like on Windows, a dialog procedure must not call
// DefDlgProc itself.
//
// Dialog units become pixels with fixed base units of 6 by 13 pixels (the
// average character of an 8-point dialog font at 96 dots per inch):
// x * 6 / 4 and y * 13 / 8, rounded to the nearest pixel.
#pragma once
#include <functional>
#include <string>

#include "platform/com/factory.h"
#include "platform/win/message_loop.h"
#include "platform/win/resources.h"
#include "platform/win/window.h"

using LONG_PTR = intptr_t;
using DLGPROC = std::function<INT_PTR(HWND, UINT, WPARAM, LPARAM)>;

inline constexpr const char* kDialogClassName = "#32770";

// Dialog styles.
constexpr DWORD DS_SETFONT = 0x0040;
constexpr DWORD DS_MODALFRAME = 0x0080;
constexpr DWORD DS_CONTROL = 0x0400;
constexpr DWORD DS_CENTER = 0x0800;

// Extra window values of a dialog (GetWindowLongPtr / SetWindowLongPtr).
constexpr int DWLP_MSGRESULT = 0;
constexpr int DWLP_USER = 16;

// Dialog messages: the default push button's id.
constexpr UINT DM_GETDEFID = WM_USER + 0;
constexpr UINT DM_SETDEFID = WM_USER + 1;
constexpr WORD DC_HASDEFID = 0x534B;

constexpr int kDialogBaseUnitX = 6;
constexpr int kDialogBaseUnitY = 13;

// Builds the dialog from the template: the window (its client area the
// template's size, at (0, 0) of the parent), then each control in template
// order as a child with WS_CHILD, its id, text and style, the list items of
// a combo box or list box added in order (so a sorted one sorts them), then
// WM_INITDIALOG to the dialog procedure (wParam the first enabled
// WS_TABSTOP control, lParam `param`); when that answers TRUE the control
// takes the focus. A template with WS_VISIBLE is shown afterwards. Null when
// the template is missing or the window or a control cannot be made.
PLATFORM_API HWND CreateDialogIndirectParam(HINSTANCE module, const DialogTemplate* dialog,
                                            HWND parent, DLGPROC proc, LPARAM param);
// The same from a module's template by id.
PLATFORM_API HWND CreateDialogParam(HINSTANCE module, UINT templateId, HWND parent, DLGPROC proc,
                                    LPARAM param);

// A modal dialog: built as CreateDialogIndirectParam does (without WS_CHILD),
// then, unless it ended while initialising, shown with its owner disabled
// and handed as a ModalDialogRequest to the installed responder, which
// drives it through its window until it ends (a responder that gives up
// leaves it cancelled: IDCANCEL). Answers the EndDialog result, -1 when the
// dialog could not be built; the window is destroyed before it returns and
// the owner enabled again.
PLATFORM_API INT_PTR DialogBoxIndirectParam(HINSTANCE module, const DialogTemplate* dialog,
                                            HWND owner, DLGPROC proc, LPARAM param);
PLATFORM_API INT_PTR DialogBoxParam(HINSTANCE module, UINT templateId, HWND owner, DLGPROC proc,
                                    LPARAM param);
// Runs an already built dialog modally, as DialogBoxIndirectParam does after
// building it, and answers its result; the caller destroys the window. -1
// for a window that is not a dialog.
PLATFORM_API INT_PTR RunModalDialog(HWND dialog);

// The dialog's own look at a queued message before it is dispatched (a
// framework dialog's PreTranslateMessage): TRUE when the dialog took it.
// Only a dialog running modally is asked.
PLATFORM_API void SetDialogMessageFilter(HWND dialog, std::function<BOOL(MSG*)> filter);
// As the dialog loop does: offers a message taken from the queue to the
// innermost running modal dialog that holds its window (or to that dialog
// for a thread message); TRUE when the dialog took it and it must not be
// dispatched.
PLATFORM_API BOOL PreTranslateModalMessage(MSG* msg);

// Ends the dialog with `result`: a modal one stops once the responder
// returns; a modeless one is hidden. FALSE for a window that is not a dialog.
PLATFORM_API BOOL EndDialog(HWND dialog, INT_PTR result);
// Whether EndDialog was called on the dialog, and with what.
PLATFORM_API BOOL IsDialogEnded(HWND dialog);
PLATFORM_API INT_PTR GetDialogResult(HWND dialog);
// The template a dialog was built from; 0 when built otherwise.
PLATFORM_API UINT GetDialogTemplateId(HWND dialog);
PLATFORM_API BOOL IsDialogWindow(HWND w);

// The default dialog handling, and the window procedure of every dialog:
// the dialog procedure first, then the defaults. WM_COMMAND from IDOK or
// IDCANCEL left unhandled ends a modal dialog with that id (so that a
// dialog without a procedure of its own can be answered); WM_CLOSE sends
// WM_COMMAND IDCANCEL; WM_NEXTDLGCTL moves the focus (wParam the control
// when lParam's low word is non-zero, else 0 for the next WS_TABSTOP
// control, non-zero for the previous); DM_GETDEFID and DM_SETDEFID keep the
// default button; the rest goes to DefWindowProc (which does not destroy a
// dialog on WM_CLOSE).
PLATFORM_API LRESULT DefDlgProc(HWND dialog, UINT msg, WPARAM wp, LPARAM lp);

// DWLP_* of a dialog; other indexes as GetWindowLong / SetWindowLong.
PLATFORM_API LONG_PTR GetWindowLongPtr(HWND w, int index);
PLATFORM_API LONG_PTR SetWindowLongPtr(HWND w, int index, LONG_PTR value);

// Dialog units to pixels, with the base units above.
PLATFORM_API BOOL MapDialogRect(HWND dialog, RECT* rect);

// Dialog items.
PLATFORM_API LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wp, LPARAM lp);
PLATFORM_API BOOL SetDlgItemText(HWND dialog, int id, const char* text);
// Copies at most `maxBytes` bytes, the terminator included, cut at a
// character boundary; answers the bytes copied.
PLATFORM_API UINT GetDlgItemText(HWND dialog, int id, char* buffer, int maxBytes);
PLATFORM_API std::string GetDlgItemText(HWND dialog, int id);
// Leading blanks are skipped, then an optional "-" (when `isSigned`) and
// decimal digits are read up to the first other character. *translated
// (may be null) tells whether there was a number that fits; 0 when not.
PLATFORM_API UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
PLATFORM_API BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
PLATFORM_API BOOL CheckDlgButton(HWND dialog, int id, UINT check);
PLATFORM_API UINT IsDlgButtonChecked(HWND dialog, int id);
// Checks `checkId` and clears every other button whose id lies in [firstId, lastId].
PLATFORM_API BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);
// The next (or with `previous` the previous) enabled, visible WS_TABSTOP
// control after `control`, going round; `control` null starts at the top.
PLATFORM_API HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
