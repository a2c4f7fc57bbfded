// Which property pages the host puts on a document's sheet. The host keeps
// its own table from document type to the class ids of the pages, in sheet
// order; a page takes its place only once its module has registered it: the
// class is registered as a COM class and is in the host's list of document
// pages (written by TLX_RegisterOVPropertyPage). Pages not registered (their
// module is not) are left out of the sheet.
#pragma once
#include <string>
#include <vector>

#include "platform/com/guid.h"

namespace hostapp {

// The pages the host lists for the document type (a GUID in any written
// form); empty for a type without pages.
std::vector<CLSID> DocumentTypePages(const std::string& typeGuid);

// The class ids of the type's pages that are registered, in sheet order.
std::vector<CLSID> RegisteredDocumentPages(const std::string& typeGuid);

// Whether the class is registered, both as a COM class and in the host's
// list of document pages.
bool IsRegisteredHostPage(REFCLSID clsid);

}  // namespace hostapp
