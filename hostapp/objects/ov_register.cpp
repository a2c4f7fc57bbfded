/*
 * Keeps the host's list of pages in the registry, one key per class id with the caption and the
 * frame as its values. Registering and unregistering both build the key through PageKey, so they
 * meet at the same key for the same GUID. Callers by name come through the dispatch table, which
 * turns the arguments into strings first.
 */
#include "hostapp/objects/ov_register.h"

#include "hostapp/objects/dispatch_util.h"
#include "hostapp/objects/host_objects.h"
#include "platform/com/registry.h"
#include "platform/tlx/host_registration.h"

namespace hostapp {

namespace {

// The page's key in the host's list; false for a text that is no GUID.
bool PageKey(BSTR classId, std::string* key) {
  // The text is parsed and written out again, so different spellings of one GUID give one key, and
  // nothing but a GUID becomes part of the path.
  GUID clsid{};
  if (!GuidFromText(BstrToString(classId), &clsid)) return false;
  *key = std::string(kHostPageListKey) + "\\" + GuidToString(clsid);
  return true;
}

}  // namespace

HRESULT OVRegisterCtl::RegisterPage(BSTR classId, BSTR caption, BSTR framePath) {
  std::string key;
  if (!PageKey(classId, &key)) return E_INVALIDARG;
  Registry& registry = Registry::Instance();
  if (!registry.SetValue(key, "Caption", BstrToString(caption)) ||
      !registry.SetValue(key, "Frame", BstrToString(framePath)))
    return E_FAIL;
  // The trace shows only the GUID, the part of the key after its last backslash. Both the context
  // and its trace function may be absent.
  if (ctx_ && ctx_->trace) ctx_->trace("host: RegisterPage " + key.substr(key.rfind('\\') + 1));
  return S_OK;
}

HRESULT OVRegisterCtl::UnregisterPage(BSTR classId) {
  std::string key;
  if (!PageKey(classId, &key)) return E_INVALIDARG;
  Registry& registry = Registry::Instance();
  // A page that is not in the list counts as removed, so unregistering twice succeeds; E_FAIL is
  // left for a key that exists and could not be deleted.
  return !registry.KeyExists(key) || registry.DeleteKey(key) ? S_OK : E_FAIL;
}

const DispatchTable<OVRegisterCtl>& OVRegisterCtl::Dispatch() {
  using Self = OVRegisterCtl;
  static const DispatchTable<Self> table{
      Method<Self>(1, "UnregisterPage",
                   [](Self& s, const DispArgs& a, Variant*) {
                     Bstr id;
                     HRESULT hr = ArgBstr(a, 0, &id);
                     return FAILED(hr) ? hr : s.UnregisterPage(id.Get());
                   }),
      Method<Self>(2, "RegisterPage",
                   [](Self& s, const DispArgs& a, Variant*) {
                     Bstr id, caption, frame;
                     HRESULT hr = ArgBstr(a, 0, &id);
                     // Conversion stops at the first argument that fails, and then nothing is
                     // registered.
                     if (SUCCEEDED(hr)) hr = ArgBstr(a, 1, &caption);
                     if (SUCCEEDED(hr)) hr = ArgBstr(a, 2, &frame);
                     return FAILED(hr) ? hr : s.RegisterPage(id.Get(), caption.Get(), frame.Get());
                   }),
  };
  return table;
}

ComPtr<IOVRegisterCtl> CreateOVRegister(HostContext* ctx) {
  return ComPtr<IOVRegisterCtl>::Adopt(new OVRegisterCtl(ctx));
}

}  // namespace hostapp
