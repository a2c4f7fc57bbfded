/*
 * Holds one replaceable function in a static made on first use; each query calls it afresh, so
 * nothing is cached.
 */
#include "platform/tlx/record_update.h"

#include <utility>

namespace {

std::function<int()>& RecUpdateTypeSource() {
  static std::function<int()> source;
  return source;
}

}  // namespace

int TLX_GetRecUpdateType() {
  const std::function<int()>& source = RecUpdateTypeSource();
  return source ? source() : 0;
}

void TLX_SetRecUpdateTypeSource(std::function<int()> source) {
  RecUpdateTypeSource() = std::move(source);
}
