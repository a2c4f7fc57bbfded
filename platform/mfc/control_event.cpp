/*
 * Delivers a control's event to its parent window through SendMessage, which returns only after
 * handling, so the argument array can be local.
 */
#include "platform/mfc/control_event.h"

#include <vector>

UINT ControlEventMessage() {
  // Registering the same text yields the same number in each module, so control and container
  // agree on it.
  static const UINT message = RegisterWindowMessage("Platform Control Event");
  return message;
}

BOOL FireControlEvent(HWND controlWindow, DISPID event, std::initializer_list<Variant> args) {
  const HWND container = GetParent(controlWindow);
  if (!IsWindow(controlWindow) || !IsWindow(container)) return FALSE;
  // DISPPARAMS hold the arguments in reverse order.
  std::vector<VARIANTARG> reversed;
  reversed.reserve(args.size());
  // Arguments a, b, c are stored as c, b, a.
  for (auto it = std::rbegin(args); it != std::rend(args); ++it) reversed.push_back(*it);
  DISPPARAMS params{reversed.empty() ? nullptr : reversed.data(), nullptr, UINT(reversed.size()),
                    0};
  ControlEventData data{event, &params};
  return SendMessage(container, ControlEventMessage(), WPARAM(GetDlgCtrlID(controlWindow)),
                     reinterpret_cast<LPARAM>(&data)) != 0;
}
