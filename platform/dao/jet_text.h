// Text as the report files store it: code page 936 bytes.
#pragma once
#include <string>
#include <string_view>

namespace jet {

// UTF-8 to code page 936; a character the code page lacks (or a byte that is
// not UTF-8) becomes "?".
std::string ToCodePage936(std::string_view utf8);
// Code page 936 back to UTF-8, for the writer's own reader.
std::string FromCodePage936(std::string_view bytes);

}  // namespace jet
