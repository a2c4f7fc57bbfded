// Small COM objects shared by the COM tests.
#pragma once
#include "platform/com/dispatch.h"

namespace com_test {

// A plain object whose reference count the tests watch.
class Counted : public ComObject<IUnknown> {};

// A dispatch object with a value property (DISPID 0) and a few members.
class Sample : public DispatchObject<Sample, IDispatch> {
 public:
  // Zero is DISPID_VALUE, the member automation uses when a caller names none.
  static constexpr DISPID kValue = 0;
  static constexpr DISPID kName = 1;
  static constexpr DISPID kJoin = 2;
  static constexpr DISPID kItem = 3;
  static constexpr DISPID kReadOnly = 4;
  static constexpr DISPID kOwner = 5;

  // The state is public, so a test can set it up or check it without going through Invoke.
  std::string name = "first";
  LONG value = 42;
  std::vector<std::string> items{"a", "b", "c"};
  ComPtr<IUnknown> owner;
  // Join and the put of Item store here how many arguments reached them; -1 means neither has run
  // yet.
  int lastCount = -1;

  static const DispatchTable<Sample>& Dispatch() {
    // After its id and name, each entry has four handler slots: method, property get, property put
    // and put by reference. A null slot means the member has no such form. The table is built once
    // and shared by all objects, so handlers reach the state only through the Sample they are
    // passed.
    static const DispatchTable<Sample> table{
        {kValue, "Value", nullptr,
         [](Sample& s, const DispArgs&, Variant* r) {
           *r = Variant(s.value);
           return S_OK;
         },
         nullptr, nullptr},
        {kName, "Name", nullptr,
         [](Sample& s, const DispArgs&, Variant* r) {
           *r = Variant(s.name);
           return S_OK;
         },
         [](Sample& s, const DispArgs& a, Variant*) {
           // The value of a put comes through Value(), apart from the indexed arguments.
           if (!a.Value()) return DISP_E_PARAMNOTFOUND;
           std::string text;
           // The text is converted into a local first, so a value that cannot be converted leaves
           // the name as it was.
           if (!Variant(*a.Value()).ToString(&text)) return DISP_E_TYPEMISMATCH;
           s.name = text;
           return S_OK;
         },
         nullptr},
        // Join(first, second[, separator]) joins two texts.
        {kJoin, "Join",
         [](Sample& s, const DispArgs& a, Variant* r) {
           // Stored before the arguments are checked, so the count is known even when the call
           // fails.
           s.lastCount = int(a.Count());
           std::string x, y, sep = "+";
           HRESULT hr = a.GetString(0, &x);
           // The second text is read only if the first was good, so the error returned is that of
           // the first bad argument.
           if (SUCCEEDED(hr)) hr = a.GetString(1, &y);
           if (FAILED(hr)) return hr;
           // Without a third argument the separator stays "+", so "a" and "b" give "a+b"; with "-"
           // they give "a-b".
           if (!a.IsMissing(2)) a.GetString(2, &sep);
           *r = Variant(x + sep + y);
           return S_OK;
         },
         nullptr, nullptr, nullptr},
        // Item(index) as a property with an argument; its put takes a value.
        {kItem, "Item", nullptr,
         [](Sample& s, const DispArgs& a, Variant* r) {
           SHORT i = 0;
           HRESULT hr = a.GetShort(0, &i);
           if (FAILED(hr)) return hr;
           // With the three items above, 0 to 2 are valid, and both -1 and 3 are refused.
           if (i < 0 || size_t(i) >= s.items.size()) return DISP_E_BADINDEX;
           *r = Variant(s.items[size_t(i)]);
           return S_OK;
         },
         [](Sample& s, const DispArgs& a, Variant*) {
           s.lastCount = int(a.Count());
           SHORT i = 0;
           HRESULT hr = a.GetShort(0, &i);
           if (FAILED(hr)) return hr;
           // A missing value gives the same error as a bad index here, while Name answers
           // DISP_E_PARAMNOTFOUND.
           if (i < 0 || size_t(i) >= s.items.size() || !a.Value()) return DISP_E_BADINDEX;
           s.items[size_t(i)] = Variant(*a.Value()).Str();
           return S_OK;
         },
         nullptr},
        {kReadOnly, "ReadOnly", nullptr,
         [](Sample&, const DispArgs&, Variant* r) {
           *r = Variant::Bool(true);
           return S_OK;
         },
         nullptr, nullptr},
        {kOwner, "Owner", nullptr,
         [](Sample& s, const DispArgs&, Variant* r) {
           *r = Variant(s.owner.Get());
           return S_OK;
         },
         nullptr,
         [](Sample& s, const DispArgs& a, Variant*) {
           // Owner fills only the by-reference slot and leaves the plain put null, so a test can
           // tell the two kinds of put apart.
           if (!a.Value()) return DISP_E_PARAMNOTFOUND;
           s.owner = ComPtr<IUnknown>(Variant(*a.Value()).Unknown());
           return S_OK;
         }},
    };
    return table;
  }
};

}  // namespace com_test
