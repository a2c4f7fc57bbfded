/*
 * Records library names in one static list, made on first use; a linear search before each append
 * keeps names unique and in order.
 */
#include "platform/tlx/resource_links.h"

#include <algorithm>

namespace {

std::vector<std::string>& Linked() {
  static std::vector<std::string> linked;
  return linked;
}

void Link(const char* library) {
  auto& linked = Linked();
  if (std::find(linked.begin(), linked.end(), library) == linked.end()) linked.push_back(library);
}

}  // namespace

void Link_TLXVisual_Resources() { Link("tlxvis"); }

void Link_TLXResSV_Resources() { Link("tlxressv"); }

std::vector<std::string> LinkedResourceLibraries() { return Linked(); }
