// The notifications of the list control (CQObjList) to its parent, sent as
// WM_NOTIFY with wParam the list's id and lParam one of these structures,
// whose header carries the list's window, its id and the code.
#pragma once
#include "platform/win/window.h"

// The current row changed by a click or a key.
inline constexpr UINT kQListSelChange = static_cast<UINT>(-101);
// A mouse button went down over the list's rows.
inline constexpr UINT kQListMouseButton = static_cast<UINT>(-102);
// A key went down while the list had the focus.
inline constexpr UINT kQListKeyDown = static_cast<UINT>(-103);
// A row was double-clicked.
inline constexpr UINT kQListDoubleClick = static_cast<UINT>(-3);

// kQListSelChange and kQListDoubleClick: the row concerned (the new current row;
// -1 for none).
struct NMQLISTROW {
  NMHDR hdr;
  int row;
};

// kQListMouseButton: the button (1 left, 2 right), the point in the list's
// client coordinates and the row under it (-1 for none).
struct NMQLISTMOUSE {
  NMHDR hdr;
  int button;
  POINT point;
  int row;
};

// kQListKeyDown: the virtual-key code.
struct NMQLISTKEY {
  NMHDR hdr;
  UINT virtualKey;
};
