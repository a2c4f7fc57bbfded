// The list's row bitmaps: a document row shows its icon, a document of kind
// 4 the icon 200 above it.
#include "platform/host/document_kind.h"
#include "platform/tlx/row_bitmaps.h"
#include "zone/zone_ctrl.h"

namespace {

constexpr int kRowBitmapSize = 16;
constexpr LONG kShiftedKind = 4;
constexpr int kShiftedIconOffset = 200;

}  // namespace

HBITMAP ZoneCtrl::GetRowIcon(int iconId, COLORREF color, IUnknown* rowObject) {
  ComPtr<IContactDocument> document = QueryAs<IContactDocument>(rowObject);
  if (!document || iconId <= 0) return nullptr;
  LONG kind = 0;
  if (ComPtr<IDocumentKind> kindOf = QueryAs<IDocumentKind>(document.Get())) kindOf->GetKind(&kind);
  const int icon = kind == kShiftedKind ? iconId + kShiftedIconOffset : iconId;
  return TLX_GetBitmapFromIcon(nullptr, icon, kRowBitmapSize, color);
}
