// Static controls: text and frames need nothing beyond the common text
// handling; icon and bitmap statics keep the image handle they are given.
#include "platform/win/controls.h"
#include "platform/win/window_object.h"

namespace {

struct StaticState : ControlState {
  LRESULT icon = 0;
  LRESULT bitmap = 0;
};

LRESULT Swap(LRESULT& slot, LRESULT value) {
  const LRESULT previous = slot;
  slot = value;
  return previous;
}

}  // namespace

LRESULT win_detail::StaticClassMessage(HWND w, UINT msg, WPARAM wp, LPARAM lp, bool* handled) {
  *handled = true;
  switch (msg) {
    case STM_SETICON:
      InvalidateRect(w, nullptr, TRUE);
      return Swap(StateOf<StaticState>(w)->icon, static_cast<LRESULT>(wp));
    case STM_GETICON:
      return StateOf<StaticState>(w)->icon;
    case STM_SETIMAGE:
      InvalidateRect(w, nullptr, TRUE);
      if (wp == IMAGE_ICON) return Swap(StateOf<StaticState>(w)->icon, lp);
      if (wp == IMAGE_BITMAP) return Swap(StateOf<StaticState>(w)->bitmap, lp);
      return 0;
    case STM_GETIMAGE:
      if (wp == IMAGE_ICON) return StateOf<StaticState>(w)->icon;
      if (wp == IMAGE_BITMAP) return StateOf<StaticState>(w)->bitmap;
      return 0;
    default:
      *handled = false;
      return 0;
  }
}
