// The host serves its creatable classes from its own process: class objects
// registered with the platform, each creating objects against the host's
// context.
#include <functional>
#include <vector>

#include "hostapp/host_context.h"
#include "hostapp/objects/activity_page.h"
#include "hostapp/objects/column_chooser.h"
#include "hostapp/objects/host_objects.h"
#include "platform/com/creation.h"
#include "platform/com/registry.h"
#include "platform/tlx/record_update.h"

namespace hostapp {
namespace {

using Creator = std::function<ComPtr<IUnknown>()>;

// One factory type serves all the host's classes. What differs between them is the creator
// function, which is run anew for each CreateInstance.
class HostClassFactory : public ComObject<IClassFactory> {
 public:
  explicit HostClassFactory(Creator create) : create_(std::move(create)) {}

  HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    // The creators take no outer object, so aggregation cannot be offered.
    if (outer) return CLASS_E_NOAGGREGATION;
    ComPtr<IUnknown> object = create_();
    if (!object) return E_OUTOFMEMORY;
    // QueryInterface gives the caller its own reference. The local one ends on return, so an
    // object that lacks the requested interface is not kept by the factory.
    return object->QueryInterface(riid, ppv);
  }
  // No lock count is kept: the registrations last until RevokeHostClassObjects.
  HRESULT LockServer(BOOL) override { return S_OK; }

 private:
  Creator create_;
};

template <class I>
ComPtr<IUnknown> AsUnknown(const ComPtr<I>& p) {
  return QueryAs<IUnknown>(p.Get());
}

// The cookies of the current registrations, shared by Register and RevokeHostClassObjects. A class
// object can only be revoked by its cookie.
std::vector<DWORD>& Cookies() {
  static std::vector<DWORD> cookies;
  return cookies;
}

// The cookie is stored only when registration succeeds, so the list holds nothing that was not
// registered. REGCLS_MULTIPLEUSE lets one factory answer many creation requests.
bool Register(REFCLSID clsid, Creator create) {
  ComPtr<HostClassFactory> factory = MakeCom<HostClassFactory>(std::move(create));
  DWORD cookie = 0;
  if (FAILED(CoRegisterClassObject(clsid, static_cast<IClassFactory*>(factory.Get()),
                                   CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie)))
    return false;
  Cookies().push_back(cookie);
  return true;
}

// The string array and the product-name object are created by their ProgIDs,
// which the registry resolves.
void RegisterProgId(const char* progId, REFCLSID clsid) {
  // An existing CLSID entry for the ProgID is left as it is; the host's class is written only
  // where there is none.
  Registry& registry = Registry::Instance();
  const std::string key = std::string(HKCR) + "\\" + progId + "\\CLSID";
  if (!registry.GetValue(key)) registry.SetValue(key, "", GuidToString(clsid));
}

}  // namespace

void RegisterHostClassObjects(HostContext* ctx) {
  // Ends the registrations of an earlier call first, so calling this twice does not leave two
  // class objects for one class.
  RevokeHostClassObjects();
  // The creators hold the bare context pointer, so the context must live until
  // RevokeHostClassObjects has run.
  Register(CLSID_HostRecordset, [ctx] { return AsUnknown(CreateHostRecordset(ctx)); });
  Register(CLSID_HostQuery, [ctx] { return AsUnknown(CreateHostQuery(ctx)); });
  Register(CLSID_HostCollection, [] { return AsUnknown(CreateHostCollection()); });
  Register(CLSID_StringArray, [] { return AsUnknown(CreateStringArray()); });
  Register(CLSID_HostContact, [ctx] { return AsUnknown(CreateEmptyContact(ctx)); });
  Register(CLSID_QNameGenCtl, [ctx] { return AsUnknown(CreateQNameGen(ctx)); });
  Register(CLSID_HostZoneWindow, [ctx] { return AsUnknown(CreateHostZoneWindow(ctx)); });
  Register(CLSID_HostColumnChooser, [ctx] { return AsUnknown(CreateHostColumnChooser(ctx)); });
  Register(CLSID_HostColumnItem, [] { return AsUnknown(CreateHostColumnItem()); });
  Register(CLSID_HostActivityPage, [] { return AsUnknown(CreateActivityPage()); });
  RegisterProgId(kStringArrayProgId, CLSID_StringArray);
  RegisterProgId(kQNameGenProgId, CLSID_QNameGenCtl);
  Register(CLSID_OVRegisterCtl, [ctx] { return AsUnknown(CreateOVRegister(ctx)); });
  RegisterProgId(kOVRegisterProgId, CLSID_OVRegisterCtl);
  // The mode is read from the context at each call, so a later change to it is seen.
  TLX_SetRecUpdateTypeSource([ctx] { return ctx->recordUpdateMode; });
}

void RevokeHostClassObjects() {
  for (DWORD cookie : Cookies()) CoRevokeClassObject(cookie);
  Cookies().clear();
  // Drops the function that holds the context pointer, so it is not called after the context has
  // gone.
  TLX_SetRecUpdateTypeSource(nullptr);
}

}  // namespace hostapp
