// The thread's queue of posted messages.
#include "platform/win/message_loop.h"

#include "platform/win/dialog.h"

#include <deque>

#include "platform/win/window_object.h"

using win_detail::LiveWindow;

namespace {

std::deque<MSG>& Queue() {
  static std::deque<MSG> queue;
  return queue;
}

std::function<void()>& PeekHook() {
  static std::function<void()> hook;
  return hook;
}

bool InRange(UINT message, UINT first, UINT last) {
  if (first == 0 && last == 0) return true;
  return message >= first && message <= last;
}

}  // namespace

void win_detail::DropPostedMessages(HWND w) {
  auto& queue = Queue();
  std::erase_if(queue, [w](const MSG& m) { return m.hwnd == w; });
}

BOOL PostMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  // A null window posts a message to the thread itself.
  if (w && !LiveWindow(w)) return FALSE;
  Queue().push_back(MSG{w, msg, wp, lp, GetTickCount()});
  return TRUE;
}

void SetPeekMessageHook(std::function<void()> hook) { PeekHook() = std::move(hook); }

BOOL PeekMessage(MSG* msg, HWND w, UINT first, UINT last, UINT remove) {
  if (PeekHook()) {
    // A copy, so that the hook may replace or remove itself.
    const std::function<void()> hook = PeekHook();
    hook();
  }
  auto& queue = Queue();
  for (auto it = queue.begin(); it != queue.end(); ++it) {
    if (w && it->hwnd != w) continue;
    if (!InRange(it->message, first, last)) continue;
    if (msg) *msg = *it;
    if (remove & PM_REMOVE) queue.erase(it);
    return TRUE;
  }
  return FALSE;
}

LRESULT DispatchMessage(const MSG* msg) {
  if (!msg) return 0;
  return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

int PumpPostedMessages() {
  int dispatched = 0;
  MSG msg;
  while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (!PreTranslateModalMessage(&msg)) DispatchMessage(&msg);
    ++dispatched;
  }
  return dispatched;
}

size_t PostedMessageCount() { return Queue().size(); }

void ClearMessageQueue() { Queue().clear(); }

void PostKeyDown(HWND w, UINT virtualKey) {
  // Keys go to the focus window, or to the active one when none has focus.
  HWND target = w ? w : GetFocus();
  if (!target) target = GetActiveWindow();
  if (w && !LiveWindow(w)) return;
  constexpr LPARAM kRepeatCountOne = 1;
  PostMessage(target, WM_KEYDOWN, virtualKey, kRepeatCountOne);
}
