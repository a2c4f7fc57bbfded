/*
 * Builds SQL literals, either by doubling the chosen quote character or by parsing a GUID and
 * writing it out anew.
 */
#include "common/sql_literal.h"

#include "platform/com/guid.h"

std::string SqlLiteralBody(std::string_view text, SqlQuote quote) {
  const char q = static_cast<char>(quote);
  std::string body;
  body.reserve(text.size());
  for (char c : text) {
    body += c;
    // With single quotes, O'Neil becomes O''Neil, while a double quote passes through once.
    if (c == q) body += q;
  }
  return body;
}

std::string SqlTextLiteral(std::string_view text, SqlQuote quote) {
  const char q = static_cast<char>(quote);
  return q + SqlLiteralBody(text, quote) + q;
}

bool SqlGuidLiteral(std::string_view text, std::string* literal) {
  GUID guid{};
  if (!GuidFromText(text, &guid)) return false;
  *literal = GuidToJetLiteral(guid);
  return true;
}
