#include "common/dll/product_string.h"

#include "platform/com/creation.h"
#include "platform/host/host_interfaces.h"

BSTR GetProductString(const char* key) {
  Bstr result;
  CLSID clsid = GUID_NULL;
  ComPtr<IQNameGen> names;
  if (SUCCEEDED(CLSIDFromProgID(kQNameGenProgId, &clsid)) &&
      SUCCEEDED(CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IQNameGen::iid, names.PutVoid())) &&
      names) {
    Bstr keyText(key ? key : "");
    Bstr text;
    // A failing lookup may still have given a text: it is not used.
    if (SUCCEEDED(names->Lookup(keyText.Get(), text.Put()))) result = std::move(text);
  }
  return SysAllocStdString(result.Str());
}
