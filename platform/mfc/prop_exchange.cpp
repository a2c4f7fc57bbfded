/*
 * Moves named property values between variables and a text map, in the one direction fixed when
 * the exchange is built.
 */
#include "platform/mfc/prop_exchange.h"

#include <cerrno>
#include <cstdlib>

// A null store forces loading, so the saving branches can use store_ without checking it.
CPropExchange::CPropExchange(bool loading, PropertyStore* store)
    : loading_(loading || !store), store_(store) {}

bool CPropExchange::ExchangeULong(const char* name, DWORD* value, DWORD defaultValue) {
  if (!name || !value) return false;
  if (!loading_) {
    (*store_)[name] = std::to_string(*value);
    return true;
  }
  *value = defaultValue;
  if (!store_) return true;
  auto found = store_->find(name);
  if (found == store_->end()) return true;
  const std::string& text = found->second;
  char* end = nullptr;
  // strtoul signals overflow only by setting errno and does not clear it, so a stale ERANGE would
  // reject a good number.
  errno = 0;
  // The end pointer exposes trailing text: "12x" stops at the x and is refused.
  const unsigned long parsed = std::strtoul(text.c_str(), &end, 10);
  // An unreadable value keeps the default: the property starts fresh.
  if (text.empty() || *end != '\0' || errno == ERANGE || parsed > 0xFFFFFFFFul) return false;
  *value = DWORD(parsed);
  return true;
}

bool CPropExchange::ExchangeString(const char* name, std::string* value,
                                   const std::string& defaultValue) {
  if (!name || !value) return false;
  if (!loading_) {
    (*store_)[name] = *value;
    return true;
  }
  *value = defaultValue;
  if (!store_) return true;
  auto found = store_->find(name);
  if (found != store_->end()) *value = found->second;
  return true;
}
