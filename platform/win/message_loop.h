// The thread's message queue, window timers on a clock that moves only when
// told (by a test, or by the host in real time or by script), and the
// keyboard queue that a loading peeks at between rows.
#pragma once
#include <functional>

#include "platform/win/window.h"

struct MSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
};

constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;

// Takes (or looks at) the first posted message for `w` (null: any window)
// whose number lies in [first, last] (both 0: any).
PLATFORM_API BOOL PeekMessage(MSG* msg, HWND w, UINT first, UINT last, UINT remove);
// A hook run at the start of every PeekMessage, before the queue is looked
// at: a test (or the host's script) can let the clock move or post keys
// while a loading, which peeks once per row, reads its rows. An empty
// function removes it.
PLATFORM_API void SetPeekMessageHook(std::function<void()> hook);
PLATFORM_API LRESULT DispatchMessage(const MSG* msg);
// Dispatches every posted message, including those posted meanwhile.
PLATFORM_API int PumpPostedMessages();
PLATFORM_API size_t PostedMessageCount();
PLATFORM_API void ClearMessageQueue();

// Queues a key-down (and nothing else) for `w`, or when null for the focus
// window (the active one when none has focus; the thread when neither).
PLATFORM_API void PostKeyDown(HWND w, UINT virtualKey);

// Timers: WM_TIMER with the timer id in wParam goes to the window's procedure
// each time the interval has passed on the clock, until KillTimer. Setting
// an id again restarts it. SetTimer answers the id (0 for a null window).
// Intervals below 10 ms are raised to 10 ms, as on Windows.
PLATFORM_API UINT_PTR SetTimer(HWND w, UINT_PTR id, UINT elapseMs, void* unused);
PLATFORM_API BOOL KillTimer(HWND w, UINT_PTR id);
PLATFORM_API size_t ActiveTimerCount();
// The timers set for `w` and not killed.
PLATFORM_API size_t WindowTimerCount(HWND w);

// The clock, in milliseconds since it started.
PLATFORM_API DWORD GetTickCount();
// Moves the clock forward, firing the timers that fall due, in order of due
// time (ties in the order they were set), each at its own moment.
PLATFORM_API void AdvanceClock(DWORD ms);
// Moves the clock forward without firing timers, as time passes while the
// thread is busy and fetches no messages (a loading that only peeks at the
// keyboard); the timers that fell due meanwhile fire at the next
// AdvanceClock, late.
PLATFORM_API void ElapseClock(DWORD ms);
// Resets the clock to 0 and drops every timer (tests).
PLATFORM_API void ResetClock();
