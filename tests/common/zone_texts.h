// The list zone's texts as the user and the host see them, written out per
// edition, for tests to compare with what the module shows and sends.
#pragma once

#include "platform/com/guid.h"

#if defined(EDITION_KVR) || defined(EDITION_PLX)
#include "tests/common/edition_under_test.h"
#endif

namespace zone_texts {

// The host's tool bar of the default init string, the same in both editions.
inline constexpr const char* kToolBar =
    "[CreateToolBar(6517|Most Recent Interactions|\"TaskOCX|DoFilter(0|)\"|6513|Follow-Ups|"
    "\"TaskOCX|DoFilter(4|)\"|1)]";

// The progress dialog's text while a long loading reads its rows.
inline constexpr const char* kProgressText = "读取数据...\n\n 按<Esc>取消该过程。";
// The question before a record is deleted.
inline constexpr const char* kDeleteQuestion = "您确定想删除: ' %s'吗?";

struct EditionTexts {
  const char* name;  // the module's file name without its extension
  const char* table;
  const char* quickPickTable;
  const char* documentType;    // a new record's host document type
  const char* defaultColumns;  // the default init string's columns group
  const char* totals[3];       // the totals box's three labels, in order
  const char* rollUpCaption;
  const char* viewAllCaption;
  const char* tableMissing;
  const char* progressCaption;
  const char* aboutCaption;
  const char* aboutLine;
  const char* statesCommand;  // the group the funnel chart asks with
  const char* statesName;     // the name of the group the states go in
  const char* graphTag;
  const char* funnelProgId;
  // The module's identities.
  GUID controlClsid;
  GUID dispatchIid;
  GUID eventsIid;
  GUID typeLib;
};

// Both editions' list zones share one property page class.
inline constexpr GUID kPageClsid = MakeGuid("AFC00A46-5AAA-11D1-AF96-0000C05D020D");

inline constexpr EditionTexts kContract{
    "KvrZone",
    "KVR_Data",
    "KVR_QuickPick",
    "{guid {7466DD90-5D43-11D1-AF96-0000C05D020D}}",
    "[SetListColumns(\"0||   FH |GUID\"|\"0||   FH |ContactGUID\"|\"0||   FH |EditSecType\"|"
    "\"0||   FH |ViewSecType\"|\"0||   FH |ViewUserGUID\"|\"0||   FH |ViewGroupGUID\"|"
    "\"0||   FH |EditUserGUID\"|\"0||   FH |GUID\"|\"0||   FH |EditGroupGUID\"|"
    "\"15|合同号|LaZ   |ContractNum\"|\"15|合同类型|LaZ   |ProductType\"|"
    "\"15|合同额|RaZ    3|Revenue\"|\"15|已到金额|RaZ    3|ReceivedAmount\"|"
    "\"15|阶段|LaZ   |Phase\"|\"15|状态|LaZ   |Status\"|\"20|签字日期|LaZ    4|ContractDate\"|"
    "\"20|客户|LaZ   |Contact\")]",
    {" 实收总额\t", " 采购成本合计\t", " 合同总额\t"},
    "上滚合同",
    "所有合同",
    "在下列数据库中没有发现合同表格:\n%s",
    "联系人相关的合同",
    "关于合同管理",
    "合同管理模块",
    "KvrSendStates",
    "KvrStates",
    "KVRGraph",
    "KvrFunnel.KvrFunnelCtrl.1",
    MakeGuid("AFC00A45-5AAA-11D1-AF96-0000C05D0202"),
    MakeGuid("AFC00A43-5AAA-11D1-AF96-0000C05D020F"),
    MakeGuid("AFC00A44-5AAA-11D1-AF96-0000C05D0201"),
    MakeGuid("AFC00A42-5AAA-11D1-AF96-0000C05D020E"),
};

inline constexpr EditionTexts kOpportunity{
    "PlxZone",
    "PLX_Data",
    "PLX_QuickPick",
    "{guid {8466DD90-5D43-11D1-AF96-0000C05D020D}}",
    "[SetListColumns(\"0||   FH |GUID\"|\"0||   FH |ContactGUID\"|\"0||   FH |EditSecType\"|"
    "\"0||   FH |ViewSecType\"|\"0||   FH |ViewUserGUID\"|\"0||   FH |ViewGroupGUID\"|"
    "\"0||   FH |EditUserGUID\"|\"0||   FH |GUID\"|\"0||   FH |EditGroupGUID\"|"
    "\"20|预测结束日期|LaZ    4|ForecastCloseDate\"|\"20|类型|LaZ   |OppType\"|"
    "\"25|阶段|LaZ   |Phase\"|\"15|状态|LaZ   |Status\"|\"15|预测|RaZ    3|Forecast\"|"
    "\"20|客户|LaZ   |Contact\")]",
    {" 预测销售总额\t", " 平均成功概率\t", " 潜在销售总额\t"},
    "上滚项目",
    "所有项目",
    "在下列数据库中没有发现项目表格:\n%s",
    "联系人相关的项目",
    "关于项目管理",
    "项目管理模块",
    "PlxSendStates",
    "PlxStates",
    "PLXGraph",
    "PlxFunnel.PlxFunnelCtrl.1",
    MakeGuid("AFC00A45-5AAA-11D1-AF96-0000C05D020D"),
    MakeGuid("AFC00A43-5AAA-11D1-AF96-0000C05D020D"),
    MakeGuid("AFC00A44-5AAA-11D1-AF96-0000C05D020D"),
    MakeGuid("AFC00A42-5AAA-11D1-AF96-0000C05D020D"),
};

// The texts of the edition a test binary is built for.
#if defined(EDITION_KVR) || defined(EDITION_PLX)
inline constexpr const EditionTexts& kUnderTest =
    test_edition::kContract ? kContract : kOpportunity;
#endif

}  // namespace zone_texts
