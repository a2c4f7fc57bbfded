/*
 * Exercises two COM-style containers through their interfaces: a keyed collection of variants and
 * an array of delimited texts. Both number their items from 1 and report counts as a SHORT that
 * stops at 32767, while LONG indexes still reach the items beyond. Returned strings belong to the
 * caller, so small helpers adopt them into owning wrappers, and one test compares the number of
 * live strings before and after. Sorting is checked in byte order and in code page 936 order, and
 * the array is also driven through dispatch by name.
 */
#include <gtest/gtest.h>

#include "hostapp/objects/host_objects.h"

namespace hostapp {
namespace {

// Fetches one item by position or key and checks the result code, S_OK unless the caller names
// another. Adopting the VARIANT gives its content to the returned Variant, which releases it, so
// callers have nothing to free.
Variant ItemAt(IHostCollection* c, const Variant& index, HRESULT expected = S_OK) {
  VARIANT v;
  EXPECT_EQ(c->Item(index, &v), expected);
  return Variant::Adopt(&v);
}

TEST(HostCollectionTest, KeepsKeysUniqueAndCountsFromOne) {
  ComPtr<IHostCollection> c = CreateHostCollection();
  const Variant none = Variant::Missing();
  ASSERT_EQ(c->Add(Variant("row a"), Variant("{guid {A}}"), none, none), S_OK);
  ASSERT_EQ(c->Add(Variant("row b"), Variant("{guid {B}}"), none, none), S_OK);
  // The same key again, in another letter case, is refused and changes nothing.
  EXPECT_LT(c->Add(Variant("row a again"), Variant("{GUID {a}}"), none, none), 0);
  ASSERT_EQ(c->Add(Variant(LONG(7)), none, none, none), S_OK);  // without a key
  // Three, not four: the refused duplicate took no position, so the item without a key is number
  // 3.
  SHORT count = 0;
  ASSERT_EQ(c->Count(&count), S_OK);
  EXPECT_EQ(count, 3);

  // An integer index of either width is a position, while a text index is a key.
  EXPECT_EQ(ItemAt(c.Get(), Variant(SHORT(1))).Str(), "row a");
  EXPECT_EQ(ItemAt(c.Get(), Variant(LONG(2))).Str(), "row b");
  EXPECT_EQ(ItemAt(c.Get(), Variant(SHORT(3))).lVal, 7);
  EXPECT_EQ(ItemAt(c.Get(), Variant("{guid {B}}")).Str(), "row b");
  // Just below the first position, just past the last, negative, and a key that was not added:
  // they all give the same error code.
  for (const Variant& bad :
       {Variant(SHORT(0)), Variant(SHORT(4)), Variant(LONG(-1)), Variant("{guid {C}}")})
    ItemAt(c.Get(), bad, DISP_E_BADINDEX);
}

// Texts are kept in shared blocks: each must come back whole, whatever its
// size, beside items of other types, and a null text stays a null text.
TEST(HostCollectionTest, GivesBackEveryKindOfItemAsAdded) {
  // Taken before anything is created; the inner block destroys the collection and the variants, so
  // a string leaked or freed twice would upset the comparison at the end.
  const long liveStrings = SysLiveStringCount();
  {
    ComPtr<IHostCollection> c = CreateHostCollection();
    const Variant none = Variant::Missing();
    const std::string large(200000, 'x');
    VARIANT nullText;
    VariantInit(&nullText);
    nullText.vt = VT_BSTR;
    Variant pointedTo("合同|by reference");
    VARIANT byReference;
    VariantInit(&byReference);
    // A variant that points to another variant. The collection has to follow the pointer, since
    // the item is expected back as the text itself.
    byReference.vt = VT_VARIANT | VT_BYREF;
    byReference.pvarVal = &pointedTo;
    // The last text has a NUL in the middle and a length of 3; a copy that stopped at the first
    // NUL would return only "a".
    const Variant items[] = {Variant(""), Variant("合同 1|"), Variant(large), Variant(LONG(42)),
                             Variant(std::string(70000, 'y')), Variant(std::string("a\0b", 3))};
    for (const Variant& item : items) ASSERT_EQ(c->Add(item, none, none, none), S_OK);
    ASSERT_EQ(c->Add(nullText, none, none, none), S_OK);
    ASSERT_EQ(c->Add(byReference, none, none, none), S_OK);
    for (size_t i = 0; i < std::size(items); ++i) {
      const Variant back = ItemAt(c.Get(), Variant(LONG(i + 1)));
      ASSERT_EQ(back.vt, items[i].vt) << i;
      if (back.vt == VT_BSTR) {
        EXPECT_EQ(back.Str(), items[i].Str()) << i;
        // The byte after the counted length must be a terminator, so the string also works where a
        // zero-terminated one is expected.
        EXPECT_EQ(back.bstrVal[SysStringLen(back.bstrVal)], '\0');
      } else {
        EXPECT_EQ(back.lVal, 42);
      }
    }
    // The six table items hold positions 1 to 6, which puts the null text at 7 and the
    // by-reference text at 8.
    const Variant null = ItemAt(c.Get(), Variant(LONG(std::size(items) + 1)));
    EXPECT_EQ(null.vt, VT_BSTR);
    EXPECT_EQ(null.bstrVal, nullptr);
    EXPECT_EQ(ItemAt(c.Get(), Variant(LONG(std::size(items) + 2))).Str(), "合同|by reference");
  }
  EXPECT_EQ(SysLiveStringCount(), liveStrings);
}

TEST(HostCollectionTest, AnEmptyCollectionHasNoFirstItem) {
  ComPtr<IHostCollection> c = CreateHostCollection();
  ItemAt(c.Get(), Variant(SHORT(1)), DISP_E_BADINDEX);
}

// Count clamps instead of wrapping: 40000 forced into a SHORT would come out as -25536.
TEST(HostCollectionTest, CountStopsAtTheLargestShort) {
  ComPtr<IHostCollection> c = CreateHostCollection();
  const Variant none = Variant::Missing();
  for (int i = 0; i < 40000; ++i)
    ASSERT_EQ(c->Add(Variant(LONG(i)), Variant(std::to_string(i)), none, none), S_OK);
  SHORT count = 0;
  ASSERT_EQ(c->Count(&count), S_OK);
  EXPECT_EQ(count, 32767);
  // Values start at 0 and positions at 1, so position 40000 holds 39999; the key "39999" leads to
  // the same item.
  EXPECT_EQ(ItemAt(c.Get(), Variant(LONG(40000))).lVal, 39999);
  EXPECT_EQ(ItemAt(c.Get(), Variant("39999")).lVal, 39999);
}

// Adds enough keys that the lookup structure must grow, then asks for each in a different letter
// case. A key misplaced during growth would show up as a missing or wrong item.
TEST(HostCollectionTest, FindsEveryKeyInAnyLetterCaseAsItGrows) {
  ComPtr<IHostCollection> c = CreateHostCollection();
  const Variant none = Variant::Missing();
  for (int i = 0; i < 3000; ++i)
    ASSERT_EQ(c->Add(Variant(LONG(i)), Variant("Key-" + std::to_string(i)), none, none), S_OK);
  for (int i = 0; i < 3000; ++i)
    ASSERT_EQ(ItemAt(c.Get(), Variant("kEY-" + std::to_string(i))).lVal, i) << i;
  ItemAt(c.Get(), Variant("key-3000"), DISP_E_BADINDEX);
  ItemAt(c.Get(), Variant(""), DISP_E_BADINDEX);
  // The duplicate check must still see the last key added, again regardless of case.
  EXPECT_LT(c->Add(Variant(LONG(0)), Variant("KEY-2999"), none, none), 0);
}

TEST(HostCollectionTest, AnItemThatCannotBeStoredLeavesItsKeyFree) {
  ComPtr<IHostCollection> c = CreateHostCollection();
  const Variant none = Variant::Missing();
  VARIANT unknownType;
  VariantInit(&unknownType);
  unknownType.vt = 0x7FF;
  // The key is new, so the failure comes from the item. The next Add reuses that key and must
  // succeed, which means a failed Add may not leave its key registered.
  EXPECT_LT(c->Add(unknownType, Variant("{guid {A}}"), none, none), 0);
  ASSERT_EQ(c->Add(Variant("row a"), Variant("{guid {A}}"), none, none), S_OK);
  // Refused as a held key before the item is looked at.
  EXPECT_EQ(c->Add(unknownType, Variant("{GUID {A}}"), none, none), E_INVALIDARG);
  EXPECT_EQ(ItemAt(c.Get(), Variant("{guid {a}}")).Str(), "row a");
}

// Returns one part of one item, both counted from 1, and takes over the returned string so that it
// is freed.
std::string Part(IStringArray* a, SHORT item, SHORT part) {
  BSTR text = nullptr;
  EXPECT_EQ(a->GetPart(item, part, &text), S_OK);
  return Bstr::Adopt(text).Str();
}

TEST(StringArrayTest, SplitsItemsIntoParts) {
  ComPtr<IStringArray> a = CreateStringArray();
  SHORT ready = 0, index = 0;
  ASSERT_EQ(a->Init(&ready), S_OK);
  EXPECT_EQ(ready, 1);
  ASSERT_EQ(a->Append(Bstr("15|合同额|RaZ    3|Revenue").Get(), &index), S_OK);
  EXPECT_EQ(index, 1);
  ASSERT_EQ(a->Append(Bstr("0||   FH |GUID").Get(), &index), S_OK);
  EXPECT_EQ(index, 2);
  // A part number past the last gives an empty text and still succeeds, as with parts 5 and 9
  // here. Spaces around a part are kept.
  const struct {
    SHORT item, part;
    const char* text;
  } cases[] = {
      {1, 1, "15"}, {1, 2, "合同额"}, {1, 3, "RaZ    3"}, {1, 4, "Revenue"}, {1, 5, ""},
      {2, 1, "0"},  {2, 2, ""},       {2, 3, "   FH "},   {2, 4, "GUID"},    {2, 9, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Part(a.Get(), c.item, c.part), c.text) << c.item << "." << c.part;
  BSTR text = nullptr;
  // Out-of-range items fail, unlike parts that are too high; part 0 fails as well, because
  // numbering starts at 1.
  EXPECT_EQ(a->GetPart(3, 1, &text), DISP_E_BADINDEX);
  EXPECT_LT(a->GetPart(1, 0, &text), 0);
  EXPECT_EQ(a->Item(0, &text), DISP_E_BADINDEX);
  ASSERT_EQ(a->Item(2, &text), S_OK);
  EXPECT_EQ(Bstr::Adopt(text).Str(), "0||   FH |GUID");

  ASSERT_EQ(a->GetDelimiter(&text), S_OK);
  EXPECT_EQ(Bstr::Adopt(text).Str(), "|");
  // The delimiter is matched as a whole, not as a set of characters. Item 1 now splits only after
  // 合同, so part 2 is everything behind "额|", with its own bar still inside.
  ASSERT_EQ(a->SetDelimiter(Bstr("额|").Get()), S_OK);
  EXPECT_EQ(Part(a.Get(), 1, 2), "RaZ    3|Revenue");
  EXPECT_LT(a->SetDelimiter(Bstr("").Get()), 0);
}

TEST(StringArrayTest, SortsByBytes) {
  ComPtr<IStringArray> a = CreateStringArray();
  // Append accepts a null pointer for the index when the caller does not need it.
  for (const char* s : {"b", "项目", "B", "a|2", "a|10", ""}) a->Append(Bstr(s).Get(), nullptr);
  ASSERT_EQ(a->Sort(0, 0), S_OK);
  // Plain byte order: upper case precedes lower, "a|10" precedes "a|2" because the byte 1 is below
  // 2, and the multi-byte UTF-8 text comes last.
  const char* expected[] = {"", "B", "a|10", "a|2", "b", "项目"};
  SHORT count = 0;
  ASSERT_EQ(a->Count(&count), S_OK);
  // Must stop the test on a mismatch, as the loop below indexes the expected array by this count.
  ASSERT_EQ(count, 6);
  for (SHORT i = 1; i <= count; ++i) {
    BSTR text = nullptr;
    ASSERT_EQ(a->Item(i, &text), S_OK);
    EXPECT_EQ(Bstr::Adopt(text).Str(), expected[i - 1]);
  }
}

TEST(StringArrayTest, KeepsItemsPastWhatAShortCounts) {
  ComPtr<IStringArray> a = CreateStringArray();
  const LONG total = 40000;
  SHORT index = 0;
  for (LONG i = 1; i <= total; ++i) {
    ASSERT_EQ(a->Append(Bstr("row " + std::to_string(i)).Get(), &index), S_OK) << i;
    // The reported index sticks at 32767 once the position no longer fits, so from then on it does
    // not identify the new item.
    ASSERT_EQ(index, SHORT(i < 32767 ? i : 32767)) << i;
  }
  SHORT count = 0;
  ASSERT_EQ(a->Count(&count), S_OK);
  EXPECT_EQ(count, 32767);
  // The first item, both sides of the SHORT limit, and the last.
  for (LONG i : {LONG(1), LONG(32767), LONG(32768), LONG(40000)}) {
    BSTR text = nullptr;
    ASSERT_EQ(a->Item(i, &text), S_OK) << i;
    EXPECT_EQ(Bstr::Adopt(text).Str(), "row " + std::to_string(i));
  }
  BSTR text = nullptr;
  EXPECT_EQ(a->Item(total + 1, &text), DISP_E_BADINDEX);
}

// Texts asked for through the dispatch interface, as a script asks.
TEST(StringArrayTest, GivesTextsThroughDispatch) {
  ComPtr<IStringArray> a = CreateStringArray();
  // More items than a SHORT can number, so that asking for item 32790 proves the index travels
  // through dispatch as a LONG.
  for (int i = 1; i <= 32800; ++i) a->Append(Bstr("row|" + std::to_string(i)).Get(), nullptr);
  DispatchDriver driver(a.Get());
  const struct {
    const char* name;
    WORD flags;
    std::vector<Variant> args;
    const char* text;
  } cases[] = {
      {"Item", DISPATCH_PROPERTYGET, {Variant(LONG(32790))}, "row|32790"},
      {"GetPart", DISPATCH_METHOD, {Variant(SHORT(7)), Variant(SHORT(2))}, "7"},
      {"GetDelimiter", DISPATCH_PROPERTYGET, {}, "|"},
  };
  for (const auto& c : cases) {
    DISPID id = 0;
    ASSERT_EQ(driver.GetIdOfName(c.name, &id), S_OK) << c.name;
    Variant text;
    HRESULT hr = E_FAIL;
    // Arguments are written out as braced lists, so each argument count needs its own branch. A
    // row with three arguments would land in the last branch and lose its third.
    if (c.args.empty()) hr = driver.Invoke(id, c.flags, {}, &text);
    else if (c.args.size() == 1) hr = driver.Invoke(id, c.flags, {c.args[0]}, &text);
    else hr = driver.Invoke(id, c.flags, {c.args[0], c.args[1]}, &text);
    ASSERT_EQ(hr, S_OK) << c.name;
    ASSERT_EQ(text.vt, VT_BSTR) << c.name;
    EXPECT_EQ(BstrToString(text.bstrVal), c.text) << c.name;
  }
}

}  // namespace
}  // namespace hostapp

namespace hostapp {
namespace {

// Collects the items in order by asking for positions until one fails. It does not use Count,
// which stops at 32767.
std::vector<std::string> Items(IStringArray* a) {
  std::vector<std::string> items;
  for (LONG i = 1;; ++i) {
    BSTR text = nullptr;
    if (FAILED(a->Item(i, &text))) break;
    items.push_back(Bstr::Adopt(text).Str());
  }
  return items;
}

TEST(StringArrayTest, SortsByTheKeyBeforeTheLastBarStablyInCodePage936Order) {
  ComPtr<IStringArray> a = CreateStringArray();
  for (const char* s : {"执行|1", "洽谈|2", "签约|3", "洽谈|4", "a|b|5", "a|6", "|7"})
    a->Append(Bstr(s).Get(), nullptr);
  // The key of "a|b|5" is "a|b" and that of "a|6" is "a", so the shorter key goes first; "|7" has
  // an empty key and leads. By UTF-8 bytes 执行 would precede 洽谈 instead of coming last.
  ASSERT_EQ(a->Sort(1, 0), S_OK);
  // Pinyin order (qia, qian, zhi), not that of the UTF-8 bytes; equal keys
  // keep their order; "a|b" is a key of its own.
  EXPECT_EQ(Items(a.Get()), (std::vector<std::string>{"|7", "a|6", "a|b|5", "洽谈|2", "洽谈|4",
                                                      "签约|3", "执行|1"}));
  // A second argument of 1 reverses the order, which brings the former last item to the front.
  ASSERT_EQ(a->Sort(1, 1), S_OK);
  EXPECT_EQ(Items(a.Get()).front(), "执行|1");
}

}  // namespace
}  // namespace hostapp
