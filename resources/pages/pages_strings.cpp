// The page DLL's string table.
#include "pages/page_identities.h"
#include "pages/page_resource_ids.h"
#include "resources/pages/pages_resources.h"

std::map<UINT, std::string> PagesStrings() {
  using namespace pages_res;
  const bool kvr = edition::kContract;
  return {
      {kAppNameFormat, "%s"},
      {kRecordPageTypeName, kvr ? "RIRIZI.CZDKvrCntrPage" : "RIRIZI.CQPlxOppPage"},
      {kRecordPageCaption, kvr ? "合同(&r)" : "项目(&r)"},
      {kStatusActive, "Active"},
  };
}
