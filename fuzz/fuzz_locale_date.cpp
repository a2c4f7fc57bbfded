// Reads arbitrary text as a date in one of the known locales (the first byte
// chooses it): the reader must never crash, and a date it reads, written by
// the standard conversion, reads back as the same date. The next bytes make
// a date and time of day between the years 100 and 9999, which written the
// same way must read back exactly.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/com/variant.h"
#include "platform/tlx/locale_parse.h"
#include "platform/win/locale.h"

namespace {

constexpr LCID kLocales[] = {LCID_ZH_CN, LCID_EN_US, LCID_DE_DE};

// Writes the date and reads it back; false when either step fails or the
// date comes back otherwise.
bool ReadsBack(DATE date) {
  std::string text;
  if (!Variant::Date(date).ToString(&text)) return false;
  DATE back = 0;
  return ParseLocaleDate(text, &back) && back == date;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  if (!SetUserDefaultLocale(kLocales[data[0] % 3])) std::abort();
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

  DATE date = 0;
  if (ParseLocaleDate(text, &date) && !ReadsBack(date)) std::abort();

  if (size >= 8) {
    const auto word = [&](size_t i) { return unsigned(data[i]) | unsigned(data[i + 1]) << 8; };
    SYSTEMTIME st{};
    st.wYear = WORD(100 + word(1) % 9900);
    st.wMonth = WORD(1 + data[3] % 12);
    st.wDay = WORD(1 + data[4] % 28);
    st.wHour = WORD(data[5] % 24);
    st.wMinute = WORD(data[6] % 60);
    st.wSecond = WORD(data[7] % 60);
    DATE made = 0;
    if (!SystemTimeToVariantTime(&st, &made) || !ReadsBack(made)) std::abort();
  }
  return 0;
}
