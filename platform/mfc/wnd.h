// CWnd: a framework object attached to one window. Its window procedure
// hands each message to an overridable handler with the framework's default
// handling; the object is found again from its window with FromHandle.
#pragma once
#include <functional>
#include <string>

#include "platform/com/dispatch.h"
#include "platform/com/factory.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/gdi.h"
#include "platform/mfc/runtime_class.h"
#include "platform/win/window.h"

class PLATFORM_API CWnd {
 public:
  CWnd();
  // Destroys the window when it is still there.
  virtual ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  static const CRuntimeClass classCWnd;
  // The class of the object (a class with DECLARE_DYNAMIC answers its own).
  virtual const CRuntimeClass* GetRuntimeClass() const { return &classCWnd; }
  BOOL IsKindOf(const CRuntimeClass* cls) const {
    return GetRuntimeClass()->IsDerivedFrom(cls) ? TRUE : FALSE;
  }

  // The object attached to `window`; null for a window without one.
  static CWnd* FromHandle(HWND window);

  HWND GetSafeHwnd() const { return hwnd_; }
  // Marked to stay active: its caption shows active whatever activation
  // says (while a window of its own, such as a drop-down, has the focus).
  void SetStayActive(bool stay) { stayActive_ = stay; }
  bool StaysActive() const { return stayActive_; }
  bool HasWindow() const { return hwnd_ != nullptr; }

  // Creates the window with this object's procedure; FALSE when it could
  // not be created (also when OnCreate answered -1).
  BOOL CreateEx(DWORD exStyle, const char* className, const char* text, DWORD style,
                const RECT& rect, HWND parent, UINT id);
  virtual BOOL DestroyWindow();

  // Ties this object to an existing window (a dialog's control) by taking
  // over its window procedure: the object's handlers see its messages
  // first and the default handling is the procedure it had. FALSE when the
  // object has a window already or the window is gone or taken.
  BOOL SubclassWindow(HWND window);
  BOOL SubclassDlgItem(UINT id, HWND parent);
  // Gives the window its former procedure back and unties the object.
  HWND UnsubclassWindow();

  BOOL ShowWindow(int cmd);
  BOOL IsWindowVisible() const;
  BOOL MoveWindow(int x, int y, int cx, int cy, BOOL repaint = TRUE);
  BOOL MoveWindow(const RECT& rect, BOOL repaint = TRUE);
  BOOL GetClientRect(RECT* rect) const;
  // In the parent's client coordinates.
  BOOL GetWindowRect(RECT* rect) const;
  DWORD GetStyle() const;
  BOOL ModifyStyle(DWORD remove, DWORD add);
  BOOL SetWindowText(const std::string& text);
  std::string GetWindowText() const;
  void SetFont(HFONT font, BOOL redraw = TRUE);
  void Invalidate(BOOL erase = TRUE);
  void UpdateWindow();
  BOOL EnableWindow(BOOL enable = TRUE);
  UINT_PTR SetTimer(UINT_PTR id, UINT elapseMs);
  BOOL KillTimer(UINT_PTR id);
  LRESULT SendMessage(UINT msg, WPARAM wp = 0, LPARAM lp = 0);

  // Command routing. The default handling of a menu command (WM_COMMAND
  // without a control) first asks OnCmdMsg for the command's state and
  // drops a disabled command; then, as for a control's notification, it
  // hands the command to OnCmdMsg. TRUE when some handler took it.
  virtual BOOL OnCommand(WPARAM wp, LPARAM lp);
  // Runs the command (CN_COMMAND) or says its state (CN_UPDATE_COMMAND_UI,
  // `extra` a CCmdUI); TRUE when handled. A window handles none itself.
  virtual BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo);

  // A control of another class (an ActiveX control) as this object's window:
  // the object is created by class id, placed in `parent` at `rect` with
  // child id `id` and shown when `style` has WS_VISIBLE. FALSE when the class
  // cannot be made or will not show a window, and when the calling module
  // has not enabled control containment. The window stays the control's
  // own: its messages go to the control, not to this object.
  BOOL CreateControl(REFCLSID clsid, const char* windowName, DWORD style, const RECT& rect,
                     CWnd* parent, UINT id);
  // The control's dispatch interface (null for a window of this object).
  IDispatch* GetControlDispatch() const { return control_.Get(); }
  // Calls a member of the control by DISPID with the arguments in their
  // natural order; `vtRet` names what `result` points at (VT_EMPTY: no
  // result; VT_I4 LONG, VT_BOOL BOOL, VT_R8 double, VT_BSTR std::string,
  // VT_DISPATCH IDispatch* with a reference for the caller, VT_VARIANT
  // Variant). A failing call throws COleDispatchException.
  void InvokeHelper(DISPID id, WORD flags, VARTYPE vtRet, void* result,
                    std::initializer_list<Variant> args);

 protected:
  // The module switched to while this object handles a message; null
  // switches nothing.
  void SetMessageModule(HINSTANCE module) { messageModule_ = module; }
  HINSTANCE MessageModule() const { return messageModule_; }
  // For windows whose messages reach the object another way (dialogs):
  // ties the object to its window, and unties it once the window is gone.
  void AttachWindow(HWND window);
  void DetachWindow();

  // Hands the message to its handler below; every other message gets the
  // default handling.
  virtual LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp);
  // The default handling of the message being handled.
  LRESULT Default();

  // Handlers, each with the default handling unless overridden.
  virtual int OnCreate();  // -1 fails the creation
  virtual void OnSize(UINT type, int cx, int cy);
  virtual void OnDestroy();
  virtual void OnTimer(UINT_PTR id);
  virtual BOOL OnEraseBkgnd(CDC* dc);
  virtual void OnPaint();
  virtual void OnContextMenu(HWND window, POINT point);
  // A child's WM_NOTIFY (wParam its id, lParam its NMHDR); TRUE when
  // handled, with the message's answer in `result`; otherwise the default
  // handling runs.
  virtual BOOL OnNotify(WPARAM wp, LPARAM lp, LRESULT* result);
  // An event that a child control (by its child id) raised; TRUE when this
  // object takes it (the container's event sink).
  virtual BOOL OnControlEvent(UINT childId, DISPID event, const DispArgs& args);
  // After the window is gone; the object stays.
  virtual void PostNcDestroy();

 private:
  // Runs a handler whose framework errors are reported to the user.
  LRESULT ReportingErrors(const std::function<LRESULT()>& handle);
  LRESULT Receive(HWND window, UINT msg, WPARAM wp, LPARAM lp);

  struct Message {
    UINT msg = WM_NULL;
    WPARAM wp = 0;
    LPARAM lp = 0;
  };

  bool stayActive_ = false;
  HWND hwnd_ = nullptr;
  HINSTANCE messageModule_ = nullptr;
  // The procedure a subclassed window had; empty for a window of our own.
  WNDPROC formerProc_;
  ComPtr<IDispatch> control_;  // the ActiveX control whose window hwnd_ is
  Message current_;
};

// The words packed into a message parameter.
inline int LowWord(LPARAM lp) { return int(static_cast<int16_t>(lp & 0xFFFF)); }
inline int HighWord(LPARAM lp) { return int(static_cast<int16_t>((lp >> 16) & 0xFFFF)); }
inline LPARAM MakeLParam(int low, int high) {
  return static_cast<LPARAM>((static_cast<DWORD>(low) & 0xFFFF) |
                             ((static_cast<DWORD>(high) & 0xFFFF) << 16));
}
