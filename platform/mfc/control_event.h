// Events of an ActiveX control to its container: the control raises an
// event by its DISPID with its arguments, and the container's window (the
// control window's parent) takes it by the control's child id (see
// CWnd::OnControlEvent).
#pragma once
#include <initializer_list>

#include "platform/com/dispatch.h"
#include "platform/win/window.h"

// The window message that carries an event: wParam the child id, lParam the
// ControlEventData.
PLATFORM_API UINT ControlEventMessage();

struct ControlEventData {
  DISPID event;
  DISPPARAMS* params;
};

// Raises the event from `controlWindow` to its parent, with the arguments in
// their natural order; TRUE when the container took it.
PLATFORM_API BOOL FireControlEvent(HWND controlWindow, DISPID event,
                                   std::initializer_list<Variant> args);
