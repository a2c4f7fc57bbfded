/*
 * Converts text between UTF-8 and code page 936 with iconv, replacing what cannot be converted by
 * "?". Pure ASCII is the same in both and is returned before a converter is opened.
 */
#include "platform/dao/jet_text.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace jet {
namespace {

// One converter per direction and thread: opening iconv costs more than a row.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    // A throw here skips the destructor, so iconv_close never gets the failed descriptor.
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no converter for code page 936");
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  std::string Run(std::string_view in, bool utf8Input) {
    std::string out;
    out.reserve(in.size() * 2 + 4);
    // The converter outlives the call, so state left by an earlier string is cleared first.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    char buf[512];
    while (left > 0) {
      char* dst = buf;
      size_t room = sizeof buf;
      size_t r = iconv(cd_, &src, &left, &dst, &room);
      out.append(buf, static_cast<size_t>(dst - buf));
      if (r != static_cast<size_t>(-1)) continue;
      // The buffer is full; src and left have already moved on, so the next round resumes there.
      if (errno == E2BIG) continue;
      // A character the target lacks, or a broken sequence: one "?" for it.
      out.push_back('?');
      // A four-byte UTF-8 character the code page lacks is skipped whole and gives one "?", not
      // four.
      size_t skip = utf8Input ? Utf8Length(static_cast<unsigned char>(*src)) : 1;
      // Keeps `left` from wrapping below zero when the input ends inside a character.
      if (skip > left) skip = left;
      src += skip;
      left -= skip;
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
  }

 private:
  static size_t Utf8Length(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC2) return 2;
    return 1;
  }
  iconv_t cd_;
};

bool IsAscii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

}  // namespace

std::string ToCodePage936(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  thread_local Converter conv("CP936", "UTF-8");
  return conv.Run(utf8, true);
}

std::string FromCodePage936(std::string_view bytes) {
  if (IsAscii(bytes)) return std::string(bytes);
  thread_local Converter conv("UTF-8", "CP936");
  return conv.Run(bytes, false);
}

}  // namespace jet
