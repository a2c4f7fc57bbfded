// The edit control: its text with a selection, typing through WM_CHAR (with
// the limit, ES_NUMBER and the letter-case styles), EM_REPLACESEL, and the
// change notifications.
#include <algorithm>
#include <string>

#include "platform/win/controls.h"
#include "platform/win/modal.h"
#include "platform/win/text_chars.h"
#include "platform/win/window_object.h"

using win_detail::DecodeUtf8;
using win_detail::EncodeUtf8;
using win_detail::LiveWindow;
using win_detail::NotifyParent;

namespace {

struct EditState : ControlState {
  size_t anchor = 0;  // the selection runs from the anchor to the caret
  size_t caret = 0;
  LRESULT limit = kDefaultEditLimit;
  bool modified = false;

  // What is known of the text, so that a keystroke costs what it types and
  // not what the whole text holds: its length in characters and one
  // character position with its byte offset (where the last edit ended).
  // Valid while `indexedBytes` is the text's size; the text is then well
  // formed UTF-8, so characters are found by their lead bytes.
  bool indexed = false;
  size_t indexedBytes = 0;
  size_t length = 0;
  size_t markChar = 0;
  size_t markByte = 0;

  size_t SelectionStart() const { return std::min(anchor, caret); }
  size_t SelectionEnd() const { return std::max(anchor, caret); }
};

EditState& State(HWND w) { return *win_detail::StateOf<EditState>(w); }

bool IsTrailByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Makes the text well formed (a malformed byte becomes U+FFFD, as decoding
// reads it) and learns its length, unless that is known already.
EditState& Indexed(HWND w) {
  WindowObject& self = *LiveWindow(w);
  EditState& state = State(w);
  if (state.indexed && state.indexedBytes == self.text.size()) return state;
  const std::u32string chars = DecodeUtf8(self.text);
  self.text = EncodeUtf8(chars);
  state.indexed = true;
  state.indexedBytes = self.text.size();
  state.length = chars.size();
  state.markChar = state.markByte = 0;
  return state;
}

size_t Length(HWND w) { return Indexed(w).length; }

// The byte offset of character `index` (at most the length), walked from
// the mark, which then stands there.
size_t ByteOffset(HWND w, size_t index) {
  EditState& state = Indexed(w);
  const std::string& text = LiveWindow(w)->text;
  index = std::min(index, state.length);
  if (index < state.markChar / 2) state.markChar = state.markByte = 0;
  size_t byte = state.markByte;
  for (size_t at = state.markChar; at < index; ++at) {
    ++byte;
    while (byte < text.size() && IsTrailByte(text[byte])) ++byte;
  }
  for (size_t at = state.markChar; at > index; --at) {
    --byte;
    while (byte > 0 && IsTrailByte(text[byte])) --byte;
  }
  state.markChar = index;
  state.markByte = byte;
  return byte;
}

void ApplyCase(DWORD style, std::u32string& chars) {
  if (style & ES_UPPERCASE) {
    for (char32_t& c : chars) c = win_detail::ToUpperChar(c);
  } else if (style & ES_LOWERCASE) {
    for (char32_t& c : chars) c = win_detail::ToLowerChar(c);
  }
}

// The edit of a combo box reports its changes to the combo box, which
// passes on only what the user did.
bool InsideComboBox(const WindowObject& w) {
  WindowObject* parent = LiveWindow(w.parent);
  return parent && parent->kind == WindowKind::kComboBox;
}

void NotifyChanged(HWND w) {
  NotifyParent(w, EN_UPDATE);
  NotifyParent(w, EN_CHANGE);
}

// Puts `insert` in place of the selection, cut to what the limit leaves
// (or, when `whole`, not at all unless all of it fits); the caret goes after
// it. Answers whether the text changed; `cut` tells whether the limit cut
// the insertion.
bool ReplaceSelection(HWND w, std::u32string insert, bool whole, bool* cut) {
  WindowObject& self = *LiveWindow(w);
  EditState& state = Indexed(w);
  const size_t start = std::min(state.SelectionStart(), state.length);
  const size_t end = std::min(state.SelectionEnd(), state.length);
  ApplyCase(self.style, insert);
  const size_t kept = state.length - (end - start);
  const size_t limit = static_cast<size_t>(state.limit);
  const size_t room = kept >= limit ? 0 : limit - kept;
  *cut = insert.size() > room;
  if (*cut && whole) return false;
  if (*cut) insert.resize(room);
  if (insert.empty() && start == end) return false;
  // Only the bytes of the selection are replaced: typing at the end appends.
  const size_t from = ByteOffset(w, start);
  const size_t to = ByteOffset(w, end);
  const std::string bytes = EncodeUtf8(insert);
  self.text.replace(from, to - from, bytes);
  state.indexedBytes = self.text.size();
  state.length = kept + insert.size();
  state.markChar = start + insert.size();
  state.markByte = from + bytes.size();
  state.anchor = state.caret = state.markChar;
  state.modified = true;
  return true;
}

// Replaces the selection with the notifications; a keystroke that does not
// fit changes nothing and beeps.
void UserReplace(HWND w, std::u32string insert, bool typed = true) {
  bool cut = false;
  const bool changed = ReplaceSelection(w, std::move(insert), typed, &cut);
  if (cut) {
    NotifyParent(w, EN_MAXTEXT);
    if (typed) MessageBeep(MB_OK);
  }
  if (changed && LiveWindow(w)) NotifyChanged(w);
}

// Deletes the selection, or else the character before (`backwards`) or
// after the caret; a line break goes as a whole.
void UserDelete(HWND w, bool backwards) {
  EditState& state = Indexed(w);
  if (state.anchor == state.caret) {
    const size_t caret = std::min(state.caret, state.length);
    if (backwards ? caret == 0 : caret == state.length) return;
    // Both characters of a line break are single bytes.
    const std::string& text = LiveWindow(w)->text;
    const size_t byte = ByteOffset(w, caret);
    const bool lineBreak = backwards ? byte >= 2 && text.compare(byte - 2, 2, "\r\n") == 0
                                     : text.compare(byte, 2, "\r\n") == 0;
    const size_t width = lineBreak ? 2 : 1;
    state.caret = caret;
    state.anchor = backwards ? caret - width : caret + width;
  }
  UserReplace(w, {});
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

void TypeCharacter(HWND w, char32_t c) {
  WindowObject& self = *LiveWindow(w);
  if (self.style & ES_READONLY) return;
  const bool multiLine = (self.style & ES_MULTILINE) != 0;
  if (c == VK_BACK) {
    UserDelete(w, true);
    return;
  }
  if (c == U'\r') {
    if (multiLine) UserReplace(w, U"\r\n");
    return;
  }
  if (c == U'\t') {
    if (multiLine) UserReplace(w, U"\t");
    return;
  }
  // Other control characters (the clipboard keys among them) type nothing.
  if (c < 0x20 || c == 0x7F || !win_detail::IsValidCharacter(c)) return;
  if ((self.style & ES_NUMBER) && !IsDigit(c)) {
    MessageBeep(MB_OK);
    return;
  }
  UserReplace(w, std::u32string(1, c));
}

void MoveCaret(HWND w, UINT key) {
  EditState& state = State(w);
  const size_t length = Length(w);
  size_t caret = std::min(state.caret, length);
  switch (key) {
    case VK_LEFT:
      caret = state.anchor != state.caret ? state.SelectionStart() : (caret ? caret - 1 : 0);
      break;
    case VK_RIGHT:
      caret = state.anchor != state.caret ? state.SelectionEnd() : std::min(caret + 1, length);
      break;
    case VK_HOME:
      caret = 0;
      break;
    default:  // VK_END
      caret = length;
      break;
  }
  state.anchor = state.caret = std::min(caret, length);
}

LRESULT SetText(HWND w, LPARAM lp) {
  WindowObject& self = *LiveWindow(w);
  std::u32string chars = DecodeUtf8(lp ? reinterpret_cast<const char*>(lp) : "");
  ApplyCase(self.style, chars);
  self.text = EncodeUtf8(chars);
  EditState& state = State(w);
  state.anchor = state.caret = 0;
  state.modified = false;
  state.indexed = true;
  state.indexedBytes = self.text.size();
  state.length = chars.size();
  state.markChar = state.markByte = 0;
  if (!(self.style & ES_MULTILINE) && !InsideComboBox(self)) NotifyChanged(w);
  return TRUE;
}

LRESULT SetSelection(HWND w, WPARAM wp, LPARAM lp) {
  EditState& state = State(w);
  const auto length = static_cast<long long>(Length(w));
  const auto clamp = [length](long long v) {
    return static_cast<size_t>(v < 0 || v > length ? length : v);
  };
  const auto start = static_cast<long long>(static_cast<int>(wp));
  const auto end = static_cast<long long>(static_cast<int>(lp));
  if (start == -1) {
    state.anchor = state.caret = std::min(state.caret, static_cast<size_t>(length));
    return 0;
  }
  state.anchor = clamp(start);
  state.caret = clamp(end);
  return 0;
}

LRESULT GetSelection(HWND w, WPARAM wp, LPARAM lp) {
  const EditState& state = State(w);
  const size_t start = state.SelectionStart();
  const size_t end = state.SelectionEnd();
  if (auto* out = reinterpret_cast<DWORD*>(wp)) *out = static_cast<DWORD>(start);
  if (auto* out = reinterpret_cast<DWORD*>(lp)) *out = static_cast<DWORD>(end);
  const auto word = [](size_t v) { return static_cast<WORD>(v > 0xFFFF ? 0xFFFF : v); };
  return MAKELRESULT(word(start), word(end));
}

LRESULT LineCount(const WindowObject& w) {
  if (!(w.style & ES_MULTILINE)) return 1;
  LRESULT lines = 1;
  for (char c : w.text) lines += c == '\n';
  return lines;
}

}  // namespace

LRESULT win_detail::EditClassMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp, bool* handled) {
  WindowObject& self = *LiveWindow(w);
  *handled = true;
  switch (msg) {
    case WM_SETTEXT:
      return SetText(w, lp);
    case WM_CHAR:
      TypeCharacter(w, static_cast<char32_t>(wp));
      return 0;
    case WM_KEYDOWN:
      if (wp == VK_DELETE) {
        if (!(self.style & ES_READONLY)) UserDelete(w, false);
      } else if (wp == VK_LEFT || wp == VK_RIGHT || wp == VK_HOME || wp == VK_END) {
        MoveCaret(w, static_cast<UINT>(wp));
      }
      return 0;
    case WM_SETFOCUS:
      NotifyParent(w, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      NotifyParent(w, EN_KILLFOCUS);
      return 0;
    case EM_SETSEL:
      return SetSelection(w, wp, lp);
    case EM_GETSEL:
      return GetSelection(w, wp, lp);
    case EM_REPLACESEL: {
      std::u32string insert = DecodeUtf8(lp ? reinterpret_cast<const char*>(lp) : "");
      UserReplace(w, std::move(insert), false);
      return 0;
    }
    case EM_LIMITTEXT:
      State(w).limit = wp == 0 || wp > static_cast<WPARAM>(kNoEditLimit) ? kNoEditLimit
                                                                         : static_cast<LRESULT>(wp);
      return 0;
    case EM_GETLIMITTEXT:
      return State(w).limit;
    case EM_GETMODIFY:
      return State(w).modified ? TRUE : FALSE;
    case EM_SETMODIFY:
      State(w).modified = wp != 0;
      return 0;
    case EM_SETREADONLY:
      if (wp) {
        self.style |= ES_READONLY;
      } else {
        self.style &= ~ES_READONLY;
      }
      return TRUE;
    case EM_GETLINECOUNT:
      return LineCount(self);
    default:
      *handled = false;
      return 0;
  }
}
