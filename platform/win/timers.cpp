// Window timers on a clock that moves only when told.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/win/message_loop.h"
#include "platform/win/window_object.h"

using win_detail::LiveWindow;

namespace {

struct Timer {
  HWND window;
  UINT_PTR id;
  DWORD interval;
  uint64_t due;
  uint64_t order;  // when it was set: ties fire in this order
};

struct TimerState {
  uint64_t now = 0;
  uint64_t nextOrder = 0;
  std::vector<Timer> timers;
};

TimerState& State() {
  static TimerState state;
  return state;
}

// As on Windows, shorter intervals are raised to 10 ms; this also keeps a
// repeating timer from firing without end within one advance.
constexpr DWORD kMinimumInterval = 10;
constexpr DWORD kMaximumInterval = 0x7FFFFFFF;

Timer* FindTimer(HWND w, UINT_PTR id) {
  for (Timer& t : State().timers) {
    if (t.window == w && t.id == id) return &t;
  }
  return nullptr;
}

// The timer that falls due first, no later than `limit`.
Timer* NextDue(uint64_t limit) {
  Timer* next = nullptr;
  for (Timer& t : State().timers) {
    if (t.due > limit) continue;
    if (!next || t.due < next->due || (t.due == next->due && t.order < next->order)) next = &t;
  }
  return next;
}

}  // namespace

void win_detail::KillWindowTimers(HWND w) {
  std::erase_if(State().timers, [w](const Timer& t) { return t.window == w; });
}

UINT_PTR SetTimer(HWND w, UINT_PTR id, UINT elapseMs, void* unused) {
  (void)unused;
  if (!LiveWindow(w)) return 0;
  TimerState& state = State();
  const DWORD interval = std::clamp<DWORD>(elapseMs, kMinimumInterval, kMaximumInterval);
  Timer* timer = FindTimer(w, id);
  if (!timer) {
    state.timers.push_back(Timer{w, id, interval, 0, 0});
    timer = &state.timers.back();
  }
  timer->interval = interval;
  timer->due = state.now + interval;
  timer->order = state.nextOrder++;
  // Success must read as nonzero even for the timer id 0.
  return id ? id : 1;
}

BOOL KillTimer(HWND w, UINT_PTR id) {
  auto& timers = State().timers;
  const size_t before = timers.size();
  std::erase_if(timers, [&](const Timer& t) { return t.window == w && t.id == id; });
  return timers.size() != before ? TRUE : FALSE;
}

size_t ActiveTimerCount() { return State().timers.size(); }

size_t WindowTimerCount(HWND w) {
  return size_t(std::count_if(State().timers.begin(), State().timers.end(),
                              [w](const Timer& t) { return t.window == w; }));
}

DWORD GetTickCount() { return static_cast<DWORD>(State().now); }

void AdvanceClock(DWORD ms) {
  TimerState& state = State();
  const uint64_t end = state.now + ms;
  // One timer at a time: a handler may set or kill timers, which changes
  // what falls due next.
  while (Timer* timer = NextDue(end)) {
    // A timer that fell due while the clock elapsed fires late, never back
    // in time.
    state.now = std::max(state.now, timer->due);
    timer->due = state.now + timer->interval;
    const HWND w = timer->window;
    const UINT_PTR id = timer->id;
    SendMessage(w, WM_TIMER, id, 0);
  }
  // A handler may have let the clock elapse beyond the end.
  state.now = std::max(state.now, end);
}

void ElapseClock(DWORD ms) { State().now += ms; }

void ResetClock() {
  TimerState& state = State();
  state.now = 0;
  state.nextOrder = 0;
  state.timers.clear();
}
