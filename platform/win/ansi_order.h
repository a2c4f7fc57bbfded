// The order of texts as the host's ANSI strings compare: by their bytes in
// the system code page, 936 (GBK), so that Chinese texts come in pinyin
// order. Texts are UTF-8 in memory; a character that code page 936 cannot
// write keeps its UTF-8 bytes.
#pragma once
#include <string>
#include <string_view>

#include "platform/com/types.h"

// The text's bytes in code page 936, for byte-wise comparison.
PLATFORM_API std::string AnsiSortKey(std::string_view utf8);
// Below 0, 0 or above 0 as `a` comes before, with or after `b`.
PLATFORM_API int CompareAnsi(std::string_view a, std::string_view b);
