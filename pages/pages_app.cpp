#include "pages/pages_app.h"

#include "common/dll/product_string.h"
#include "pages/page_identities.h"
#include "pages/page_resource_ids.h"
#include "pages/pages_module.h"
#include "platform/mfc/module_state.h"
#include "platform/tlx/resource_links.h"

namespace {

// The format with its first "%s" replaced by `name`.
std::string FormatName(std::string format, const std::string& name) {
  const size_t at = format.find("%s");
  if (at != std::string::npos) format.replace(at, 2, name);
  return format;
}

}  // namespace

CPagesApp::CPagesApp()
    : CModuleApp(pages_id::kTypeLib, pages_id::kTypeLibMajor, pages_id::kTypeLibMinor) {}

BOOL CPagesApp::InitInstance() {
  if (!CModuleApp::InitInstance()) return FALSE;
  ModuleAuxData().Init();
  const Bstr product = Bstr::Adopt(GetProductString(kShortProductNameKey));
  SetAppName(FormatName(LoadModuleString(pages_res::kAppNameFormat), product.Str()));
  Link_TLXResSV_Resources();
  return TRUE;
}

int CPagesApp::ExitInstance() {
  SetAppName({});
  return CModuleApp::ExitInstance();
}
