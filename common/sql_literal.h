// Texts put into SQL as literals. Every value that goes into an SQL text
// goes through here: it stands between quote characters and each quote
// character inside it is doubled, so that no value can end its literal
// early and change the statement.
#pragma once
#include <string>
#include <string_view>

enum class SqlQuote : char { kSingle = '\'', kDouble = '"' };

// The text between the quote characters, each of them inside doubled.
std::string SqlTextLiteral(std::string_view text, SqlQuote quote = SqlQuote::kSingle);

// The text with each quote character doubled but without the enclosing
// quotes, for SQL texts that already stand between them ("... = '%s'").
std::string SqlLiteralBody(std::string_view text, SqlQuote quote = SqlQuote::kSingle);

// A GUID as it goes into SQL: the Jet GUID literal ("{guid {...}}") of a
// text in the Jet, braced or bare form. False for a text that is no GUID,
// which then must not go into the statement at all.
bool SqlGuidLiteral(std::string_view text, std::string* literal);
