/*
 * Hands out one heap object per icon id from a static map. The map owns the objects through
 * unique_ptr, so handles stay valid as it grows, and the reverse lookup compares addresses without
 * dereferencing the handle.
 */
#include "platform/tlx/icons.h"

#include <map>
#include <memory>

struct IconObject {
  int id;
};

namespace {

std::map<int, std::unique_ptr<IconObject>>& Icons() {
  static std::map<int, std::unique_ptr<IconObject>> icons;
  return icons;
}

}  // namespace

HICON TLX_GetIcon(int iconId) {
  if (iconId <= 0) return nullptr;
  std::unique_ptr<IconObject>& icon = Icons()[iconId];
  if (!icon) icon = std::make_unique<IconObject>(IconObject{iconId});
  return icon.get();
}

int TLX_GetIconId(HICON icon) {
  for (const auto& [id, object] : Icons())
    if (object.get() == icon) return id;
  return 0;
}
