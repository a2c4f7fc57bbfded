// The page DLL's type library: the library, the record page's class and, in
// the contract edition, the payment-item dialog's interface and class.
#include "pages/page_identities.h"
#include "resources/pages/pages_resources.h"

namespace {

TypeLibDescription Describe() {
  TypeLibDescription lib;
  lib.libid = pages_id::kTypeLib;
  lib.major = pages_id::kTypeLibMajor;
  lib.minor = pages_id::kTypeLibMinor;
  lib.name = pages_id::kTypeLibName;
  lib.helpString = pages_id::kTypeLibHelp;
  lib.coclasses = {{pages_id::kRecordPageClsid, pages_id::kRecordPageClassName,
                    pages_id::kRecordPageClassName, GUID_NULL, GUID_NULL, false}};
  if (edition::kContract) {
    // The payment-item dialog's interface, declared without members.
    lib.interfaces.push_back({pages_id::kPayItemDialogIid, "IZDKvrPayItemDLG", "", true, {}});
    lib.coclasses.push_back({pages_id::kPayItemDialogClsid, "ZDKvrPayItemDLG", "",
                             pages_id::kPayItemDialogIid, GUID_NULL, false});
  }
  return lib;
}

}  // namespace

const TypeLibDescription& PagesTypeLib() {
  static const TypeLibDescription lib = Describe();
  return lib;
}
