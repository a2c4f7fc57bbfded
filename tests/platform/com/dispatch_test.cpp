/*
 * Drives late-bound calls from both ends: hand-built DISPPARAMS go into DispArgs to test reading,
 * and DispatchDriver calls a Sample object by member id to test routing. Each DispatchTableTest
 * case gets a new Sample with a driver on it, so what a handler leaves in the sample (lastCount,
 * name, items, owner) can be checked right after the call. Many outputs start with a junk or
 * earlier value, which makes a failing call that leaves its output untouched visible. Reference
 * counts are compared as exact numbers, so an extra ComPtr held in a test changes the expected
 * result.
 */
#include "platform/com/dispatch.h"

#include <gtest/gtest.h>

#include "tests/platform/com/com_test_objects.h"

namespace {

using com_test::Sample;

// Builds DISPPARAMS the way a caller does: rgvarg last argument first, and a
// put's value as the named argument DISPID_PROPERTYPUT.
struct Params {
  // Params never clears these VARIANTs, so the variants passed in stay responsible for their
  // strings and objects and must outlive the call.
  std::vector<VARIANT> args;
  // A member rather than a temporary, because p keeps its address. A copied Params would have a p
  // that still points into the source object.
  DISPID put = DISPID_PROPERTYPUT;
  DISPPARAMS p{};

  Params(std::initializer_list<const VARIANT*> natural, const VARIANT* value = nullptr) {
    // The put value takes slot 0, ahead of the positional arguments, since named arguments lead
    // rgvarg. Params({&b}, &value) gives {value, b} with cArgs 2 and cNamedArgs 1.
    if (value) args.push_back(*value);
    for (auto it = std::rbegin(natural); it != std::rend(natural); ++it) args.push_back(**it);
    // Taken only after the last push_back, since a growing vector may move its buffer and leave
    // rgvarg dangling.
    p.rgvarg = args.empty() ? nullptr : args.data();
    p.cArgs = UINT(args.size());
    if (value) {
      p.rgdispidNamedArgs = &put;
      p.cNamedArgs = 1;
    }
  }
};

TEST(DispArgs, NaturalOrderAndPutValue) {
  Variant a("first"), b(LONG(2)), value("new");
  // Stored as {b, a}, so At(0) has to read rgvarg[1] to return the first argument as the caller
  // wrote it.
  Params call({&a, &b});
  DispArgs args(&call.p);
  ASSERT_EQ(args.Count(), 2u);
  EXPECT_EQ(args.At(0)->vt, VT_BSTR);
  EXPECT_EQ(args.At(1)->vt, VT_I4);
  // An index equal to Count gives null instead of reading past the array.
  EXPECT_EQ(args.At(2), nullptr);
  EXPECT_EQ(args.Value(), nullptr);

  Params put({&b}, &value);
  DispArgs putArgs(&put.p);
  ASSERT_EQ(putArgs.Count(), 1u);  // the value is not positional
  EXPECT_EQ(putArgs.At(0)->vt, VT_I4);
  ASSERT_NE(putArgs.Value(), nullptr);
  EXPECT_EQ(BstrToString(putArgs.Value()->bstrVal), "new");

  DISPPARAMS none{nullptr, nullptr, 0, 0};
  EXPECT_EQ(DispArgs(&none).Count(), 0u);
  // A count that promises arguments without an array holds none.
  DISPPARAMS broken{nullptr, nullptr, 3, 0};
  EXPECT_EQ(DispArgs(&broken).Count(), 0u);
}

TEST(DispArgs, TypedReads) {
  Variant text("12"), word("abc"), missing = Variant::Missing(), null = Variant::Null();
  Params call({&text, &word, &missing, &null});
  DispArgs args(&call.p);
  std::string s;
  SHORT sh = 0;
  LONG l = 0;
  bool b = false;
  EXPECT_EQ(args.GetString(0, &s), S_OK);
  EXPECT_EQ(s, "12");
  // Text that holds a number converts, so "12" reads as 12, while "abc" below is a type mismatch
  // for both LONG and bool.
  EXPECT_EQ(args.GetShort(0, &sh), S_OK);
  EXPECT_EQ(sh, 12);
  EXPECT_EQ(args.GetLong(1, &l), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(args.GetBool(1, &b), DISP_E_TYPEMISMATCH);
  // An omitted argument fills a slot but reads as not supplied, with the same code as index 9
  // beyond the four arguments. A handler can therefore test for an optional argument in one way.
  // Null is different: it was supplied, but does not convert to text.
  EXPECT_EQ(args.GetString(2, &s), DISP_E_PARAMNOTFOUND);
  EXPECT_TRUE(args.IsMissing(2));
  EXPECT_EQ(args.GetString(3, &s), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(args.GetLong(9, &l), DISP_E_PARAMNOTFOUND);
  EXPECT_TRUE(args.IsMissing(9));
  EXPECT_FALSE(args.IsMissing(0));
}

TEST(DispArgs, ReferencesAndInterfaces) {
  SHORT sh = 1;
  LONG l = 2;
  BSTR text = nullptr;
  VARIANT inner;
  VariantInit(&inner);
  auto obj = MakeCom<Sample>();
  // A named pointer variable is needed because Variant::ByRef(&d) refers to the variable itself,
  // and RefDispatch must return that same address.
  IDispatch* d = obj.Get();
  Variant rs = Variant::ByRef(&sh), rl = Variant::ByRef(&l), rb = Variant::ByRef(&text),
          rv = Variant::ByRef(&inner), rd = Variant::ByRef(&d), direct(d), empty;
  Params call({&rs, &rl, &rb, &rv, &rd, &direct, &empty});
  DispArgs args(&call.p);
  EXPECT_EQ(args.RefShort(0), &sh);
  // The referenced type must match exactly. Handing out a SHORT as a LONG* would let a handler
  // write four bytes into two.
  EXPECT_EQ(args.RefLong(0), nullptr);
  EXPECT_EQ(args.RefLong(1), &l);
  EXPECT_EQ(args.RefBstr(2), &text);
  EXPECT_EQ(args.RefVariant(3), &inner);
  EXPECT_EQ(args.RefDispatch(4), &d);
  // GetUnknown follows the reference in argument 4 to the pointer it holds, so it gives the same
  // object as the direct argument 5. An empty argument and a reference to a number give null.
  EXPECT_EQ(args.GetUnknown(4), static_cast<IUnknown*>(d));
  EXPECT_EQ(args.GetUnknown(5), static_cast<IUnknown*>(d));
  EXPECT_EQ(args.GetUnknown(6), nullptr);
  EXPECT_EQ(args.GetUnknown(0), nullptr);
  // Reading a by-reference argument reads its target.
  LONG got = 0;
  EXPECT_EQ(args.GetLong(0, &got), S_OK);
  EXPECT_EQ(got, 1);
}

class DispatchTableTest : public ::testing::Test {
 protected:
  // Declared before the driver, whose initializer reads it; members are built in declaration
  // order.
  ComPtr<Sample> sample = MakeCom<Sample>();
  DispatchDriver driver{sample.Get()};
};

TEST_F(DispatchTableTest, NamesIgnoreCase) {
  const char* names[] = {"nAmE"};
  DISPID id = 0;
  EXPECT_EQ(sample->GetIDsOfNames(GUID_NULL, names, 1, 0x800, &id), S_OK);
  EXPECT_EQ(id, Sample::kName);
  EXPECT_EQ(driver.GetIdOfName("JOIN", &id), S_OK);
  EXPECT_EQ(id, Sample::kJoin);
  // Names must match in full: a shorter "Nam" and a longer "NameX" both fail. The id left from
  // "JOIN" is overwritten with DISPID_UNKNOWN, so a stale id cannot be used by mistake.
  EXPECT_EQ(driver.GetIdOfName("Nam", &id), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(id, DISPID_UNKNOWN);
  EXPECT_EQ(driver.GetIdOfName("NameX", &id), DISP_E_UNKNOWNNAME);
  // Further names are parameter names, which these tables do not know.
  const char* withParams[] = {"Join", "first"};
  // The call fails as a whole, yet the member's own id is still filled in; only the second slot
  // becomes DISPID_UNKNOWN.
  DISPID ids[2] = {0, 0};
  EXPECT_EQ(sample->GetIDsOfNames(GUID_NULL, withParams, 2, 0x800, ids), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(ids[0], Sample::kJoin);
  EXPECT_EQ(ids[1], DISPID_UNKNOWN);
}

TEST_F(DispatchTableTest, MethodGetAndPutReachTheirHandlers) {
  Variant result;
  // With the third argument left out the separator is "+", which also applies when that argument
  // is passed as Missing further down.
  ASSERT_EQ(driver.CallMethod(Sample::kJoin, {Variant("x"), Variant("y")}, &result), S_OK);
  EXPECT_EQ(result.Str(), "x+y");
  EXPECT_EQ(sample->lastCount, 2);
  ASSERT_EQ(driver.CallMethod(Sample::kJoin, {Variant("x"), Variant("y"), Variant("-")}, &result),
            S_OK);
  EXPECT_EQ(result.Str(), "x-y");
  ASSERT_EQ(
      driver.CallMethod(Sample::kJoin, {Variant("x"), Variant("y"), Variant::Missing()}, &result),
      S_OK);
  EXPECT_EQ(result.Str(), "x+y");
  // The second argument is required. The failed call also empties result, which still held "x+y"
  // from the call before.
  EXPECT_EQ(driver.CallMethod(Sample::kJoin, {Variant("x")}, &result), DISP_E_PARAMNOTFOUND);
  EXPECT_TRUE(result.IsEmpty());

  ASSERT_EQ(driver.GetProperty(Sample::kName, &result), S_OK);
  EXPECT_EQ(result.Str(), "first");
  ASSERT_EQ(driver.PutProperty(Sample::kName, Variant("second")), S_OK);
  EXPECT_EQ(sample->name, "second");

  // An indexed put: the index is positional, the value is not.
  ASSERT_EQ(driver.Invoke(Sample::kItem, DISPATCH_PROPERTYPUT, {Variant(SHORT(1)), Variant("B")},
                          nullptr),
            S_OK);
  EXPECT_EQ(sample->lastCount, 1);
  EXPECT_EQ(sample->items[1], "B");
  ASSERT_EQ(driver.Invoke(Sample::kItem, DISPATCH_PROPERTYGET, {Variant(SHORT(1))}, &result), S_OK);
  EXPECT_EQ(result.Str(), "B");
  // The range check belongs to the member, and its error code comes back through the driver
  // unchanged.
  EXPECT_EQ(driver.Invoke(Sample::kItem, DISPATCH_PROPERTYGET, {Variant(SHORT(7))}, &result),
            DISP_E_BADINDEX);
}

TEST_F(DispatchTableTest, MissingMembersAndKinds) {
  Variant result;
  // The id and the kind of call must both match an entry. 99 has no entry at all, kName is no
  // method, kReadOnly has no put and kJoin has no get, and all four give the same error.
  EXPECT_EQ(driver.CallMethod(99, {}, &result), DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(driver.CallMethod(Sample::kName, {}, &result), DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(driver.PutProperty(Sample::kReadOnly, Variant::Bool(false)), DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(driver.GetProperty(Sample::kJoin, &result), DISP_E_MEMBERNOTFOUND);
  // Callers that pass METHOD|GET reach a property get.
  ASSERT_EQ(driver.Invoke(Sample::kReadOnly, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {}, &result),
            S_OK);
  EXPECT_EQ(result.vt, VT_BOOL);
  // VARIANT_TRUE is -1, so a comparison with 1 would fail here.
  EXPECT_EQ(result.boolVal, VARIANT_TRUE);
}

TEST_F(DispatchTableTest, PutRefTakesAnObject) {
  auto other = MakeCom<com_test::Counted>();
  ASSERT_EQ(driver.PutRefProperty(Sample::kOwner, Variant(static_cast<IUnknown*>(other.Get()))),
            S_OK);
  EXPECT_EQ(sample->owner.Get(), other.Get());
  // The two references are the local pointer and the sample's owner; none taken for the call
  // itself may remain.
  EXPECT_EQ(other->RefCount(), 2);
  // A plain put falls back to the putref handler.
  ASSERT_EQ(driver.PutProperty(Sample::kOwner, Variant(static_cast<IUnknown*>(nullptr))), S_OK);
  // Putting a null object releases the previous owner, which leaves only the local pointer.
  EXPECT_EQ(other->RefCount(), 1);
}

TEST(DispatchDriver, WithoutAnObject) {
  DispatchDriver driver;
  EXPECT_FALSE(driver);
  DISPID id = 7;
  Variant result;
  EXPECT_EQ(driver.GetIdOfName("Name", &id), E_POINTER);
  EXPECT_EQ(driver.GetProperty(1, &result), E_POINTER);
  auto sample = MakeCom<Sample>();
  // Attach adds a reference of its own instead of taking over the caller's, so the count goes from
  // 1 to 2 and Release brings it back without destroying the sample.
  driver.Attach(sample.Get());
  EXPECT_EQ(sample->RefCount(), 2);
  driver.Release();
  EXPECT_EQ(sample->RefCount(), 1);
}

TEST(DispatchObject, TypeInfoIsAbsent) {
  auto sample = MakeCom<Sample>();
  UINT count = 9;
  EXPECT_EQ(sample->GetTypeInfoCount(&count), S_OK);
  EXPECT_EQ(count, 0u);
  // A non-null start value shows that the failing call clears the pointer, so a caller testing it
  // for null is not misled.
  ITypeInfo* info = reinterpret_cast<ITypeInfo*>(1);
  EXPECT_EQ(sample->GetTypeInfo(0, 0, &info), E_NOTIMPL);
  EXPECT_EQ(info, nullptr);
  ComPtr<IDispatch> asDispatch;
  EXPECT_EQ(sample.As(&asDispatch), S_OK);
  ComPtr<IUnknown> asUnknown;
  EXPECT_EQ(sample.As(&asUnknown), S_OK);
}

}  // namespace
