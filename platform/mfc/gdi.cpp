#include "platform/mfc/gdi.h"

void CDC::FillSolidRect(const RECT& rect, COLORREF color) { fills_.push_back(Fill{rect, color}); }
