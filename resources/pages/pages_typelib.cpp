// The page DLL's type library: the library and the record page's class.
// The pages serve no dispatch interface of their own.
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
  return lib;
}

}  // namespace

const TypeLibDescription& PagesTypeLib() {
  static const TypeLibDescription lib = Describe();
  return lib;
}
