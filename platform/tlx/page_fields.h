// Field focus and the Tab key on the host's property pages (tlxutob).
#pragma once
#include "platform/win/message_loop.h"

// Moves the focus to the control that a host field number names: number n
// names the control id in entry n of the page's field table (counted from
// 1). A number that names none (0, past the table, a missing control) gives
// the focus to the page's first control in tab order, unless the focus is
// inside the page already. `*focus` receives the control focused (null when
// none). Nothing happens for a page without a window.
PLATFORM_API void TLX_SetField(HWND page, const UINT* fieldTable, int fieldCount, WPARAM field,
                               HWND* focus);

// A Tab key-down on the page's last control (`last`, null: the last control
// in tab order) leaves the page for the host's next page: the page's parent
// receives "OV Tab" with wParam 1 and the page's window as lParam, and the
// answer is TRUE so that the page eats the key. Any other message: FALSE.
// `first` (null: the first in tab order) is where the host's "OV Tab" from
// the page before enters.
PLATFORM_API BOOL TLX_PPageTabKey(HWND page, const MSG* msg, HWND first, HWND last);
