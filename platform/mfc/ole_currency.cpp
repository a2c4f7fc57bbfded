#include "platform/mfc/ole_currency.h"

std::string COleCurrency::Format(DWORD flags, LCID /*locale*/) const {
  // The platform has the user's default locale only.
  Variant amount;
  amount.vt = VT_CY;
  amount.cyVal = value_;
  std::string text;
  VariantToText(&amount, USHORT(flags), &text);
  return text;
}
