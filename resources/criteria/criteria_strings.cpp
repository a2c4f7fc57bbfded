// The criteria DLL's string table.
#include "criteria/criteria_identities.h"
#include "criteria/criteria_resource_ids.h"
#include "resources/criteria/criteria_resources.h"

// Maps string ids to texts; the edition chooses the display name and caption, while the type name
// comes from the shared identities.
std::map<UINT, std::string> CriteriaStrings() {
  using namespace criteria_res;
  const bool kvr = edition::kContract;
  return {
      {kPageTypeName, criteria_id::kPageProgId},
      {kDisplayName, kvr ? "合同" : "项目"},
      {kPageCaption, kvr ? "合同(&C)" : "项目(&O)"},
  };
}
