/*
 * Checks converting, copying, clearing and wrapping of VARIANTs, together with the exact currency
 * arithmetic underneath. Most conversions are table rows: RunCases converts each source, turns the
 * result into a short text with Describe and compares that, so type and value are checked at once.
 * The fixture puts the Chinese locale in force, on which the expected texts depend, and counts the
 * live strings before and after each test to find leaks. Object lifetimes are followed through
 * reference counts instead.
 */
#include "platform/com/variant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/win/locale.h"
#include "tests/platform/com/com_test_objects.h"

namespace {

// "TYPE:value" of a converted VARIANT, so that one table can hold every case.
std::string Describe(const VARIANT& v) {
  // Room for a prefix and a double in its longest form: 17 digits with sign, point and exponent.
  char buf[64];
  switch (v.vt) {
    case VT_EMPTY:
      return "EMPTY";
    case VT_NULL:
      return "NULL";
    case VT_I2:
      return "I2:" + std::to_string(v.iVal);
    case VT_I4:
      return "I4:" + std::to_string(v.lVal);
    case VT_R8:
      // Seventeen significant digits tell any two doubles apart, so equal text means an equal
      // value.
      std::snprintf(buf, sizeof buf, "R8:%.17g", v.dblVal);
      return buf;
    case VT_DATE:
      std::snprintf(buf, sizeof buf, "DATE:%.17g", v.date);
      return buf;
    case VT_CY:
      // The plain text has a point under every locale, so expected currencies look the same in the
      // German tests.
      return "CY:" + CurrencyToPlainText(v.cyVal);
    case VT_BOOL:
      return "BOOL:" + std::to_string(v.boolVal);
    case VT_BSTR:
      return "BSTR:" + BstrToString(v.bstrVal);
    default:
      // For a type not listed the number alone is shown and the value is not touched.
      return "vt " + std::to_string(v.vt);
  }
}

// Makes currency sources from exact decimal text, so no rounding of a double slips into the test
// data. A bad text is reported with its content, but the table goes on.
CY Cy(const char* text) {
  CY c{};
  EXPECT_TRUE(CurrencyFromPlainText(text, &c)) << text;
  return c;
}

// Every test that uses it must have freed its strings when its body ends; those in local Variants
// are released by then.
class VariantTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The locale is process-wide. Expected texts such as "2024/3/5" and the point as decimal sign
    // rely on this one.
    ASSERT_TRUE(SetUserDefaultLocale(LCID_ZH_CN));
    live_ = SysLiveStringCount();
  }
  void TearDown() override {
    // Puts the locale back for tests that switched to German or English.
    SetUserDefaultLocale(LCID_ZH_CN);
    // Compares with the count from SetUp and not with zero, so strings that were alive before the
    // test do not matter.
    EXPECT_EQ(SysLiveStringCount(), live_) << "a BSTR leaked";
  }
  long live_ = 0;
};

// A conversion with its outcome. flags comes last and has a default because few rows need it;
// expected is empty where a failure is wanted.
struct ConversionCase {
  const char* what;
  Variant source;
  VARTYPE target;
  HRESULT hr;
  const char* expected;  // Describe() of the result when hr succeeds
  USHORT flags = 0;
};

void RunCases(const std::vector<ConversionCase>& cases) {
  for (const ConversionCase& c : cases) {
    VARIANT out;
    // Starts as VT_EMPTY, which is what the failure check below looks for.
    VariantInit(&out);
    HRESULT hr = VariantChangeType(&out, &c.source, c.flags, c.target);
    EXPECT_EQ(hr, c.hr) << c.what;
    // If the outcome is not the wanted one, that has been reported already, and expected would not
    // describe the result.
    if (SUCCEEDED(hr) && SUCCEEDED(c.hr)) {
      EXPECT_EQ(Describe(out), c.expected) << c.what;
    }
    if (FAILED(hr)) {
      EXPECT_EQ(out.vt, VT_EMPTY) << c.what << ": failure must leave dst alone";
    }
    // Frees the string of a conversion to text; without it the leak check in TearDown would fail.
    VariantClear(&out);
  }
}

// Rounding goes to the nearest whole number with ties to the even one, and the range is checked
// afterwards: 32767.4 becomes 32767 and fits a short, 32767.5 becomes 32768 and does not.
TEST_F(VariantTest, NumbersAmongThemselves) {
  // A currency ends at 922337203685477.5807, so 922337203685477.6 is just outside. A DATE ends
  // with the year 9999 at about 2958465, which 3e6 exceeds. NaN is reported as an overflow and not
  // as a type mismatch, for integers and currency alike.
  RunCases({
      {"I4 fits I2", Variant(LONG(-32768)), VT_I2, S_OK, "I2:-32768"},
      {"I4 overflows I2", Variant(LONG(40000)), VT_I2, DISP_E_OVERFLOW, ""},
      {"I2 to I4", Variant(SHORT(-5)), VT_I4, S_OK, "I4:-5"},
      {"R8 half rounds to even (down)", Variant(2.5), VT_I2, S_OK, "I2:2"},
      {"R8 half rounds to even (up)", Variant(3.5), VT_I2, S_OK, "I2:4"},
      {"R8 negative half", Variant(-2.5), VT_I4, S_OK, "I4:-2"},
      {"R8 negative half up", Variant(-3.5), VT_I4, S_OK, "I4:-4"},
      {"R8 below half", Variant(2.49), VT_I4, S_OK, "I4:2"},
      {"R8 above half", Variant(-2.51), VT_I4, S_OK, "I4:-3"},
      {"R8 rounds past I2 range", Variant(32767.5), VT_I2, DISP_E_OVERFLOW, ""},
      {"R8 just inside I2", Variant(32767.4), VT_I2, S_OK, "I2:32767"},
      {"R8 beyond I4", Variant(1e10), VT_I4, DISP_E_OVERFLOW, ""},
      {"NaN is no integer", Variant(std::nan("")), VT_I4, DISP_E_OVERFLOW, ""},
      {"CY half rounds to even", Variant(Cy("2.5")), VT_I4, S_OK, "I4:2"},
      {"CY half rounds up to even", Variant(Cy("3.5")), VT_I2, S_OK, "I2:4"},
      {"CY negative half", Variant(Cy("-2.5")), VT_I4, S_OK, "I4:-2"},
      {"CY fraction", Variant(Cy("1.5001")), VT_I4, S_OK, "I4:2"},
      {"CY overflows I2", Variant(Cy("40000")), VT_I2, DISP_E_OVERFLOW, ""},
      {"CY to R8", Variant(Cy("-1234.5678")), VT_R8, S_OK, "R8:-1234.5678"},
      {"I4 to CY", Variant(LONG(-7)), VT_CY, S_OK, "CY:-7"},
      {"R8 to CY rounds to 4 decimals", Variant(1.23456), VT_CY, S_OK, "CY:1.2346"},
      {"R8 beyond CY", Variant(1e15), VT_CY, DISP_E_OVERFLOW, ""},
      {"R8 just past the CY limit", Variant(922337203685477.6), VT_CY, DISP_E_OVERFLOW, ""},
      {"NaN is no currency", Variant(std::nan("")), VT_CY, DISP_E_OVERFLOW, ""},
      {"R8 to DATE", Variant(45356.5), VT_DATE, S_OK, "DATE:45356.5"},
      {"R8 beyond DATE", Variant(3e6), VT_DATE, DISP_E_OVERFLOW, ""},
      {"DATE to R8", Variant::Date(-1.25), VT_R8, S_OK, "R8:-1.25"},
      {"DATE to I4 rounds", Variant::Date(45356.75), VT_I4, S_OK, "I4:45357"},
  });
}

// VARIANT_TRUE is -1, and that number is what other types and plain text receive; the flag
// VARIANT_ALPHABOOL asks for the word instead. In the other direction the value is tested before
// rounding: 0.1 is true although it would be 0 as an integer, and so is the currency 0.0001, a
// single unit.
TEST_F(VariantTest, BooleansAreMinusOneOrZero) {
  RunCases({
      {"true to I4", Variant::Bool(true), VT_I4, S_OK, "I4:-1"},
      {"false to R8", Variant::Bool(false), VT_R8, S_OK, "R8:0"},
      {"true to CY", Variant::Bool(true), VT_CY, S_OK, "CY:-1"},
      {"any non-zero is true", Variant(LONG(7)), VT_BOOL, S_OK, "BOOL:-1"},
      {"small fraction is true", Variant(0.1), VT_BOOL, S_OK, "BOOL:-1"},
      {"zero is false", Variant(0.0), VT_BOOL, S_OK, "BOOL:0"},
      {"CY non-zero is true", Variant(Cy("0.0001")), VT_BOOL, S_OK, "BOOL:-1"},
      {"true to text", Variant::Bool(true), VT_BSTR, S_OK, "BSTR:-1"},
      {"false to text", Variant::Bool(false), VT_BSTR, S_OK, "BSTR:0"},
      {"true as a word", Variant::Bool(true), VT_BSTR, S_OK, "BSTR:True", VARIANT_ALPHABOOL},
      {"false as a word", Variant::Bool(false), VT_BSTR, S_OK, "BSTR:False", VARIANT_ALPHABOOL},
      {"word True", Variant("True"), VT_BOOL, S_OK, "BOOL:-1"},
      {"word false, any case, blanks", Variant(" fALSe "), VT_BOOL, S_OK, "BOOL:0"},
      {"number text", Variant("2"), VT_BOOL, S_OK, "BOOL:-1"},
      {"zero text", Variant("0"), VT_BOOL, S_OK, "BOOL:0"},
      {"other word", Variant("yes"), VT_BOOL, DISP_E_TYPEMISMATCH, ""},
  });
}

// Doubles are written with up to fifteen significant digits, which hides that 0.1 + 0.2 is really
// 0.30000000000000004. Currencies keep their exact decimals and drop zeros at the end but not
// inside: 1.05 is 10500 units and keeps its middle zero. The most negative currency has no
// positive counterpart in 64 bits, so its sign cannot simply be turned before writing.
TEST_F(VariantTest, NumbersToText) {
  RunCases({
      {"I2", Variant(SHORT(-5)), VT_BSTR, S_OK, "BSTR:-5"},
      {"I4", Variant(LONG(2147483647)), VT_BSTR, S_OK, "BSTR:2147483647"},
      {"R8 with fraction", Variant(1234.5), VT_BSTR, S_OK, "BSTR:1234.5"},
      {"R8 below one", Variant(0.25), VT_BSTR, S_OK, "BSTR:0.25"},
      {"R8 whole", Variant(-3.0), VT_BSTR, S_OK, "BSTR:-3"},
      {"R8 negative zero", Variant(-0.0), VT_BSTR, S_OK, "BSTR:0"},
      {"R8 binary noise is not shown", Variant(0.1 + 0.2), VT_BSTR, S_OK, "BSTR:0.3"},
      {"R8 large", Variant(1e20), VT_BSTR, S_OK, "BSTR:1E+20"},
      {"CY no trailing zeros", Variant(Cy("1234.5000")), VT_BSTR, S_OK, "BSTR:1234.5"},
      {"CY negative fraction", Variant(Cy("-0.25")), VT_BSTR, S_OK, "BSTR:-0.25"},
      {"CY zero", Variant(Cy("0")), VT_BSTR, S_OK, "BSTR:0"},
      {"CY inner zero decimal", Variant(Cy("1.05")), VT_BSTR, S_OK, "BSTR:1.05"},
      {"CY three decimals", Variant(Cy("-7.125")), VT_BSTR, S_OK, "BSTR:-7.125"},
      {"CY one ten-thousandth", Variant(Cy("-0.0001")), VT_BSTR, S_OK, "BSTR:-0.0001"},
      {"CY most negative", Variant(CY{std::numeric_limits<int64_t>::min()}), VT_BSTR, S_OK,
       "BSTR:-922337203685477.5808"},
      {"CY largest", Variant(CY{std::numeric_limits<int64_t>::max()}), VT_BSTR, S_OK,
       "BSTR:922337203685477.5807"},
  });
}

// Text to currency has to be exact: 922337203685477.5807 has nineteen digits, more than a double
// can hold, and must come out unchanged. The fifth decimal decides the rounding: 0.00005 is half a
// unit and ties to 0, 0.00015 is one and a half and ties to 2 units. A double too small to hold
// reads as zero, while one too large is an error.
TEST_F(VariantTest, TextToNumbers) {
  RunCases({
      {"blanks around", Variant(" 42 "), VT_I4, S_OK, "I4:42"},
      {"sign", Variant("-7"), VT_I2, S_OK, "I2:-7"},
      {"plus and fraction", Variant("+3.5"), VT_R8, S_OK, "R8:3.5"},
      {"leading point", Variant(".5"), VT_R8, S_OK, "R8:0.5"},
      {"exponent", Variant("1e3"), VT_R8, S_OK, "R8:1000"},
      {"half to even", Variant("2.5"), VT_I2, S_OK, "I2:2"},
      {"I2 overflow", Variant("99999"), VT_I2, DISP_E_OVERFLOW, ""},
      {"R8 overflow", Variant("1e400"), VT_R8, DISP_E_OVERFLOW, ""},
      {"R8 underflow reads as zero", Variant("1e-400"), VT_R8, S_OK, "R8:0"},
      {"letters", Variant("abc"), VT_I4, DISP_E_TYPEMISMATCH, ""},
      {"empty text", Variant(""), VT_I4, DISP_E_TYPEMISMATCH, ""},
      {"trailing garbage", Variant("12abc"), VT_R8, DISP_E_TYPEMISMATCH, ""},
      {"two points", Variant("1.2.3"), VT_R8, DISP_E_TYPEMISMATCH, ""},
      {"bare sign", Variant("-"), VT_R8, DISP_E_TYPEMISMATCH, ""},
      {"thousands separator", Variant("1,234"), VT_I4, S_OK, "I4:1234"},
      {"CY exact", Variant("1234.5678"), VT_CY, S_OK, "CY:1234.5678"},
      {"CY rounds the fifth decimal", Variant("1234.56789"), VT_CY, S_OK, "CY:1234.5679"},
      {"CY tie to even (down)", Variant("0.00005"), VT_CY, S_OK, "CY:0"},
      {"CY tie to even (up)", Variant("0.00015"), VT_CY, S_OK, "CY:0.0002"},
      {"CY largest", Variant("922337203685477.5807"), VT_CY, S_OK, "CY:922337203685477.5807"},
      {"CY overflow", Variant("922337203685477.5808"), VT_CY, DISP_E_OVERFLOW, ""},
      {"CY not a number", Variant("12 34"), VT_CY, DISP_E_TYPEMISMATCH, ""},
  });
}

TEST_F(VariantTest, DatesFromAndToText) {
  // 2024-03-05 is serial 45356; 14:30 is 0.6041666...
  const double afternoon = 45356 + (14 * 60 + 30) / 1440.0;
  char expected[64];
  // Uses the same format as Describe, since the table compares text. The expected double is
  // computed here because its digits do not end: (14 * 60 + 30) / 1440 is 870 / 1440.
  std::snprintf(expected, sizeof expected, "DATE:%.17g", afternoon);
  char morning[64];  // 2024-03-05 8:05
  std::snprintf(morning, sizeof morning, "DATE:%.17g", 45356 + (8 * 60 + 5) / 1440.0);
  // With two-digit numbers the locale's order applies: "3/5/24" is 24 May 2003, serial 37742 + 23
  // = 37765. A four-digit year at the end is recognised as such, so "3/5/2024" is 5 March. Writing
  // -1.25 takes day -1, 29 December, and counts the quarter forward to 6:00. A serial beyond the
  // calendar gives E_INVALIDARG, not a type mismatch.
  RunCases({
      {"year first with slashes", Variant("2024/3/5"), VT_DATE, S_OK, "DATE:45356"},
      {"year first with dashes and time", Variant("2024-03-05 14:30"), VT_DATE, S_OK, expected},
      {"month first with seconds", Variant(" 3/5/2024 14:30:00 "), VT_DATE, S_OK, expected},
      {"time alone", Variant("12:00"), VT_DATE, S_OK, "DATE:0.5"},
      {"no such day", Variant("2023/2/29"), VT_DATE, DISP_E_TYPEMISMATCH, ""},
      {"leap day", Variant("2024/2/29"), VT_DATE, S_OK, "DATE:45351"},
      {"no such month", Variant("2024/13/1"), VT_DATE, DISP_E_TYPEMISMATCH, ""},
      {"no such hour", Variant("2024/3/5 24:00"), VT_DATE, DISP_E_TYPEMISMATCH, ""},
      {"minutes of one digit", Variant("2024/3/5 8:5"), VT_DATE, S_OK, morning},
      {"mixed separators", Variant("2024/3-5"), VT_DATE, DISP_E_TYPEMISMATCH, ""},
      {"two-digit year in the locale's order", Variant("3/5/24"), VT_DATE, S_OK, "DATE:37765"},
      {"words", Variant("tomorrow"), VT_DATE, DISP_E_TYPEMISMATCH, ""},
      {"date only", Variant::Date(45356), VT_BSTR, S_OK, "BSTR:2024/3/5"},
      {"date and time", Variant::Date(afternoon), VT_BSTR, S_OK, "BSTR:2024/3/5 14:30:00"},
      {"time without date", Variant::Date(0.5), VT_BSTR, S_OK, "BSTR:12:00:00"},
      {"day zero is midnight alone", Variant::Date(0), VT_BSTR, S_OK, "BSTR:0:00:00"},
      {"before day zero", Variant::Date(-1.25), VT_BSTR, S_OK, "BSTR:1899/12/29 6:00:00"},
      {"date beyond the calendar", Variant::Date(1e7), VT_BSTR, E_INVALIDARG, ""},
  });
}

// Empty converts to the zero of the target type or to an empty text. Null is different: it goes to
// VT_NULL alone and is refused by the others, so that an absent value does not turn into 0
// unnoticed. A missing argument is refused likewise.
TEST_F(VariantTest, EmptyNullAndErrorSources) {
  RunCases({
      {"empty to I4", Variant(), VT_I4, S_OK, "I4:0"},
      {"empty to text", Variant(), VT_BSTR, S_OK, "BSTR:"},
      {"empty to BOOL", Variant(), VT_BOOL, S_OK, "BOOL:0"},
      {"empty to CY", Variant(), VT_CY, S_OK, "CY:0"},
      {"empty to DATE", Variant(), VT_DATE, S_OK, "DATE:0"},
      {"null to null", Variant::Null(), VT_NULL, S_OK, "NULL"},
      {"null to I4", Variant::Null(), VT_I4, DISP_E_TYPEMISMATCH, ""},
      {"null to text", Variant::Null(), VT_BSTR, DISP_E_TYPEMISMATCH, ""},
      {"null to BOOL", Variant::Null(), VT_BOOL, DISP_E_TYPEMISMATCH, ""},
      {"missing to I4", Variant::Missing(), VT_I4, DISP_E_TYPEMISMATCH, ""},
      {"missing to text", Variant::Missing(), VT_BSTR, DISP_E_TYPEMISMATCH, ""},
      {"unknown target type", Variant(LONG(1)), VARTYPE(99), DISP_E_BADVARTYPE, ""},
  });
}

TEST_F(VariantTest, ReadsThroughReferences) {
  LONG l = 5;
  // The Variant made from &text does not own this string; the test does and frees it at the end.
  BSTR text = SysAllocString("-12");
  VARIANT_BOOL b = VARIANT_TRUE;
  // The reference may lead to a whole VARIANT, whose own type then counts: 2.5 ties to 2.
  Variant inner(2.5);
  RunCases({
      {"long by reference", Variant::ByRef(&l), VT_BSTR, S_OK, "BSTR:5"},
      {"text by reference", Variant::ByRef(&text), VT_I4, S_OK, "I4:-12"},
      {"bool by reference", Variant::ByRefBool(&b), VT_I2, S_OK, "I2:-1"},
      {"variant by reference", Variant::ByRef(static_cast<VARIANT*>(&inner)), VT_I2, S_OK, "I2:2"},
  });
  // Converting a reference to its own type copies the reference.
  Variant ref = Variant::ByRef(&l), out;
  ASSERT_EQ(VariantChangeType(&out, &ref, 0, VT_I4 | VT_BYREF), S_OK);
  // The address is compared, so a copy of the number would not pass.
  EXPECT_EQ(out.plVal, &l);
  // Must come after the table is done with the reference, and before TearDown counts the strings.
  SysFreeString(text);
}

TEST_F(VariantTest, ConvertsInPlace) {
  Variant v("1234.5");
  // Source and destination are the same VARIANT, so the text must have been read before it is
  // freed for the result.
  ASSERT_EQ(VariantChangeType(&v, &v, 0, VT_R8), S_OK);
  EXPECT_EQ(Describe(v), "R8:1234.5");
  ASSERT_EQ(VariantChangeType(&v, &v, 0, VT_BSTR), S_OK);
  EXPECT_EQ(Describe(v), "BSTR:1234.5");
  // A failed conversion leaves the value as it was.
  Variant word("abc");
  EXPECT_EQ(VariantChangeType(&word, &word, 0, VT_I4), DISP_E_TYPEMISMATCH);
  // The string must still be readable: a conversion that cleared the destination first would have
  // lost it.
  EXPECT_EQ(Describe(word), "BSTR:abc");
}

// An object is first asked for its value, 42 for the sample, and that is converted to the target
// type. VARIANT_NOVALUEPROP forbids the question, and a null pointer has nobody to ask; both end
// as a type mismatch.
TEST_F(VariantTest, ObjectsConvertThroughTheirValueProperty) {
  auto sample = MakeCom<com_test::Sample>();
  Variant object(static_cast<IDispatch*>(sample.Get()));
  Variant out;
  ASSERT_EQ(VariantChangeType(&out, &object, 0, VT_BSTR), S_OK);
  EXPECT_EQ(Describe(out), "BSTR:42");
  EXPECT_EQ(VariantChangeType(&out, &object, VARIANT_NOVALUEPROP, VT_I4), DISP_E_TYPEMISMATCH);
  Variant none(static_cast<IDispatch*>(nullptr));
  EXPECT_EQ(VariantChangeType(&out, &none, 0, VT_I4), DISP_E_TYPEMISMATCH);
  // Between interface types the object itself passes.
  ASSERT_EQ(VariantChangeType(&out, &object, 0, VT_UNKNOWN), S_OK);
  EXPECT_EQ(out.vt, VT_UNKNOWN);
  // The temporary pointer is gone after this statement; the object lives on through the reference
  // the Variant holds. It offers no IDispatch, hence E_NOINTERFACE for the interface and a type
  // mismatch for the number.
  Variant plain(static_cast<IUnknown*>(MakeCom<com_test::Counted>().Get()));
  EXPECT_EQ(VariantChangeType(&out, &plain, 0, VT_DISPATCH), E_NOINTERFACE);
  EXPECT_EQ(VariantChangeType(&out, &plain, 0, VT_I4), DISP_E_TYPEMISMATCH);
}

// The direct text conversion answers what the conversion to a BSTR does,
// for every kind of source, and leaves its output alone on failure.
TEST_F(VariantTest, TextConversionAgreesWithTheConversionToBstr) {
  auto sample = MakeCom<com_test::Sample>();
  LONG l = -7;
  BSTR text = SysAllocString("合同");
  Variant inner(CY{12345});
  // Has a type number that no conversion knows, to show that both ways give the same error for it
  // as well.
  VARIANT badType;
  VariantInit(&badType);
  badType.vt = 0x7FF;
  // Holds references, so l, text and inner have to live until the loop is over.
  const std::vector<std::pair<const char*, Variant>> sources = {
      {"empty", Variant()},
      {"null", Variant::Null()},
      {"missing", Variant::Missing()},
      {"short", Variant(SHORT(-3))},
      {"double", Variant(1234.5)},
      {"currency", Variant(CY{-25000})},
      {"date", Variant::Date(46112.75)},
      {"bad date", Variant::Date(1e300)},
      {"bool", Variant::Bool(true)},
      {"text", Variant("a|b ")},
      {"long by reference", Variant::ByRef(&l)},
      {"text by reference", Variant::ByRef(&text)},
      {"variant by reference", Variant::ByRef(static_cast<VARIANT*>(&inner))},
      {"object", Variant(static_cast<IDispatch*>(sample.Get()))},
      {"no object", Variant(static_cast<IDispatch*>(nullptr))},
      {"unknown type", Variant::Adopt(&badType)},
  };
  for (const auto& [what, source] : sources) {
    Variant converted;
    const HRESULT expected = VariantChangeType(&converted, &source, 0, VT_BSTR);
    // The filler is no result of any row, so a change to the output on failure would be seen.
    std::string out = "unchanged";
    // The expected code comes from the other function and not from a table: what counts here is
    // that the two agree.
    EXPECT_EQ(VariantToText(&source, 0, &out), expected) << what;
    EXPECT_EQ(out, SUCCEEDED(expected) ? BstrToString(converted.bstrVal) : "unchanged") << what;
  }
  // The rows hold a reference to it and do not free it.
  SysFreeString(text);
}

// The decimal sign follows the locale in both directions, so "1.5" is 15 here, the point being
// skipped as a separator. "CY:12.3456" still has a point because Describe writes plain text.
TEST_F(VariantTest, LocaleDecimalSeparator) {
  ASSERT_TRUE(SetUserDefaultLocale(LCID_DE_DE));
  RunCases({
      {"number to text", Variant(1.5), VT_BSTR, S_OK, "BSTR:1,5"},
      {"currency to text", Variant(Cy("-0.25")), VT_BSTR, S_OK, "BSTR:-0,25"},
      {"comma is the point", Variant("1,5"), VT_R8, S_OK, "R8:1.5"},
      {"the point separates thousands", Variant("1.5"), VT_R8, S_OK, "R8:15"},
      {"currency text", Variant("12,3456"), VT_CY, S_OK, "CY:12.3456"},
  });
}

TEST_F(VariantTest, DatesAndAmountsToTextInEachLocale) {
  const double afternoon = 45356 + (14 * 60 + 30) / 1440.0;  // 2024-03-05 14:30
  // Needs a locale for each row, which is why RunCases is not used.
  struct Case {
    LCID locale;
    Variant source;
    const char* expected;
  };
  // Numbers get the locale's decimal sign but no thousands separators: -1234.5678 becomes
  // "-1234,5678". In the dates, day and month are padded to two digits in German and left bare in
  // American English.
  const Case cases[] = {
      {LCID_EN_US, Variant::Date(afternoon), "BSTR:3/5/2024 2:30:00 PM"},
      {LCID_EN_US, Variant::Date(0.25), "BSTR:6:00:00 AM"},
      {LCID_EN_US, Variant::Date(-1.25), "BSTR:12/29/1899 6:00:00 AM"},
      {LCID_DE_DE, Variant::Date(afternoon), "BSTR:05.03.2024 14:30:00"},
      {LCID_DE_DE, Variant::Date(0.25), "BSTR:06:00:00"},
      {LCID_DE_DE, Variant(CY{std::numeric_limits<int64_t>::min()}), "BSTR:-922337203685477,5808"},
      {LCID_DE_DE, Variant(-1234.5678), "BSTR:-1234,5678"},
      {LCID_DE_DE, Variant(1e20), "BSTR:1E+20"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(SetUserDefaultLocale(c.locale));
    VARIANT out;
    VariantInit(&out);
    ASSERT_EQ(VariantChangeType(&out, &c.source, 0, VT_BSTR), S_OK) << c.expected;
    EXPECT_EQ(Describe(out), c.expected);
    // Each row produces a string, which would otherwise count as a leak.
    VariantClear(&out);
  }
}

// Follows raw VARIANTs, which have no destructor: whatever they hold has to be cleared by hand.
TEST_F(VariantTest, ClearAndCopyOwnership) {
  auto obj = MakeCom<com_test::Counted>();
  {
    VARIANT a;
    VariantInit(&a);
    a.vt = VT_UNKNOWN;
    a.punkVal = obj.Get();
    // Storing the pointer in the union does not count it, and VariantClear will release it, so the
    // reference is added here. The count is then 2, and 3 after the copy.
    obj->AddRef();
    VARIANT b;
    VariantInit(&b);
    ASSERT_EQ(VariantCopy(&b, &a), S_OK);
    EXPECT_EQ(obj->RefCount(), 3);
    VariantClear(&a);
    VariantClear(&b);
    EXPECT_EQ(a.vt, VT_EMPTY);
    // What is left is the reference of obj itself.
    EXPECT_EQ(obj->RefCount(), 1);
  }
  VARIANT s;
  VariantInit(&s);
  s.vt = VT_BSTR;
  s.bstrVal = SysAllocString("deep");
  VARIANT t;
  VariantInit(&t);
  ASSERT_EQ(VariantCopy(&t, &s), S_OK);
  // A string is duplicated, not shared, so that both VARIANTs can free theirs.
  EXPECT_NE(t.bstrVal, s.bstrVal);
  EXPECT_EQ(BstrToString(t.bstrVal), "deep");
  // Copying over an owned value frees it first.
  ASSERT_EQ(VariantCopy(&t, &s), S_OK);
  // Copying onto itself must not free the string first, as source and destination are one. The
  // leak check would show a string lost on the way.
  EXPECT_EQ(VariantCopy(&t, &t), S_OK);
  VariantClear(&s);
  VariantClear(&t);
  // References are copied as references.
  LONG l = 3;
  Variant ref = Variant::ByRef(&l);
  Variant refCopy(ref);
  // The copy points at the same variable and owns nothing, so l must outlive both.
  EXPECT_EQ(refCopy.plVal, &l);
  VARIANT bad;
  VariantInit(&bad);
  bad.vt = 0x7F;
  // An unknown type is refused, since there is no telling what it holds. As nothing was stored in
  // it, nothing is lost.
  EXPECT_EQ(VariantClear(&bad), DISP_E_BADVARTYPE);
}

TEST_F(VariantTest, WrapperConstructsAndConverts) {
  // The C++ type alone selects the type tag, so the casts matter: a 3 as SHORT, LONG or double
  // gives three different VARIANTs.
  EXPECT_EQ(Variant(SHORT(3)).vt, VT_I2);
  EXPECT_EQ(Variant(LONG(3)).vt, VT_I4);
  EXPECT_EQ(Variant(3.0).vt, VT_R8);
  EXPECT_EQ(Variant("x").vt, VT_BSTR);
  EXPECT_EQ(Variant(std::string("x")).vt, VT_BSTR);
  EXPECT_EQ(Variant(CY{10000}).vt, VT_CY);
  EXPECT_TRUE(Variant().IsEmpty());
  EXPECT_TRUE(Variant::Null().IsNull());
  EXPECT_TRUE(Variant::Missing().IsMissing());
  EXPECT_FALSE(Variant(LONG(0)).IsMissing());

  // The conversion methods return whether it worked and put the value into the argument. They
  // follow the rules of VariantChangeType: 12.5 as a LONG is 12, the even neighbour.
  SHORT s = 0;
  LONG l = 0;
  double d = 0;
  CY c{};
  DATE date = 0;
  bool b = false;
  std::string text;
  EXPECT_TRUE(Variant("12").ToShort(&s));
  EXPECT_EQ(s, 12);
  EXPECT_TRUE(Variant(12.5).ToLong(&l));
  EXPECT_EQ(l, 12);
  EXPECT_TRUE(Variant("0.5").ToDouble(&d));
  EXPECT_EQ(d, 0.5);
  EXPECT_TRUE(Variant("1.25").ToCurrency(&c));
  // 1.25 in ten-thousandths.
  EXPECT_EQ(c.int64, 12500);
  EXPECT_TRUE(Variant("2024/3/5").ToDate(&date));
  EXPECT_EQ(date, 45356);
  EXPECT_TRUE(Variant("true").ToBool(&b));
  EXPECT_TRUE(b);
  EXPECT_TRUE(Variant(LONG(5)).ToString(&text));
  EXPECT_EQ(text, "5");
  // Null has no text, so ToString reports failure, whereas Str has no way to report and gives an
  // empty text.
  EXPECT_FALSE(Variant::Null().ToString(&text));
  EXPECT_EQ(Variant::Null().Str(), "");
  EXPECT_EQ(Variant(2.5).Str(), "2.5");
  EXPECT_FALSE(Variant("x").ToLong(&l));
}

// Follows one object through the wrapper by its reference count; the variable obj accounts for 1
// of it throughout.
TEST_F(VariantTest, WrapperOwnsWhatItHolds) {
  auto obj = MakeCom<com_test::Counted>();
  {
    Variant a(static_cast<IUnknown*>(obj.Get()));
    EXPECT_EQ(obj->RefCount(), 2);
    EXPECT_EQ(a.Unknown(), obj.Get());
    // A copy adds a reference, so a, b and obj make 3.
    Variant b = a;
    EXPECT_EQ(obj->RefCount(), 3);
    // A move hands the reference over without counting; the source is left empty so that it does
    // not release it as well.
    Variant c = std::move(b);
    EXPECT_TRUE(b.IsEmpty());
    EXPECT_EQ(obj->RefCount(), 3);
    // Assigning a text first lets go of the object, which leaves obj and a.
    c = Variant("text");
    EXPECT_EQ(obj->RefCount(), 2);
    // The reference passes to raw without a change of the count, and raw has no destructor to give
    // it back.
    VARIANT raw = a.Detach();
    EXPECT_TRUE(a.IsEmpty());
    // Takes over that reference and empties raw, so that it is released once and not twice.
    Variant adopted = Variant::Adopt(&raw);
    EXPECT_EQ(raw.vt, VT_EMPTY);
    EXPECT_EQ(obj->RefCount(), 2);
    VARIANT copy;
    adopted.CopyTo(&copy);
    EXPECT_EQ(obj->RefCount(), 3);
    // The copy has a reference of its own, which nobody else would release.
    VariantClear(&copy);
  }
  // All wrappers are gone at the end of the block, so a higher count would mean a lost reference
  // and a lower one a double release.
  EXPECT_EQ(obj->RefCount(), 1);
  IUnknown* p = obj.Get();
  // A reference to nothing yields no object and must not be followed.
  Variant byRef = Variant::ByRef(static_cast<VARIANT*>(nullptr));
  EXPECT_EQ(byRef.Unknown(), nullptr);
  Variant held(p);
  Variant viaVariant = Variant::ByRef(static_cast<VARIANT*>(&held));
  // Follows the reference to the inner VARIANT and finds the object there.
  EXPECT_EQ(viaVariant.Unknown(), p);
  EXPECT_EQ(Variant(LONG(1)).Unknown(), nullptr);
}

// Goes both ways between units of ten-thousandths and decimal text, without a double in between:
// 12345000 units are "1234.5". The two limits are included because they have nineteen digits, and
// the lowest has no positive counterpart in 64 bits.
TEST(Currency, PlainTextIsExact) {
  struct {
    int64_t units;
    const char* text;
  } cases[] = {
      {0, "0"},
      {12345000, "1234.5"},
      {-2500, "-0.25"},
      {1, "0.0001"},
      {-10000, "-1"},
      {std::numeric_limits<int64_t>::max(), "922337203685477.5807"},
      {std::numeric_limits<int64_t>::min(), "-922337203685477.5808"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CurrencyToPlainText(CY{c.units}), c.text);
    CY back{};
    ASSERT_TRUE(CurrencyFromPlainText(c.text, &back)) << c.text;
    EXPECT_EQ(back.int64, c.units) << c.text;
  }
}

TEST(Currency, PlainTextRoundsAndRefuses) {
  struct {
    const char* text;
    bool ok;
    int64_t units;
  } cases[] = {
      {"1.23455", true, 12346},   // tie, odd last digit: up
      {"1.23445", true, 12344},   // tie, even last digit: stays
      {"1.234451", true, 12345},  // beyond the tie: up
      {"-1.23456", true, -12346},
      {"+5", true, 50000},
      {"5.", true, 50000},
      {".5", true, 5000},
      {"-922337203685477.5808", true, std::numeric_limits<int64_t>::min()},
      {"922337203685477.5808", false, 0},
      {"99999999999999999999", false, 0},
      {"", false, 0},
      {"-", false, 0},
      {".", false, 0},
      {"1.2.3", false, 0},
      {"1e5", false, 0},
      {" 1", false, 0},
      {"1,5", false, 0},
  };
  for (const auto& c : cases) {
    CY v{};
    EXPECT_EQ(CurrencyFromPlainText(c.text, &v), c.ok) << c.text;
    // For a refused text the table says nothing about the amount, so it is not compared.
    if (c.ok) {
      EXPECT_EQ(v.int64, c.units) << c.text;
    }
  }
}

// The double is scaled by 10000 and rounded, so -1.23456 becomes -12346 units. This function
// returns no error: too large a value is held at the greatest currency, and NaN becomes 0.
// VariantChangeType reports an overflow in both cases.
TEST(Currency, FromAndToDouble) {
  EXPECT_EQ(CurrencyFromDouble(1234.56).int64, 12345600);
  EXPECT_EQ(CurrencyFromDouble(-1.23456).int64, -12346);
  EXPECT_EQ(CurrencyToDouble(CY{-12345}), -1.2345);
  EXPECT_EQ(CurrencyFromDouble(1e300).int64, std::numeric_limits<int64_t>::max());
  EXPECT_EQ(CurrencyFromDouble(std::nan("")).int64, 0);
}

}  // namespace
