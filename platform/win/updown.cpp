// The up-down control: a position within a range, moved by clicks on its
// arrows (or the arrow keys in its buddy), shown in the buddy's text.
#include <algorithm>
#include <cctype>
#include <climits>
#include <string>

#include "platform/win/common_controls.h"
#include "platform/win/locale.h"
#include "platform/win/window_object.h"

using win_detail::LiveWindow;

namespace {

// Keeps a number within a range, changes it on arrow clicks, arrow keys and UDM_ messages, and
// mirrors it in a buddy window's text. UpDownClassMessage is the entry. A click or key goes to
// Arrow, which reads the buddy's text back, asks the parent with UDN_DELTAPOS, stores the new
// position, rewrites the buddy and sends a scroll message. Direct sets go through SetPos, which
// clamps and rewrites the buddy but sends the parent nothing itself. Handlers run in the middle of
// a step may destroy the control, so Arrow checks it again before going on.
struct UpDownState : ControlState {
  int lower = 100;  // Windows' defaults: the up arrow counts down
  int upper = 0;
  int pos = 0;
  HWND buddy = nullptr;
  HWND keyHooked = nullptr;  // the buddy whose arrow keys already reach us
  bool pressed = false;

  // The ends may be stored in either order. With the defaults, lower 100 and upper 0, Min gives 0
  // and Max gives 100; the raw fields are still needed to tell which way an arrow counts.
  int Min() const { return std::min(lower, upper); }
  int Max() const { return std::max(lower, upper); }
  // Takes a long long so that a step past INT_MAX can be tested before it is narrowed.
  bool InRange(long long v) const { return v >= Min() && v <= Max(); }
};

UpDownState& State(HWND w) { return *win_detail::StateOf<UpDownState>(w); }

DWORD StyleOf(HWND w) { return LiveWindow(w)->style; }

// Answers null for a stored buddy that is no longer live, so callers need only test for null.
HWND BuddyOf(HWND w) {
  UpDownState* state = win_detail::ExistingStateOf<UpDownState>(w);
  return state && LiveWindow(state->buddy) ? state->buddy : nullptr;
}

std::string ThousandsSeparator() {
  std::string separator;
  GetLocaleInfo(GetUserDefaultLCID(), LOCALE_STHOUSAND, &separator, 8);
  return separator;
}

std::string FormatPosition(int value, bool grouped) {
  // Widened before negating, since the magnitude of INT_MIN does not fit an int.
  std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
  if (grouped) {
    const std::string separator = ThousandsSeparator();
    // Works from the right, so an insertion does not shift the places still to come: with a comma,
    // 1234567 becomes 1234,567 and then 1,234,567.
    for (size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, separator);
  }
  return value < 0 ? "-" + digits : digits;
}

// A decimal number, blanks around it and thousands separators allowed.
bool ParsePosition(std::string text, long long* out) {
  const std::string separator = ThousandsSeparator();
  // An empty separator is found at position 0 every time and erasing it removes nothing, so the
  // loop would not end.
  if (!separator.empty()) {
    for (size_t at; (at = text.find(separator)) != std::string::npos;)
      text.erase(at, separator.size());
  }
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (negative) ++i;
  long long value = 0;
  size_t digits = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, ++digits) {
    value = value * 10 + (text[i] - '0');
    // Checked at each digit, so a long run of digits is refused before the long long can overflow.
    if (value > INT_MAX) return false;
  }
  while (i < text.size() && text[i] == ' ') ++i;
  // Refuses blank text, a lone minus and anything left over, such as the "a" in "12a".
  if (digits == 0 || i != text.size()) return false;
  *out = negative ? -value : value;
  return true;
}

// Takes the position from the buddy's text when it is a number in the
// range; false when it is not.
bool ReadBuddy(HWND w) {
  HWND buddy = BuddyOf(w);
  // With no buddy text to read, the stored position stands and counts as valid.
  if (!buddy || !(StyleOf(w) & UDS_SETBUDDYINT)) return true;
  long long value = 0;
  // The range test comes before the narrowing to int, and a refused text leaves the stored
  // position as it was.
  if (!ParsePosition(GetWindowText(buddy), &value) || !State(w).InRange(value)) return false;
  State(w).pos = static_cast<int>(value);
  return true;
}

void WriteBuddy(HWND w) {
  HWND buddy = BuddyOf(w);
  if (!buddy || !(StyleOf(w) & UDS_SETBUDDYINT)) return;
  const std::string text = FormatPosition(State(w).pos, !(StyleOf(w) & UDS_NOTHOUSANDS));
  SetWindowText(buddy, text.c_str());
}

LRESULT SetPos(HWND w, long long pos) {
  UpDownState& state = State(w);
  const int previous = state.pos;
  // In a range of 0 to 100, a request for 150 stores 100.
  state.pos = static_cast<int>(std::clamp<long long>(pos, state.Min(), state.Max()));
  WriteBuddy(w);
  return previous;
}

void NotifyScroll(HWND w, WORD request) {
  HWND parent = GetParent(w);
  if (!parent) return;
  const UINT msg = (StyleOf(w) & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
  // The position travels in 16 bits: 70000 arrives as 4464. A handler that needs more can ask with
  // UDM_GETPOS32.
  SendMessage(parent, msg, MAKEWPARAM(request, static_cast<WORD>(State(w).pos)),
              reinterpret_cast<LPARAM>(w));
}

// One step of an arrow: the up arrow (`up`) moves towards the upper end.
void Arrow(HWND w, bool up) {
  // The answer is not needed: when the text is no usable number, the step starts from the last
  // stored position.
  ReadBuddy(w);
  UpDownState& state = State(w);
  int delta = up ? 1 : -1;
  // With lower 100 and upper 0 the up arrow steps by -1, towards 0.
  if (state.lower > state.upper) delta = -delta;
  const UINT id = static_cast<UINT>(GetDlgCtrlID(w));
  NMUPDOWN change{NMHDR{w, id, UDN_DELTAPOS}, state.pos, delta};
  HWND parent = GetParent(w);
  // The parent may refuse the step with a nonzero answer, or change iDelta in the structure, which
  // is read back below.
  if (parent && SendMessage(parent, WM_NOTIFY, id, reinterpret_cast<LPARAM>(&change))) return;
  if (!LiveWindow(w)) return;
  // Fetched again because the parent's handler may have changed the range or the position.
  UpDownState& now = State(w);
  long long next = static_cast<long long>(now.pos) + change.iDelta;
  if (!now.InRange(next)) {
    const bool wrap = (StyleOf(w) & UDS_WRAP) != 0;
    const bool pastMax = next > now.Max();
    // In a range of 0 to 100, a step to 101 gives 0 with UDS_WRAP and 100 without; a step to -1
    // gives 100 with it and 0 without.
    next = pastMax == wrap ? now.Min() : now.Max();
  }
  // At an end without wrapping nothing moves, so neither the buddy nor the parent hears of it.
  if (next == now.pos) return;
  now.pos = static_cast<int>(next);
  WriteBuddy(w);
  if (LiveWindow(w)) NotifyScroll(w, SB_THUMBPOSITION);
}

// The buddy's arrow keys work the arrows while it is this control's buddy.
void HookArrowKeys(HWND w, HWND buddy) {
  // The old procedure has to be taken out first so that the new one can capture it. SetWindowProc
  // hands out DefWindowProc when there was none, so for a live buddy `former` can be called.
  WNDPROC former = SetWindowProc(buddy, {});
  SetWindowProc(buddy, [w, former](HWND h, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
    const bool arrow = wp == VK_UP || wp == VK_DOWN;
    // Tested at each key, because the hook stays in the buddy after the control has taken another
    // one; the keys then go on to `former`.
    if (arrow && (msg == WM_KEYDOWN || msg == WM_KEYUP) && BuddyOf(w) == h &&
        (StyleOf(w) & UDS_ARROWKEYS)) {
      if (msg == WM_KEYDOWN) {
        Arrow(w, wp == VK_UP);
      } else if (LiveWindow(w)) {
        NotifyScroll(w, SB_ENDSCROLL);
      }
      return 0;
    }
    return former(h, msg, wp, lp);
  });
}

// Sits at the buddy's right (or left) edge, taking that much of its width.
void AlignWithBuddy(HWND w, HWND buddy) {
  const DWORD style = StyleOf(w);
  if (!(style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT))) return;
  RECT own{}, other{};
  GetWindowRect(w, &own);
  GetWindowRect(buddy, &other);
  // Capped at the buddy's width, so what is left for the buddy is not negative.
  const LONG width = std::min(own.right - own.left, other.right - other.left);
  const LONG height = other.bottom - other.top;
  const LONG buddyWidth = other.right - other.left - width;
  if (style & UDS_ALIGNRIGHT) {
    // A buddy from 10 to 110 and a control 20 wide end up at 10 to 90 and 90 to 110.
    MoveWindow(buddy, other.left, other.top, buddyWidth, height, TRUE);
    MoveWindow(w, other.left + buddyWidth, other.top, width, height, TRUE);
  } else {
    MoveWindow(buddy, other.left + width, other.top, buddyWidth, height, TRUE);
    MoveWindow(w, other.left, other.top, width, height, TRUE);
  }
}

LRESULT SetBuddy(HWND w, HWND buddy) {
  HWND previous = BuddyOf(w);
  State(w).buddy = LiveWindow(buddy) ? buddy : nullptr;
  if (!LiveWindow(buddy)) return reinterpret_cast<LRESULT>(previous);
  // Naming the same buddy again must not stack a second hook on the first.
  if ((StyleOf(w) & UDS_ARROWKEYS) && State(w).keyHooked != buddy) {
    State(w).keyHooked = buddy;
    HookArrowKeys(w, buddy);
  }
  AlignWithBuddy(w, buddy);
  return reinterpret_cast<LRESULT>(previous);
}

// The window created just before the control, among its siblings.
HWND PreviousSibling(HWND w) {
  WindowObject* parent = LiveWindow(GetParent(w));
  if (!parent) return nullptr;
  const auto& siblings = parent->children;
  // During WM_CREATE the control is already in its parent's list, because CreateWindowEx adds it
  // before sending the message.
  const auto at = std::find(siblings.begin(), siblings.end(), w);
  return at == siblings.begin() || at == siblings.end() ? nullptr : *(at - 1);
}

bool PointIsOnUpArrow(HWND w, LPARAM lp) {
  RECT client{};
  GetClientRect(w, &client);
  // Read as signed 16-bit values, so a point left of or above the control stays negative.
  const auto x = static_cast<SHORT>(LOWORD(static_cast<uintptr_t>(lp)));
  const auto y = static_cast<SHORT>(HIWORD(static_cast<uintptr_t>(lp)));
  // Vertical: the upper half; horizontal: the right half (towards the end).
  if (StyleOf(w) & UDS_HORZ) return x >= client.right / 2;
  return y < client.bottom / 2;
}

}  // namespace

LRESULT win_detail::UpDownClassMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp, bool* handled) {
  *handled = true;
  switch (msg) {
    case WM_CREATE:
      if (StyleOf(w) & UDS_AUTOBUDDY) SetBuddy(w, PreviousSibling(w));
      return 0;
    case WM_LBUTTONDOWN:
      State(w).pressed = true;
      Arrow(w, PointIsOnUpArrow(w, lp));
      return 0;
    case WM_LBUTTONUP:
      // A release with no press before it ends no scroll.
      if (State(w).pressed) {
        State(w).pressed = false;
        NotifyScroll(w, SB_ENDSCROLL);
      }
      return 0;
    case WM_KEYDOWN:
      if ((wp == VK_UP || wp == VK_DOWN) && (StyleOf(w) & UDS_ARROWKEYS)) Arrow(w, wp == VK_UP);
      return 0;
    case UDM_SETRANGE:
      // The low word holds the upper end and the high word the lower, both signed.
      State(w).upper = static_cast<SHORT>(LOWORD(static_cast<uintptr_t>(lp)));
      State(w).lower = static_cast<SHORT>(HIWORD(static_cast<uintptr_t>(lp)));
      return 0;
    case UDM_GETRANGE:
      return MAKELRESULT(static_cast<WORD>(State(w).upper), static_cast<WORD>(State(w).lower));
    case UDM_SETRANGE32:
      State(w).lower = static_cast<int>(wp);
      State(w).upper = static_cast<int>(lp);
      return 0;
    case UDM_GETRANGE32:
      if (auto* lower = reinterpret_cast<int*>(wp)) *lower = State(w).lower;
      if (auto* upper = reinterpret_cast<int*>(lp)) *upper = State(w).upper;
      return 0;
    case UDM_SETPOS:
      return SetPos(w, static_cast<SHORT>(LOWORD(static_cast<uintptr_t>(lp))));
    case UDM_SETPOS32:
      return SetPos(w, static_cast<int>(lp));
    case UDM_GETPOS: {
      // Must run before the position is read, since it may update it; on failure the reply carries
      // the last good position and a 1 in the high word.
      const bool valid = ReadBuddy(w);
      return MAKELRESULT(static_cast<WORD>(State(w).pos), valid ? 0 : 1);
    }
    case UDM_GETPOS32: {
      const bool valid = ReadBuddy(w);
      if (auto* error = reinterpret_cast<BOOL*>(lp)) *error = valid ? FALSE : TRUE;
      return State(w).pos;
    }
    case UDM_SETBASE:
      // Only decimal is supported: 10 is answered with the former base, also 10, and other bases
      // with 0.
      return wp == 10 ? 10 : 0;
    case UDM_GETBASE:
      return 10;
    case UDM_SETBUDDY:
      return SetBuddy(w, reinterpret_cast<HWND>(wp));
    case UDM_GETBUDDY:
      return reinterpret_cast<LRESULT>(BuddyOf(w));
    default:
      *handled = false;
      return 0;
  }
}
