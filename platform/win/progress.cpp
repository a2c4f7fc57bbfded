// The progress bar: a position within a range, moved by steps that start
// over from the low end once they pass the high end.
#include <algorithm>

#include "platform/win/common_controls.h"
#include "platform/win/window_object.h"

namespace {

struct ProgressState : ControlState {
  int low = 0;
  int high = 100;
  int pos = 0;
  int step = 10;

  int Clamp(int v) const { return std::clamp(v, std::min(low, high), std::max(low, high)); }
  LRESULT PackedRange() const {
    return MAKELRESULT(static_cast<WORD>(low), static_cast<WORD>(high));
  }
};

ProgressState& State(HWND w) { return *win_detail::StateOf<ProgressState>(w); }

LRESULT SetPos(HWND w, long long pos) {
  ProgressState& state = State(w);
  const int previous = state.pos;
  state.pos = state.Clamp(static_cast<int>(std::clamp<long long>(pos, INT32_MIN, INT32_MAX)));
  if (state.pos != previous) InvalidateRect(w, nullptr, FALSE);
  return previous;
}

LRESULT SetRange(HWND w, int low, int high) {
  ProgressState& state = State(w);
  const LRESULT previous = state.PackedRange();
  state.low = low;
  state.high = high;
  state.pos = state.Clamp(state.pos);
  InvalidateRect(w, nullptr, FALSE);
  return previous;
}

// The overshoot past either end is wrapped into the range, so that a bar
// stepped on and on keeps going round.
LRESULT StepIt(HWND w) {
  ProgressState& state = State(w);
  const int previous = state.pos;
  const long long span = static_cast<long long>(state.high) - state.low;
  if (span <= 0) return previous;
  long long next = static_cast<long long>(state.pos) + state.step;
  if (next > state.high) next = (next - state.low) % span + state.low;
  if (next < state.low) next = (next - state.low) % span + state.high;
  state.pos = static_cast<int>(next);
  InvalidateRect(w, nullptr, FALSE);
  return previous;
}

}  // namespace

LRESULT win_detail::ProgressClassMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp, bool* handled) {
  *handled = true;
  switch (msg) {
    case PBM_SETRANGE:
      // Unsigned 16-bit ends here; PBM_SETRANGE32 takes any.
      return SetRange(w, LOWORD(static_cast<uintptr_t>(lp)), HIWORD(static_cast<uintptr_t>(lp)));
    case PBM_SETRANGE32:
      return SetRange(w, static_cast<int>(wp), static_cast<int>(lp));
    case PBM_GETRANGE: {
      const ProgressState& state = State(w);
      if (auto* range = reinterpret_cast<PBRANGE*>(lp)) *range = PBRANGE{state.low, state.high};
      return wp ? state.low : state.high;
    }
    case PBM_SETPOS:
      return SetPos(w, static_cast<int>(wp));
    case PBM_DELTAPOS:
      return SetPos(w, static_cast<long long>(State(w).pos) + static_cast<int>(wp));
    case PBM_GETPOS:
      return State(w).pos;
    case PBM_SETSTEP: {
      ProgressState& state = State(w);
      const int previous = state.step;
      state.step = static_cast<int>(wp);
      return previous;
    }
    case PBM_STEPIT:
      return StepIt(w);
    default:
      *handled = false;
      return 0;
  }
}
