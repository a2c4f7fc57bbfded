/*
 * Caches the system's button-face colour and marks the data as ready.
 */
#include "platform/tlx/aux_data.h"

void TLX_AUX_DATA::Init() {
  clrBtnFace = GetSysColor(COLOR_BTNFACE);
  initialized_ = true;
}
