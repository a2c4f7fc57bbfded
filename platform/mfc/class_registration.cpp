/*
 * Registers a property-page class under a name from the module's strings, stopping before
 * registration when that name is empty.
 */
#include "platform/mfc/class_registration.h"

#include "platform/com/registration.h"
#include "platform/win/resources.h"

BOOL AfxOleRegisterPropertyPageClass(HINSTANCE module, REFCLSID clsid, UINT typeNameId) {
  const std::string typeName = LoadResourceString(module, typeNameId);
  if (typeName.empty()) return FALSE;
  return RegisterPropertyPageClass(module, clsid, typeName.c_str(), "Apartment");
}
