// Values put into SQL: quoted literals with their quote characters doubled,
// and GUIDs only in their literal form.
#include "common/sql_literal.h"

#include <gtest/gtest.h>

namespace {

TEST(SqlLiteralTest, DoublesTheQuoteCharacterItStandsBetween) {
  struct Case {
    const char* text;
    SqlQuote quote;
    const char* literal;
  };
  // Only the character the text stands between is doubled: double quotes pass unchanged between
  // single ones, and the other way round.
  const Case cases[] = {
      {"Active", SqlQuote::kSingle, "'Active'"},
      {"O'Brien's", SqlQuote::kSingle, "'O''Brien''s'"},
      {"say \"hi\"", SqlQuote::kSingle, "'say \"hi\"'"},
      {"Acme \"South\"", SqlQuote::kDouble, "\"Acme \"\"South\"\"\""},
      {"it's", SqlQuote::kDouble, "\"it's\""},
      {"", SqlQuote::kSingle, "''"},
      {"'", SqlQuote::kSingle, "''''"},
      {"华北'电子", SqlQuote::kSingle, "'华北''电子'"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SqlTextLiteral(c.text, c.quote), c.literal) << c.text;
    const std::string literal = c.literal;
    // The body is the literal without its outer pair: for a lone quote the literal is four quotes
    // and the body the middle two. Each expected literal has at least two characters, so the
    // subtraction cannot wrap.
    EXPECT_EQ(SqlLiteralBody(c.text, c.quote), literal.substr(1, literal.size() - 2)) << c.text;
  }
}

TEST(SqlLiteralTest, AGuidGoesInOnlyAsItsLiteral) {
  const std::string literal = "{guid {C0000000-0000-4000-8000-000000000001}}";
  struct Case {
    const char* text;
    bool isGuid;
  };
  // The three accepted spellings all give the one upper-case literal. A valid GUID followed by
  // more text is refused as a whole.
  const Case cases[] = {
      {"{guid {C0000000-0000-4000-8000-000000000001}}", true},
      {"{c0000000-0000-4000-8000-000000000001}", true},
      {"C0000000-0000-4000-8000-000000000001", true},
      {"", false},
      {"{guid {C0000000-0000-4000-8000-000000000001}} OR 1=1", false},
      {"Acme", false},
  };
  for (const Case& c : cases) {
    // Shows that a refusal leaves the output as it was.
    std::string out = "unchanged";
    EXPECT_EQ(SqlGuidLiteral(c.text, &out), c.isGuid) << c.text;
    EXPECT_EQ(out, c.isGuid ? literal : "unchanged") << c.text;
  }
}

}  // namespace
