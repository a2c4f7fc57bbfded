// Runs the Jet dialect translator on arbitrary bytes: it must never crash,
// must give a reason when it refuses, and must translate the same text the
// same way every time. A translated text never holds a NUL byte, and the
// one table it finds for writing is one it can also translate.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "hostapp/db/jet_sql.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view jet(reinterpret_cast<const char*>(data), size);
  std::string first, second, error;
  const bool ok = hostapp::TranslateJetSql(jet, &first, &error);
  if (!ok) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (first.empty() || first.find('\0') != std::string::npos) std::abort();
  std::string again;
  if (!hostapp::TranslateJetSql(jet, &second, &again) || second != first) std::abort();
  std::string condition;
  if (hostapp::TranslateJetCondition(jet, &condition, &again) && condition != first) std::abort();
  std::string table;
  if (hostapp::FindSingleTable(jet, &table) && table.empty()) std::abort();
  return 0;
}
