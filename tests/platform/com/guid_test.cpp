/*
 * Converts GUIDs to text and back, creates random ones, and compares the lenient parser with the
 * strict COM one. GuidFromText takes the bare, the braced and the {guid {...}} form in either
 * letter case, while CLSIDFromString takes the braced form alone. The accepted and rejected tables
 * pin down the grammar, so a change to the parser should come with a row in one of them.
 */
#include "platform/com/guid.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/com/hresult.h"

namespace {

// Its hex letters make case visible: printed text must be upper case, while lower-case input must
// parse to this same value.
constexpr GUID kSample = MakeGuid("AFC00A45-5AAA-11D1-AF96-0000C05D020D");

TEST(GuidText, RegistryAndJetForms) {
  EXPECT_EQ(GuidToString(kSample), "{AFC00A45-5AAA-11D1-AF96-0000C05D020D}");
  EXPECT_EQ(GuidToJetLiteral(kSample), "{guid {AFC00A45-5AAA-11D1-AF96-0000C05D020D}}");
  EXPECT_EQ(GuidToString(GUID_NULL), "{00000000-0000-0000-0000-000000000000}");
  // Small fields keep their leading zeros.
  EXPECT_EQ(GuidToString(MakeGuid("0000000e-0001-00a0-0b00-00000000000f")),
            "{0000000E-0001-00A0-0B00-00000000000F}");
}

TEST(GuidText, ParsesEveryAcceptedForm) {
  const char* accepted[] = {
      "AFC00A45-5AAA-11D1-AF96-0000C05D020D",
      "afc00a45-5aaa-11d1-af96-0000c05d020d",
      "{AFC00A45-5AAA-11D1-AF96-0000C05D020D}",
      "{guid {AFC00A45-5AAA-11D1-AF96-0000C05D020D}}",
      "{guid {afc00a45-5AAA-11d1-AF96-0000c05d020d}}",
  };
  for (const char* text : accepted) {
    GUID g;
    // A fatal check, because g has no defined value to compare when parsing fails.
    ASSERT_TRUE(GuidFromText(text, &g)) << text;
    EXPECT_EQ(g, kSample) << text;
  }
}

TEST(GuidText, RejectsMalformedTexts) {
  const char* rejected[] = {
      "",
      "{}",
      "{guid {}}",
      " {AFC00A45-5AAA-11D1-AF96-0000C05D020D}",
      "{AFC00A45-5AAA-11D1-AF96-0000C05D020D} ",
      "AFC00A45-5AAA-11D1-AF96-0000C05D020",    // one digit short
      "AFC00A45-5AAA-11D1-AF96-0000C05D020DD",  // one digit long
      "AFC00A455AAA-11D1-AF96-0000C05D020D0",   // dash misplaced
      "AFC00A45-5AAA-11D1-AF96_0000C05D020D",   // wrong separator
      "AFC00A4G-5AAA-11D1-AF96-0000C05D020D",   // not hex
      "+FC00A45-5AAA-11D1-AF96-0000C05D020D",   // sign is not a digit
      "{AFC00A45-5AAA-11D1-AF96-0000C05D020D",  // unbalanced brace
      "AFC00A45-5AAA-11D1-AF96-0000C05D020D}",
      "{guid{AFC00A45-5AAA-11D1-AF96-0000C05D020D}}",
      "{GUID {AFC00A45-5AAA-11D1-AF96-0000C05D020D}}",
      "{guid {AFC00A45-5AAA-11D1-AF96-0000C05D020D}",
      "{{AFC00A45-5AAA-11D1-AF96-0000C05D020D}}",
  };
  for (const char* text : rejected) {
    GUID g = kSample;
    EXPECT_FALSE(GuidFromText(text, &g)) << text;
  }
  // Embedded nulls and bytes beyond ASCII are just wrong characters.
  std::string withNull = "AFC00A45-5AAA-11D1-AF96-0000C05D020D";
  // Overwrites the fourth hex digit but keeps the length at 36. A parser that treated the text as
  // a C string would see only "AFC".
  withNull[3] = '\0';
  GUID g;
  EXPECT_FALSE(GuidFromText(withNull, &g));
  // Where char is signed these bytes are negative, which is outside the range that isxdigit and
  // its relatives accept.
  EXPECT_FALSE(GuidFromText("\xff\xfe", &g));
  // The text is well formed, so the null output alone must make the call return false.
  EXPECT_FALSE(GuidFromText(GuidToString(kSample), nullptr));
}

TEST(GuidText, RoundTripsThroughEachForm) {
  // Random values bring varied digits and leading zeros into every field, which a fixed sample
  // would not.
  for (int i = 0; i < 50; ++i) {
    GUID g = NewGuid(), back;
    ASSERT_TRUE(GuidFromText(GuidToString(g), &back));
    EXPECT_EQ(back, g);
    ASSERT_TRUE(GuidFromText(GuidToJetLiteral(g), &back));
    EXPECT_EQ(back, g);
  }
}

TEST(NewGuid, IsRandomVersionFour) {
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    GUID g = NewGuid();
    // The top four bits of Data3 hold the version: 0x4ABC >> 12 is 4.
    EXPECT_EQ(g.Data3 >> 12, 4);
    // The top two bits must be 10, so the byte lies between 0x80 and 0xBF; 0xA7 & 0xC0 is 0x80.
    EXPECT_EQ(g.Data4[0] & 0xC0, 0x80);
    seen.insert(GuidToString(g));
  }
  // The set drops duplicates, so a single repeat would leave 999.
  EXPECT_EQ(seen.size(), 1000u);
}

TEST(ClsidFromString, TakesOnlyTheBracedForm) {
  CLSID c;
  EXPECT_EQ(CLSIDFromString("{AFC00A45-5AAA-11D1-AF96-0000C05D020D}", &c), S_OK);
  EXPECT_EQ(c, kSample);
  // GuidFromText accepts this bare form and the {guid {...}} form below; the COM function must
  // not.
  EXPECT_EQ(CLSIDFromString("AFC00A45-5AAA-11D1-AF96-0000C05D020D", &c), CO_E_CLASSSTRING);
  EXPECT_EQ(CLSIDFromString("{guid {AFC00A45-5AAA-11D1-AF96-0000C05D020D}}", &c), CO_E_CLASSSTRING);
  EXPECT_EQ(CLSIDFromString("{not a guid}", &c), CO_E_CLASSSTRING);
  // Null text counts as a malformed string, but a null output is a pointer error even when the
  // text is good.
  EXPECT_EQ(CLSIDFromString(nullptr, &c), CO_E_CLASSSTRING);
  EXPECT_EQ(CLSIDFromString("{AFC00A45-5AAA-11D1-AF96-0000C05D020D}", nullptr), E_POINTER);
}

}  // namespace
