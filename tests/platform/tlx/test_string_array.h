// A small string array for the list control's tests, creatable by the
// host's string-array ProgID while a RegisteredStringArray lives.
#pragma once
#include <string>
#include <vector>

#include "platform/com/creation.h"
#include "platform/com/registry.h"
#include "platform/host/host_interfaces.h"

namespace tlx_test {

class TestStringArray : public DispatchObject<TestStringArray, IStringArray> {
 public:
  static const DispatchTable<TestStringArray>& Dispatch() {
    static const DispatchTable<TestStringArray> table{};
    return table;
  }
  std::vector<std::string> items;
  // What Init answers: 1 when true, 0 when false, which a caller takes as an array that could not
  // be set up.
  bool ready = true;

  HRESULT Count(SHORT* count) override {
    *count = SHORT(items.size());
    return S_OK;
  }
  HRESULT SetDelimiter(BSTR) override { return S_OK; }
  HRESULT Item(LONG index, BSTR* text) override {
    // Items count from 1. The test for less than 1 comes first, so a negative index never reaches
    // the cast to size_t, where it would turn into a huge number.
    if (index < 1 || size_t(index) > items.size()) return DISP_E_BADINDEX;
    *text = SysAllocStdString(items[size_t(index) - 1]);
    return S_OK;
  }
  HRESULT Append(BSTR text, SHORT* index) override {
    // After the push the item count is also the new item's index, since items count from 1.
    items.push_back(BstrToString(text));
    *index = SHORT(items.size());
    return S_OK;
  }
  HRESULT Sort(SHORT, SHORT) override { return E_NOTIMPL; }
  HRESULT GetPart(SHORT, SHORT, BSTR* text) override {
    *text = nullptr;
    return E_NOTIMPL;
  }
  HRESULT Init(SHORT* answer) override {
    *answer = ready ? 1 : 0;
    return S_OK;
  }
  HRESULT GetDelimiter(BSTR* delimiter) override {
    *delimiter = SysAllocString("|");
    return S_OK;
  }
};

class StringArrayFactory : public ComObject<IClassFactory> {
 public:
  bool ready = true;
  HRESULT CreateInstance(IUnknown*, REFIID riid, void** ppv) override {
    ComPtr<TestStringArray> array = MakeCom<TestStringArray>();
    // Copied when the array is made, so changing the factory's flag affects later arrays and not
    // those already handed out.
    array->ready = ready;
    return array->QueryInterface(riid, ppv);
  }
  HRESULT LockServer(BOOL) override { return S_OK; }
};

// Makes the string array creatable for as long as this object lives. The registry leads from the
// ProgID to the class id, and the class object registered under that id is the factory. The
// destructor undoes both, so other tests find nothing registered.
class RegisteredStringArray {
 public:
  RegisteredStringArray() : factory_(MakeCom<StringArrayFactory>()) {
    Registry::Instance().SetValue(std::string(HKCR) + "\\" + kStringArrayProgId + "\\CLSID", "",
                                  GuidToString(CLSID_StringArray));
    CoRegisterClassObject(CLSID_StringArray, static_cast<IClassFactory*>(factory_.Get()),
                          CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_);
  }
  ~RegisteredStringArray() {
    CoRevokeClassObject(cookie_);
    Registry::Instance().DeleteKey(std::string(HKCR) + "\\" + kStringArrayProgId);
  }
  StringArrayFactory& Factory() { return *factory_.Get(); }

 private:
  ComPtr<StringArrayFactory> factory_;
  DWORD cookie_ = 0;
};

// The returned pointer is a temporary that lasts to the end of the full expression, so
// ArrayOf(...).Get() may be passed straight to a call but not kept.
inline ComPtr<IStringArray> ArrayOf(std::vector<std::string> items) {
  ComPtr<TestStringArray> array = MakeCom<TestStringArray>();
  array->items = std::move(items);
  return ComPtr<IStringArray>(array.Get());
}

}  // namespace tlx_test
