// The string table.
#include "common/edition.h"
#include "funnel/funnel_resource_ids.h"
#include "resources/funnel/funnel_resources.h"

// Maps string ids to texts for the edition being built. The starting view, detail and, in the
// contract edition, amount repeat entries of the selector bar's lists, so change both together.
// The missing-table text needs one string argument.
std::map<UINT, std::string> FunnelStrings() {
  using namespace funnel_res;
  const bool kvr = edition::kContract;
  return {
      {kTypeName, edition::kFunnelTypeName},
      {kPageTypeName, edition::kFunnelPageTypeName},
      {kPageCaption, "通用"},
      {kDescriptiveName, edition::kFunnelDescriptiveName},
      {kStartView, "阶段"},
      {kStartDetailField, kvr ? "联系人" : "评级"},
      // The opportunity edition charts one amount, the forecast.
      {kStartAmountType, kvr ? "合同额" : "预测销售额"},
      {kRotateMenuItem, "旋转图表"},
      {kTableMissing, kvr ? "不能在下表中发现合同:\n%s" : "不能在下表中发现项目:\n%s"},
  };
}
