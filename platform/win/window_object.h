// The window object behind an HWND, shared by the files of the window layer
// (not part of the layer's public interface).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/win/window.h"

// The built-in window classes; every other class name is a plain window.
enum class WindowKind {
  kPlain,
  kEdit,
  kStatic,
  kButton,
  kComboBox,
  kListBox,
  kProgress,
  kUpDown,
};

// What a control class (or a dialog) keeps beyond the common fields; each
// class derives its own and finds it again with win_detail::StateOf.
struct ControlState {
  virtual ~ControlState() = default;
};

struct WindowObject {
  std::string className;
  WindowKind kind = WindowKind::kPlain;
  std::string text;
  DWORD style = 0;
  DWORD exStyle = 0;
  UINT id = 0;
  RECT rect{0, 0, 0, 0};  // in the parent's client coordinates
  HWND parent = nullptr;
  std::vector<HWND> children;  // creation order
  WNDPROC proc;                // empty: the class's own handling only
  void* userData = nullptr;
  HFONT font = nullptr;  // built-in classes keep the font they are given
  int repaints = 0;
  bool needsPaint = false;
  WPARAM checkState = 0;  // BUTTON
  bool destroying = false;
  bool ncActive = false;                // the caption shows active
  std::vector<std::string> nonClient;  // what was drawn on the frame
  std::unique_ptr<ControlState> control;  // class data, made on first use
};

namespace win_detail {

// The window when `w` is a live handle, else null.
WindowObject* LiveWindow(HWND w);

// Called while a window is freed: its timers and posted messages go with it.
void KillWindowTimers(HWND w);
void DropPostedMessages(HWND w);

// The class data of type T of a window, made on first use; null for a dead
// handle. Another type already there is replaced (a class keeps one type).
template <class T>
T* StateOf(HWND w) {
  WindowObject* self = LiveWindow(w);
  if (!self) return nullptr;
  if (auto* state = dynamic_cast<T*>(self->control.get())) return state;
  self->control = std::make_unique<T>();
  return static_cast<T*>(self->control.get());
}

// The class data of type T when the window has it, without making it.
template <class T>
T* ExistingStateOf(HWND w) {
  WindowObject* self = LiveWindow(w);
  return self ? dynamic_cast<T*>(self->control.get()) : nullptr;
}

// The handling of the built-in classes beyond the common messages; each sets
// *handled when it answered the message.
LRESULT EditClassMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp, bool* handled);
LRESULT ButtonClassMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp, bool* handled);
LRESULT StaticClassMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp, bool* handled);
LRESULT ComboBoxClassMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp, bool* handled);
LRESULT ListBoxClassMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp, bool* handled);
LRESULT ProgressClassMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp, bool* handled);
LRESULT UpDownClassMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp, bool* handled);

// Copies `text` into the char buffer `buffer` of `capacity` bytes (the
// terminator included), cut at a character boundary; answers the bytes copied.
LRESULT CopyTextOut(const std::string& text, WPARAM capacity, LPARAM buffer);

// A user's choice in a combo box (opening its list, choosing the item whose
// text matches, closing it) or a list box (a click, or a double click);
// false when no item matches.
bool UserChoosesComboItem(HWND combo, const std::string& text);
bool UserChoosesListItem(HWND list, const std::string& text, bool doubleClick);
// A click on the item at `index` (from 0); false when there is none.
bool UserClicksListItemAt(HWND list, int index);

// Sends WM_COMMAND (MAKEWPARAM(id, code), the control) to the control's parent.
void NotifyParent(HWND control, UINT code);

}  // namespace win_detail
