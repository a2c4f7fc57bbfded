// Reads arbitrary bytes as a list column definition: it must never crash, a
// width it takes is between 0 and the widest, and what it reads is the
// definition cut at its first three bars, so that writing the width back
// in its shortest form reads as the same column.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/tlx/list_column.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view definition(reinterpret_cast<const char*>(data), size);
  ListColumn column;
  const bool ok = ListColumn::Parse(definition, &column);
  if (ok != ListColumn::Parse(definition, nullptr)) std::abort();
  if (!ok) return 0;
  if (column.width < 0 || column.width > ListColumn::kMaxWidth) std::abort();
  if (column.text != definition) std::abort();
  if (column.title.find('|') != std::string::npos || column.flags.find('|') != std::string::npos)
    std::abort();
  const std::string tail = "|" + column.title + "|" + column.flags + "|" + column.field;
  if (definition.size() <= tail.size() ||
      definition.substr(definition.size() - tail.size()) != tail)
    std::abort();
  // Flags are read by place; any place answers a letter or a blank.
  for (int place = -1; place <= int(column.flags.size()) + 1; ++place) {
    const char flag = column.Flag(place);
    if ((place < 1 || place > int(column.flags.size())) && flag != ' ') std::abort();
  }
  if (column.Hidden() && column.width != 0) std::abort();

  ListColumn again;
  if (!ListColumn::Parse(std::to_string(column.width) + tail, &again)) std::abort();
  if (again.width != column.width || again.title != column.title || again.flags != column.flags ||
      again.field != column.field)
    std::abort();
  return 0;
}
