/*
 * Orders UTF-8 texts by their GBK bytes. CompareAnsi settles pure ASCII pairs directly; otherwise
 * both texts pass through AnsiSortKey, whose per-thread converter copies what it cannot convert.
 */
#include "platform/win/ansi_order.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace {

// One converter per thread, opened once.
class Converter {
 public:
  Converter() : handle_(iconv_open("GBK", "UTF-8")) {}
  ~Converter() {
    if (handle_ != reinterpret_cast<iconv_t>(-1)) iconv_close(handle_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  std::string Convert(std::string_view text) {
    std::string out;
    // Without a converter the key is the UTF-8 text itself, so ordering still works, but by UTF-8
    // bytes.
    if (handle_ == reinterpret_cast<iconv_t>(-1)) return std::string(text);
    out.reserve(text.size());
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char buffer[256];
    while (inLeft > 0) {
      char* outPtr = buffer;
      size_t outLeft = sizeof buffer;
      const size_t done = iconv(handle_, &in, &inLeft, &outPtr, &outLeft);
      out.append(buffer, size_t(outPtr - buffer));
      if (done != size_t(-1)) continue;
      // The buffer is full, not the input bad: iconv has advanced the input, so the next round
      // resumes there.
      if (errno == E2BIG) continue;
      // A character GBK has no place for (or a broken sequence): its bytes
      // as they are, then on with the rest.
      size_t length = 1;
      // The lead byte gives the sequence length: 0xE2 means 3 bytes, cut to 2 if only 2 remain. A
      // stray continuation byte counts as 1, so the loop always advances.
      const unsigned char lead = static_cast<unsigned char>(*in);
      if (lead >= 0xF0) length = 4;
      else if (lead >= 0xE0) length = 3;
      else if (lead >= 0xC0) length = 2;
      if (length > inLeft) length = inLeft;
      out.append(in, length);
      in += length;
      inLeft -= length;
      iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
  }

 private:
  iconv_t handle_;
};

bool IsAscii(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

}  // namespace

std::string AnsiSortKey(std::string_view utf8) {
  // ASCII is the same in both.
  if (IsAscii(utf8)) return std::string(utf8);
  // Opened at the thread's first non-ASCII text, as ASCII returns above.
  thread_local Converter converter;
  return converter.Convert(utf8);
}

int CompareAnsi(std::string_view a, std::string_view b) {
  if (IsAscii(a) && IsAscii(b)) return a.compare(b) < 0 ? -1 : a.compare(b) > 0 ? 1 : 0;
  const std::string ka = AnsiSortKey(a);
  const std::string kb = AnsiSortKey(b);
  // std::string compares bytes as unsigned characters.
  const int c = ka.compare(kb);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}
