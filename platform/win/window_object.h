// The window object behind an HWND, shared by the files of the window layer
// (not part of the layer's public interface).
#pragma once
#include <string>
#include <vector>

#include "platform/win/window.h"

// The built-in window classes; every other class name is a plain window.
enum class WindowKind { kPlain, kEdit, kStatic, kButton };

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
};

namespace win_detail {

// The window when `w` is a live handle, else null.
WindowObject* LiveWindow(HWND w);

// Called while a window is freed: its timers and posted messages go with it.
void KillWindowTimers(HWND w);
void DropPostedMessages(HWND w);

}  // namespace win_detail
