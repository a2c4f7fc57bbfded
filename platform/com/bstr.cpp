// The BSTR allocator: a 4-byte byte count before the text and a terminating
// null after it. A live count lets tests find leaks.
#include "platform/com/bstr.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {

constexpr size_t kPrefix = sizeof(UINT);

std::atomic<long>& LiveCount() {
  static std::atomic<long> count{0};
  return count;
}

char* BlockOf(BSTR s) { return s - kPrefix; }

}  // namespace

BSTR SysAllocStringLen(const char* text, UINT bytes) {
  char* block = static_cast<char*>(std::malloc(kPrefix + size_t(bytes) + 1));
  if (!block) return nullptr;
  std::memcpy(block, &bytes, kPrefix);
  BSTR s = block + kPrefix;
  if (text)
    std::memcpy(s, text, bytes);
  else
    std::memset(s, 0, bytes);
  s[bytes] = '\0';
  ++LiveCount();
  return s;
}

BSTR SysAllocString(const char* text) {
  if (!text) return nullptr;
  return SysAllocStringLen(text, UINT(std::strlen(text)));
}

BSTR SysAllocStdString(std::string_view text) {
  return SysAllocStringLen(text.data(), UINT(text.size()));
}

BOOL SysReAllocString(BSTR* target, const char* text) {
  if (!target) return FALSE;
  BSTR fresh = nullptr;
  if (text) {
    fresh = SysAllocString(text);
    if (!fresh) return FALSE;
  }
  // The old text may be the source; free it only after copying.
  SysFreeString(*target);
  *target = fresh;
  return TRUE;
}

void SysFreeString(BSTR text) {
  if (!text) return;
  --LiveCount();
  std::free(BlockOf(text));
}

UINT SysStringLen(BSTR text) {
  if (!text) return 0;
  UINT n;
  std::memcpy(&n, BlockOf(text), kPrefix);
  return n;
}

long SysLiveStringCount() { return LiveCount().load(); }

size_t TextLength(std::string_view utf8) {
  // Every byte that is not a continuation byte (10xxxxxx) starts a character.
  size_t n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

BstrBuilder::BstrBuilder() : buffer_(kPrefix, '\0') {}

void BstrBuilder::Clear() { buffer_.resize(kPrefix); }

std::string_view BstrBuilder::View() const { return std::string_view(buffer_).substr(kPrefix); }

BSTR BstrBuilder::Lend() {
  const UINT bytes = UINT(buffer_.size() - kPrefix);
  std::memcpy(buffer_.data(), &bytes, kPrefix);
  // A std::string keeps a null after its text: the BSTR's terminator.
  return buffer_.data() + kPrefix;
}
