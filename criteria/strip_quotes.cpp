/*
 * Trims typed text in place, then takes off one enclosing pair of quotes; blanks inside the quotes
 * stay, since no second trim follows.
 */
#include "criteria/strip_quotes.h"

#include "platform/com/bstr.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

}  // namespace

std::string StripQuotes(std::string& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  text = text.substr(begin, end - begin);
  // A bare pair, '', stays; 'a' becomes a.
  if (TextLength(text) > 2) {
    const char first = text.front();
    if ((first == '\'' || first == '"') && text.back() == first) text = text.substr(1, text.size() - 2);
  }
  return text;
}
