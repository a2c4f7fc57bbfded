/*
 * Starts and ends the page module around its base class: the base starts first, and when it fails,
 * neither drawing data, product name nor resource links are set up.
 */
#include "pages/pages_app.h"

#include "pages/page_identities.h"
#include "pages/page_resource_ids.h"
#include "pages/pages_module.h"
#include "pages/product_caption.h"
#include "platform/mfc/module_state.h"
#include "platform/tlx/resource_links.h"

CPagesApp::CPagesApp()
    : CModuleApp(pages_id::kTypeLib, pages_id::kTypeLibMajor, pages_id::kTypeLibMinor) {}

BOOL CPagesApp::InitInstance() {
  if (!CModuleApp::InitInstance()) return FALSE;
  ModuleAuxData().Init();
  SetAppName(ProductCaption());
  Link_TLXResSV_Resources();
  return TRUE;
}

int CPagesApp::ExitInstance() {
  SetAppName({});
  return CModuleApp::ExitInstance();
}
