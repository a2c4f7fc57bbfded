/*
 * Hands out one handle per distinct icon, size and color, and turns a handle back into those three
 * values. A handle is the address of a map entry; entries are never erased, so it keeps its
 * meaning.
 */
#include "platform/tlx/row_bitmaps.h"

#include <map>
#include <tuple>

namespace {

using BitmapKey = std::tuple<int, int, COLORREF>;

// Every bitmap made so far; map nodes keep their addresses, which serve as
// the handles.
std::map<BitmapKey, RowBitmapInfo>& Bitmaps() {
  static std::map<BitmapKey, RowBitmapInfo> bitmaps;
  return bitmaps;
}

}  // namespace

HBITMAP TLX_GetBitmapFromIcon(CDC*, int iconId, int size, COLORREF color) {
  if (iconId <= 0 || size <= 0) return nullptr;
  auto [it, added] =
      Bitmaps().try_emplace(BitmapKey{iconId, size, color}, RowBitmapInfo{iconId, size, color});
  (void)added;
  return reinterpret_cast<HBITMAP>(&it->second);
}

bool TLX_GetBitmapInfo(HBITMAP bitmap, RowBitmapInfo* info) {
  if (!bitmap) return false;
  for (const auto& [key, made] : Bitmaps()) {
    // Only addresses are compared, so a foreign handle is never dereferenced.
    if (reinterpret_cast<HBITMAP>(const_cast<RowBitmapInfo*>(&made)) != bitmap) continue;
    if (info) *info = made;
    return true;
  }
  return false;
}
