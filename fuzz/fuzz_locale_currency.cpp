// Reads arbitrary text as a currency amount in one of the known locales (the
// first byte chooses it): the reader must never crash; an amount it reads
// writes as plain text and reads back the same, and the locale's own
// currency text of it reads back within half a cent. The next eight bytes,
// as a number of cents, are written the locale's way and must read back as
// exactly that amount.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/com/variant.h"
#include "platform/tlx/locale_parse.h"
#include "platform/win/locale.h"

namespace {

constexpr LCID kLocales[] = {LCID_ZH_CN, LCID_EN_US, LCID_DE_DE};

// The locale's currency text of an amount; false when it cannot be written.
bool Written(CY amount, std::string* text) {
  const std::string plain = CurrencyToPlainText(amount);
  return GetCurrencyFormat(LOCALE_USER_DEFAULT_ID, 0, plain.c_str(), nullptr, text, 256) > 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  if (!SetUserDefaultLocale(kLocales[data[0] % 3])) std::abort();
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

  CY amount{};
  if (ParseLocaleCurrency(text, &amount)) {
    CY plain{};
    if (!CurrencyFromPlainText(CurrencyToPlainText(amount), &plain) || plain.int64 != amount.int64)
      std::abort();
    std::string written;
    CY back{};
    if (!Written(amount, &written) || !ParseLocaleCurrency(written, &back)) std::abort();
    const int64_t difference = back.int64 - amount.int64;
    if (difference > 50 || difference < -50) std::abort();
  }

  if (size >= 9) {
    int64_t cents = 0;
    std::memcpy(&cents, data + 1, sizeof cents);
    cents %= INT64_MAX / 100;  // every amount of whole cents a CY holds
    CY exact{};
    exact.int64 = cents * 100;
    std::string written;
    CY back{};
    if (!Written(exact, &written) || !ParseLocaleCurrency(written, &back) ||
        back.int64 != exact.int64)
      std::abort();
  }
  return 0;
}
