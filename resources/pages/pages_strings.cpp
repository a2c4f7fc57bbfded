// The page DLL's string table.
#include "pages/page_identities.h"
#include "pages/page_resource_ids.h"
#include "resources/pages/pages_resources.h"

// Builds the page DLL's strings, keyed by resource id. A common set comes first, with the contract
// or opportunity wording picked by kvr, and then exactly one of the two blocks below adds that
// edition's own strings. Entries containing %s are formats and need one string argument. Each call
// returns a new map.
std::map<UINT, std::string> PagesStrings() {
  using namespace pages_res;
  const bool kvr = edition::kContract;
  std::map<UINT, std::string> strings = {
      {kAppNameFormat, "%s"},
      {kRecordPageTypeName, kvr ? "RIRIZI.CZDKvrCntrPage" : "RIRIZI.CQPlxOppPage"},
      {kRecordPageCaption, kvr ? "合同(&r)" : "项目(&r)"},
      {kStatusActive, "Active"},
      {kRecordNotSaved, "记录没有保存。"},
      {kFieldNotStorable, "字段 %s 的值无法保存，请改正后再试。"},
      {kRowNotWritten, "数据库拒绝写入记录（错误 %s）。"},
      {kInvalidInput, "输入值无效。"},
      {kCoachPageTypeName, kvr ? "RIRIZI.CZDKvrCoachPage" : "RIRIZI.CQPlxCoachPage"},
      {kCoachPageCaption, "辅导(&C)"},
      {kCoachTypeLabel, kvr ? "合同:" : "项目:"},
      {kCoachPhaseLabel, "阶段:"},
      {kCoachRatingLabel, "评级:"},
      {kCoachStatusLabel, "状态:"},
  };
  // insert leaves an existing key untouched, so an id that is already in the common set would keep
  // its common text.
  if (!kvr) {
    strings.insert({
        {kStrategyPageTypeName, "RIRIZI.CQPlxStrategyPage"},
        {kStrategyPageCaption, "策略(&t)"},
        {kCoachReasonLabel, "原因:"},
    });
  }
  if (kvr) {
    strings.insert({
        {kPayItemPageTypeName, "RIRIZI.CPayItemPage"},
        {kPayItemPageCaption, "收款记录"},
        {kPayItemHostCaption, "收款记录"},
        {kPlanPaidTitle, "计划到款"},
        {kPlanPaidDateTitle, "计划到款日期"},
        {kRealPaidTitle, "实际收款"},
        {kRealPaidDateTitle, "实际收款日期"},
        {kInvoiceTitle, "开票金额"},
        {kInvoiceDateTitle, "开票日期"},
    });
  }
  return strings;
}
