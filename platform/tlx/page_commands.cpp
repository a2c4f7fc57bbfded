/*
 * Sends the registered "OV Command" message to the active window or up a chain of parents. The
 * functions share one message number, registered on first use, and both chain notifications use
 * the same walk.
 */
#include "platform/tlx/page_commands.h"

namespace {

constexpr int kParentChainAncestors = 4;
constexpr int kActiveChainAncestors = 5;

UINT CommandMessage() {
  static const UINT id = RegisterWindowMessage("OV Command");
  return id;
}

// The window and then its ancestors, at most `ancestors` of them.
void SendUpChain(HWND window, WPARAM command, int ancestors) {
  SendMessage(window, CommandMessage(), command, 0);
  HWND w = window;
  for (int i = 0; i < ancestors; ++i) {
    // For a popup, GetParent gives the owner, so the walk can pass from a dialog to the window
    // that owns it.
    w = GetParent(w);
    if (!w || !IsWindow(w)) return;
    SendMessage(w, CommandMessage(), command, 0);
  }
}

}  // namespace

void SendPageDataAddress(HWND /*page*/, LPARAM address) {
  HWND active = GetActiveWindow();
  if (!active || !IsWindow(active)) return;
  SendMessage(active, CommandMessage(), kCommandPageDataAddress, address);
}

void NotifyParentChain(HWND window) {
  if (!window || !IsWindow(window) || !GetParent(window)) return;
  SendUpChain(window, kCommandRecordWritten, kParentChainAncestors);
}

void NotifyContactChanged() {
  HWND active = GetActiveWindow();
  if (!active || !IsWindow(active)) return;
  SendUpChain(active, kCommandContactChanged, kActiveChainAncestors);
}
