// The record security rule, the field texts the page and the dialog show,
// and GUID texts in the Jet literal form.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "attach/field_text.h"
#include "attach/record_security.h"
#include "platform/win/locale.h"
#include "tests/common/param_name.h"

namespace {

// Checks the attach helpers that need neither page nor database. HoldsRight and FormatGuidLiteral
// run over tables, one test for each row, while RecordFieldText reads from a record set kept in
// memory. IsJetGuidLiteral is tried directly on a few texts. These constants are the users and
// groups of the rights table: kUser is kOwn and belongs to kGroupIn, and the other two stand for
// strangers.
constexpr const char* kOwn = "{guid {A0000000-0000-4000-8000-000000000001}}";
constexpr const char* kOther = "{guid {A0000000-0000-4000-8000-000000000002}}";
constexpr const char* kGroupIn = "{guid {A1000000-0000-4000-8000-000000000001}}";
constexpr const char* kGroupOut = "{guid {A1000000-0000-4000-8000-000000000002}}";

struct RightCase {
  const char* name;
  // Filled in the order type, user column, group column, all as texts.
  RightColumns right;
  CurrentUser user;
  bool holds;
};

// Must stand before kRightCases, whose rows copy it while the globals of this file are being
// initialized in order.
const CurrentUser kUser{kOwn, kGroupIn};

// Type 2 grants the right to everybody, type 0 to the user in the user column, type 1 to members
// of the group in the group column; another or an empty type grants nothing. Empty values must not
// match each other: type 0 with an empty column and an empty user is false. Type 1 with kOwn in
// the user column but kGroupOut in the group column is false too, since each type looks at its own
// column.
const RightCase kRightCases[] = {
    {"EverybodyType2", {"2", "", ""}, kUser, true},
    {"EverybodyEvenWithoutUser", {"2", "", ""}, {"", ""}, true},
    {"Type0OwnUser", {"0", kOwn, ""}, kUser, true},
    {"Type0OtherUser", {"0", kOther, ""}, kUser, false},
    {"Type0EmptyColumnEmptyUser", {"0", "", ""}, {"", ""}, false},
    {"Type0EmptyColumn", {"0", "", ""}, kUser, false},
    {"Type1GroupInList", {"1", "", kGroupIn}, kUser, true},
    {"Type1GroupNotInList", {"1", "", kGroupOut}, kUser, false},
    {"Type1EmptyGroupColumn", {"1", "", ""}, kUser, false},
    {"Type1EmptyGroupList", {"1", "", kGroupIn}, {kOwn, ""}, false},
    {"Type1UserColumnDoesNotCount", {"1", kOwn, kGroupOut}, kUser, false},
    {"EmptyType", {"", kOwn, kGroupIn}, kUser, false},
    {"Type3", {"3", kOwn, kGroupIn}, kUser, false},
};

class RecordRightTest : public ::testing::TestWithParam<RightCase> {};

TEST_P(RecordRightTest, DecidesWhoHoldsTheRight) {
  const RightCase& c = GetParam();
  EXPECT_EQ(HoldsRight(c.right, c.user), c.holds);
}

// The row's name becomes part of the test's name, so names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rule, RecordRightTest, ::testing::ValuesIn(kRightCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct LiteralCase {
  const char* name;
  const char* text;
  const char* literal;
};

// Digits are cut into groups of 8, 4, 4, 4 and 12, and a group the text cannot fill stays short or
// empty. "0123456789" gives "01234567", then "89", then three empty groups, hence
// "01234567-89---". A lone blank leaves five empty groups and so four hyphens. A text already in
// literal form passes through, less its trailing blanks.
const LiteralCase kLiteralCases[] = {
    {"ThirtyTwoDigits", "0123456789ABCDEF0123456789ABCDEF",
     "{guid {01234567-89AB-CDEF-0123-456789ABCDEF}}"},
    {"AlreadyALiteral", "{guid {E0000000-0000-4000-8000-000000000001}}",
     "{guid {E0000000-0000-4000-8000-000000000001}}"},
    {"TrailingBlanksRemoved", "{guid {E0000000-0000-4000-8000-000000000001}}  ",
     "{guid {E0000000-0000-4000-8000-000000000001}}"},
    {"ABlankOnly", " ", "{guid {----}}"},
    {"ShortText", "0123456789", "{guid {01234567-89---}}"},
};

class GuidLiteralTest : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(GuidLiteralTest, FormsTheLiteralWithoutReadingPastTheText) {
  EXPECT_EQ(FormatGuidLiteral(GetParam().text), GetParam().literal);
}

INSTANTIATE_TEST_SUITE_P(Texts, GuidLiteralTest, ::testing::ValuesIn(kLiteralCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A record set whose current row holds the values the test gives; a
// column it does not hold fails to read, as a missing column does.
class RowRecordset : public DispatchObject<RowRecordset, IHostRecordset> {
 public:
  explicit RowRecordset(std::map<std::string, Variant> row) : row_(std::move(row)) {}
  // The table is empty, so no member can be reached by name; the values are read through the
  // interface methods.
  static const DispatchTable<RowRecordset>& Dispatch() {
    static const DispatchTable<RowRecordset> table{};
    return table;
  }
  HRESULT SetOpenFlag(VARIANT_BOOL) override { return S_OK; }
  HRESULT SetODBC(VARIANT_BOOL) override { return S_OK; }
  HRESULT SetDatabase(BSTR) override { return S_OK; }
  HRESULT SetReadOnly(VARIANT_BOOL) override { return S_OK; }
  HRESULT GetEOF(VARIANT_BOOL* eof) override {
    *eof = 0;
    return S_OK;
  }
  // The lookup is exact, including case. An absent column returns a failure and leaves the output
  // untouched, which the "Missing" row of the test relies on.
  HRESULT GetField(VARIANT name, VARIANT* value) override {
    const auto found = row_.find(Variant(name).Str());
    if (found == row_.end()) return DISP_E_MEMBERNOTFOUND;
    found->second.CopyTo(value);
    return S_OK;
  }
  // Writing members fail while opening and moving succeed, so code that only reads a row runs
  // through unhindered.
  HRESULT SetField(VARIANT, VARIANT) override { return E_NOTIMPL; }
  HRESULT Open(BSTR, VARIANT) override { return S_OK; }
  HRESULT Close() override { return S_OK; }
  HRESULT MoveNext() override { return S_OK; }
  HRESULT AddNew() override { return E_NOTIMPL; }
  HRESULT Edit() override { return E_NOTIMPL; }
  HRESULT Update(SHORT*) override { return E_NOTIMPL; }
  HRESULT CancelUpdate() override { return E_NOTIMPL; }
  HRESULT Delete() override { return E_NOTIMPL; }

 private:
  std::map<std::string, Variant> row_;
};

TEST(FieldTextTest, ShowsEachValueTypeAsThePageDoes) {
  // The expected date text depends on the locale.
  SetUserDefaultLocale(0x0804);
  CY amount{};
  // CY counts ten-thousandths, so 200000 is held as 2000000000. The expected text is the plain
  // number, without currency sign or grouping.
  CurrencyFromPlainText("200000", &amount);
  DATE date = 0;
  Variant("2026/6/30 14:00").ToDate(&date);
  ComPtr<RowRecordset> records = MakeCom<RowRecordset>(std::map<std::string, Variant>{
      {"Nothing", Variant::Null()},
      {"Short", Variant(SHORT(-12))},
      {"Long", Variant(LONG(1234567))},
      {"Revenue", Variant(amount)},
      {"ForecastCloseDate", Variant::Date(date)},
      {"ContactGUID", Variant("C0000000000040008000000000000031")},
      {"ViewUserGUID", Variant("")},
      {"Description", Variant("仓储管理系统项目  ")},
      {"Blank", Variant(" ")},
      {"Flag", Variant::Bool(true)},
  });
  // The date loses its 14:00. The 32 digits of ContactGUID become a literal, but the empty
  // ViewUserGUID stays empty instead of turning into a literal of bare hyphens. Trailing blanks
  // go, so a lone blank shows as nothing. Null, a boolean and a column that cannot be read all
  // give an empty text.
  const std::map<std::string, std::string> expected = {
      {"Nothing", ""},
      {"Short", "-12"},
      {"Long", "1234567"},
      {"Revenue", "200000"},
      {"ForecastCloseDate", "2026/6/30"},
      {"ContactGUID", "{guid {C0000000-0000-4000-8000-000000000031}}"},
      {"ViewUserGUID", ""},
      {"Description", "仓储管理系统项目"},
      {"Blank", ""},
      {"Flag", ""},
      {"Missing", ""},
  };
  for (const auto& [column, text] : expected)
    EXPECT_EQ(RecordFieldText(records.Get(), column), text) << column;
  // A missing record set reads like a missing column and must not crash.
  EXPECT_EQ(RecordFieldText(nullptr, "Short"), "");
}

// The whole text has to match. The third one starts with a proper literal, so a test of the
// beginning alone would accept it together with the condition behind it.
TEST(FieldTextTest, OnlyJetLiteralsCountAsGuids) {
  EXPECT_TRUE(IsJetGuidLiteral("{guid {E0000000-0000-4000-8000-000000000001}}"));
  EXPECT_FALSE(IsJetGuidLiteral("{E0000000-0000-4000-8000-000000000001}"));
  EXPECT_FALSE(IsJetGuidLiteral("{guid {E0000000-0000-4000-8000-000000000001}} OR 1=1"));
  EXPECT_FALSE(IsJetGuidLiteral("x' OR '1'='1"));
  EXPECT_FALSE(IsJetGuidLiteral(""));
}

}  // namespace
