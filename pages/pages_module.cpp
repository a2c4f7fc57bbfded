// The page DLL: its resources, its application object, its class factories
// and their registration, in the order they come to life.
#include "pages/pages_module.h"

#include "common/dll/module_app.h"
#include "pages/page_identities.h"
#include "pages/page_resource_ids.h"
#include "pages/pages_app.h"
#include "pages/payitem_page.h"
#include "pages/record_page.h"
#include "pages/sibling_pages.h"
#include "platform/com/creation.h"
#include "platform/mfc/class_registration.h"
#include "platform/mfc/object_factory.h"
#include "platform/tlx/com_registration.h"
#include "platform/tlx/host_registration.h"
#include "resources/pages/pages_resources.h"

namespace {

// The module's resources, from load to unload.
class ResourcesRegistration {
 public:
  ResourcesRegistration() {
    RegisterModuleResources(ThisModuleInstance(), &PagesModuleResources());
  }
  ~ResourcesRegistration() { UnregisterModuleResources(ThisModuleInstance()); }
};

// A host property page's factory: the COM registration of a property-page
// class and the entry in the host's list of document pages.
template <class Page>
class OvPageFactory : public CTypedObjectFactory<Page> {
 public:
  OvPageFactory(REFCLSID clsid, const char* progId, UINT typeNameId, UINT captionId)
      : CTypedObjectFactory<Page>(clsid, progId), typeNameId_(typeNameId), captionId_(captionId) {}

  BOOL UpdateRegistry(BOOL registering) override {
    if (registering) {
      const BOOL registered =
          AfxOleRegisterPropertyPageClass(ThisModuleInstance(), this->GetClassID(), typeNameId_);
      // The host's list does not decide the outcome.
      TLX_RegisterOVPropertyPage(this->GetClassID(), captionId_);
      return registered;
    }
    TLX_UnRegisterOVPropertyPage(this->GetClassID());
    return AfxOleUnregisterObjClass(this->GetClassID(), this->GetProgID());
  }

 private:
  UINT typeNameId_;
  UINT captionId_;
};

#if defined(EDITION_KVR)
// The payment-item page's factory: the COM registration of a property-page
// class, and the host's own page registration through its registration
// object, or the platform's when the host offers none.
class CPayItemPageFactory : public CTypedObjectFactory<CPayItemPage> {
 public:
  CPayItemPageFactory()
      : CTypedObjectFactory(pages_id::kPayItemPageClsid, pages_id::kPayItemPageProgId) {}

  BOOL UpdateRegistry(BOOL registering) override {
    if (!registering) {
      TLX_UnRegisterOVPropertyPage(GetClassID());
      return AfxOleUnregisterObjClass(GetClassID(), GetProgID());
    }
    const BOOL registered = AfxOleRegisterPropertyPageClass(ThisModuleInstance(), GetClassID(),
                                                            pages_res::kPayItemPageTypeName);
    const std::string classId = GuidToString(GetClassID());
    if (classId.empty()) return registered;
    const std::string caption = LoadModuleString(pages_res::kPayItemHostCaption);
    ComPtr<IOVRegisterCtl> host;
    CLSID hostClass{};
    if (SUCCEEDED(CLSIDFromProgID(kOVRegisterProgId, &hostClass)) &&
        SUCCEEDED(CoCreateInstance(hostClass, nullptr, CLSCTX_ALL, IOVRegisterCtl::iid,
                                   host.PutVoid())) &&
        host) {
      const Bstr id(classId), text(caption), frame("/PPages/ConPPCustomFieldFrame.asp");
      host->RegisterPage(id.Get(), text.Get(), frame.Get());
    } else {
      TLX_RegisterOVPropertyPage(GetClassID(), pages_res::kPayItemHostCaption);
    }
    return registered;
  }
};
#endif

// In this order: resources first, the application's start last.
ResourcesRegistration resources;
TLX_AUX_DATA auxData;
CPagesApp theApp;
OvPageFactory<RecordPage> recordPageFactory(pages_id::kRecordPageClsid,
                                            pages_id::kRecordPageProgId,
                                            pages_res::kRecordPageTypeName,
                                            pages_res::kRecordPageCaption);
OvPageFactory<CoachPage> coachPageFactory(pages_id::kCoachPageClsid, pages_id::kCoachPageProgId,
                                          pages_res::kCoachPageTypeName,
                                          pages_res::kCoachPageCaption);
#if !defined(EDITION_KVR)
OvPageFactory<CQPlxStrategyPage> strategyPageFactory(pages_id::kStrategyPageClsid,
                                                     pages_id::kStrategyPageProgId,
                                                     pages_res::kStrategyPageTypeName,
                                                     pages_res::kStrategyPageCaption);
#endif
#if defined(EDITION_KVR)
CPayItemPageFactory payItemPageFactory;
#endif
AppLifetime lifetime(theApp);

}  // namespace

TLX_AUX_DATA& ModuleAuxData() { return auxData; }

CModuleApp& TheModuleApp() { return theApp; }
