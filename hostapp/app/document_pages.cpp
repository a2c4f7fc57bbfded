/*
 * Maps a document type to its property pages through a fixed table and then filters that list by
 * what the registry holds. Nothing is cached from the registry, so a page registered later appears
 * at the next call.
 */
#include "hostapp/app/document_pages.h"

#include "platform/com/registry.h"
#include "platform/tlx/host_registration.h"

namespace hostapp {

namespace {

struct TypePages {
  GUID type;
  std::vector<CLSID> pages;
};

// The record documents: the record page first, then the coach page and the
// payment-item page (contract) or the strategy page (opportunity).
const std::vector<TypePages>& PageTable() {
  // The order within a row is the sheet order. Several ids in the two rows differ only in their
  // last digit (020E against 020D), so take care when copying one.
  static const std::vector<TypePages> table{
      {MakeGuid("7466DD90-5D43-11D1-AF96-0000C05D020D"),
       {MakeGuid("14A07640-5D3A-11D1-AF96-0000C05D020E"),
        MakeGuid("A1C45640-9993-11D1-AFB0-0000C05D020E"),
        MakeGuid("A9929D61-64D4-11D1-9D98-006097CCE443")}},
      {MakeGuid("8466DD90-5D43-11D1-AF96-0000C05D020D"),
       {MakeGuid("14A07640-5D3A-11D1-AF96-0000C05D020D"),
        MakeGuid("A1C45640-9993-11D1-AFB0-0000C05D020D"),
        MakeGuid("0D2F1970-5F83-11D1-AF96-0000C05D020D")}},
  };
  return table;
}

}  // namespace

std::vector<CLSID> DocumentTypePages(const std::string& typeGuid) {
  GUID type = GUID_NULL;
  // Text that is no GUID gives an empty list, the same answer as an unknown type.
  if (!GuidFromText(typeGuid, &type)) return {};
  for (const TypePages& entry : PageTable())
    if (entry.type == type) return entry.pages;
  return {};
}

bool IsRegisteredHostPage(REFCLSID clsid) {
  const Registry& registry = Registry::Instance();
  const std::string id = GuidToString(clsid);
  // Both keys must exist: a COM class missing from the host's page list is not accepted, nor is a
  // listed page whose class is gone.
  return registry.KeyExists(std::string(HKCR) + "\\CLSID\\" + id) &&
         registry.KeyExists(std::string(kHostPageListKey) + "\\" + id);
}

std::vector<CLSID> RegisteredDocumentPages(const std::string& typeGuid) {
  std::vector<CLSID> pages;
  for (const CLSID& clsid : DocumentTypePages(typeGuid))
    if (IsRegisteredHostPage(clsid)) pages.push_back(clsid);
  return pages;
}

}  // namespace hostapp
