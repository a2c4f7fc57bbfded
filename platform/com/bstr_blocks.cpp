#include "platform/com/bstr_blocks.h"

#include <cstring>
#include <stdexcept>

namespace {

constexpr size_t kPrefix = sizeof(UINT);
constexpr size_t kBlockBytes = 64 * 1024;

}  // namespace

BSTR BstrBlocks::Keep(std::string_view text) {
  if (text.size() > UINT(-1) - kPrefix - 1) throw std::length_error("text too long to keep");
  // Each text starts on a four-byte boundary, as its count does in a BSTR.
  const size_t bytes = (kPrefix + text.size() + 1 + 3) & ~size_t(3);
  if (blocks_.empty() || size_ - used_ < bytes) {
    // A text larger than a block gets a block of its own size.
    size_ = bytes > kBlockBytes ? bytes : kBlockBytes;
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(size_));
    used_ = 0;
  }
  char* at = blocks_.back().get() + used_;
  used_ += bytes;
  last_ = bytes;
  const UINT count = UINT(text.size());
  std::memcpy(at, &count, kPrefix);
  std::memcpy(at + kPrefix, text.data(), text.size());
  at[kPrefix + text.size()] = '\0';
  return at + kPrefix;
}


void BstrBlocks::TakeBack(BSTR kept) {
  if (!kept || blocks_.empty() || used_ < last_ ||
      kept != blocks_.back().get() + (used_ - last_) + kPrefix)
    return;
  used_ -= last_;
  last_ = 0;
}
