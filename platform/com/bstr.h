// BSTR: a length-prefixed, null-terminated text owned by the COM allocator.
// Texts are UTF-8; SysStringLen counts bytes, TextLength counts characters.
#pragma once
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/com/types.h"
#include "platform/win/short_copy.h"

using BSTR = char*;

PLATFORM_API BSTR SysAllocString(const char* text);  // null text gives null
PLATFORM_API BSTR SysAllocStringLen(const char* text, UINT bytes);
PLATFORM_API BSTR SysAllocStdString(std::string_view text);
PLATFORM_API BOOL SysReAllocString(BSTR* target, const char* text);
PLATFORM_API void SysFreeString(BSTR text);
// Bytes; 0 for null. Read in place from the count before the text: it is
// asked for everywhere a BSTR is read.
inline UINT SysStringLen(BSTR text) {
  if (!text) return 0;
  UINT n;
  std::memcpy(&n, text - sizeof(UINT), sizeof(UINT));
  return n;
}
// Live BSTRs allocated through this allocator (for leak checks in tests).
PLATFORM_API long SysLiveStringCount();

// Number of UTF-8 characters (code points) in a text.
PLATFORM_API size_t TextLength(std::string_view utf8);

// Owns one BSTR.
class Bstr {
 public:
  Bstr() = default;
  Bstr(std::string_view text) : s_(SysAllocStdString(text)) {}
  Bstr(const char* text) : s_(SysAllocString(text)) {}
  Bstr(const Bstr& o) : s_(o.s_ ? SysAllocStringLen(o.s_, SysStringLen(o.s_)) : nullptr) {}
  Bstr(Bstr&& o) noexcept : s_(std::exchange(o.s_, nullptr)) {}
  ~Bstr() { SysFreeString(s_); }
  Bstr& operator=(Bstr o) noexcept {
    std::swap(s_, o.s_);
    return *this;
  }
  static Bstr Adopt(BSTR s) {
    Bstr b;
    b.s_ = s;
    return b;
  }
  BSTR Get() const { return s_; }
  BSTR Detach() { return std::exchange(s_, nullptr); }
  // Frees what is held and gives the address for an out parameter.
  BSTR* Put() {
    SysFreeString(std::exchange(s_, nullptr));
    return &s_;
  }
  BSTR Copy() const { return s_ ? SysAllocStringLen(s_, SysStringLen(s_)) : nullptr; }
  std::string Str() const { return s_ ? std::string(s_, SysStringLen(s_)) : std::string(); }
  bool Empty() const { return SysStringLen(s_) == 0; }

 private:
  BSTR s_ = nullptr;
};

// A text built in place in BSTR form and lent, as a BSTR the builder keeps
// owning, to calls that copy what they keep: one buffer serves text after
// text without an allocation of each. Appends are inline: a list load
// appends every value of every row.
class PLATFORM_API BstrBuilder {
 public:
  BstrBuilder();
  BstrBuilder(const BstrBuilder&) = delete;
  BstrBuilder& operator=(const BstrBuilder&) = delete;

  // Empties the text; the room stays.
  void Clear() { size_ = 0; }
  void Append(std::string_view text) {
    if (text.size() > room_ - size_) Grow(text.size());
    short_copy::CopyBytes(Text() + size_, text);
    size_ += text.size();
  }
  void Append(char c) {
    if (size_ == room_) Grow(1);
    Text()[size_++] = c;
  }
  std::string_view View() const { return std::string_view(block_.get() + kPrefix, size_); }
  size_t Size() const { return size_; }
  // The text as a BSTR, valid until the builder changes or goes. It must
  // never be freed (nor a VARIANT holding it cleared).
  BSTR Lend();

 private:
  static constexpr size_t kPrefix = sizeof(UINT);
  char* Text() { return block_.get() + kPrefix; }
  // Makes room for `more` bytes after the text.
  void Grow(size_t more);

  // The length prefix, the text, and a byte for the terminator past the room.
  std::unique_ptr<char[]> block_;
  size_t size_ = 0;
  size_t room_ = 0;
};

inline std::string BstrToString(BSTR s) { return s ? std::string(s, SysStringLen(s)) : std::string(); }
