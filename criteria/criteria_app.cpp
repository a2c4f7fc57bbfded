/*
 * Starts the module through its base class with the criteria type library's identity, then names
 * the application after the product string.
 */
#include "criteria/criteria_app.h"

#include "common/dll/product_string.h"
#include "criteria/criteria_identities.h"

CCriteriaApp::CCriteriaApp()
    : CModuleApp(criteria_id::kTypeLib, criteria_id::kTypeLibMajor, criteria_id::kTypeLibMinor) {}

BOOL CCriteriaApp::InitInstance() {
  if (!CModuleApp::InitInstance()) return FALSE;
  const Bstr product = Bstr::Adopt(GetProductString(kShortProductNameKey));
  SetAppName(product.Str());
  return TRUE;
}
