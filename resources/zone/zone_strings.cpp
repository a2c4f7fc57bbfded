// The string table.
#include "common/edition.h"
#include "resources/zone/zone_resources.h"
#include "zone/zone_resource_ids.h"

namespace {

// The host's tool bar; the same in both editions.
constexpr const char* kToolBarGroup =
    "[CreateToolBar(6517|Most Recent Interactions|\"TaskOCX|DoFilter(0|)\"|6513|Follow-Ups|"
    "\"TaskOCX|DoFilter(4|)\"|1)]";

// The hidden system columns every column set carries, then the edition's own.
constexpr const char* kHiddenColumns =
    "\"0||   FH |GUID\"|\"0||   FH |ContactGUID\"|\"0||   FH |EditSecType\"|"
    "\"0||   FH |ViewSecType\"|\"0||   FH |ViewUserGUID\"|\"0||   FH |ViewGroupGUID\"|"
    "\"0||   FH |EditUserGUID\"|\"0||   FH |GUID\"|\"0||   FH |EditGroupGUID\"";

#if defined(EDITION_KVR)
// The literals run together into one text with a bar between quoted entries and none at either
// end. DefaultColumnsGroup supplies the bar between the hidden and the visible part, so an extra
// one here would add an empty entry.
constexpr const char* kVisibleColumns =
    "\"15|合同号|LaZ   |ContractNum\"|\"15|合同类型|LaZ   |ProductType\"|"
    "\"15|合同额|RaZ    3|Revenue\"|\"15|已到金额|RaZ    3|ReceivedAmount\"|"
    "\"15|阶段|LaZ   |Phase\"|\"15|状态|LaZ   |Status\"|\"20|签字日期|LaZ    4|ContractDate\"|"
    "\"20|客户|LaZ   |Contact\"";
#else
// Same constant name as the other branch, so DefaultColumnsGroup needs no condition of its own.
// The lists differ in columns as well as captions: Phase, Status and Contact are in both, while
// OppType and Forecast appear here and ProductType and Revenue there.
constexpr const char* kVisibleColumns =
    "\"20|预测结束日期|LaZ    4|ForecastCloseDate\"|\"20|类型|LaZ   |OppType\"|"
    "\"25|阶段|LaZ   |Phase\"|\"15|状态|LaZ   |Status\"|\"15|预测|RaZ    3|Forecast\"|"
    "\"20|客户|LaZ   |Contact\"";
#endif

// The leading std::string is needed because two character pointers cannot be added. The result
// opens with the hidden GUID column and ends with Contact, followed by ")]".
std::string DefaultColumnsGroup() {
  return std::string("[SetListColumns(") + kHiddenColumns + "|" + kVisibleColumns + ")]";
}

}  // namespace

// Builds a new map on each call. An identifier listed twice would keep its first text without any
// error. Texts with %s or %1 are stored unfilled, so an edited text has to keep its placeholders
// and, as in kDuplicateCode with two %s, their order.
std::map<UINT, std::string> ZoneStrings() {
  using namespace zone_res;
  // The columns are chosen by the EDITION_KVR macro but the texts below by this constant, so both
  // have to stand for the same edition.
  const bool kvr = edition::kContract;
  return {
      {kTypeName, edition::kZoneTypeName},
      {kPageTypeName, edition::kZonePageTypeName},
      {kPageCaption, "General"},
      {kDefaultToolBar, kToolBarGroup},
      {kDefaultColumns, DefaultColumnsGroup()},
      {kDeleteQuestion, "您确定想删除: ' %s'吗?"},
      {kCreateCaption, "创建%1"},
      {kEditCaption, "编辑%1"},
      {kDuplicateCode, " %s '%s'已经存在。"},
      {kProductCaption, "Fernlake Tidewell"},
      {kTotalsLine1, kvr ? " 实收总额\t" : " 预测销售总额\t"},
      {kTotalsLine2, kvr ? " 采购成本合计\t" : " 平均成功概率\t"},
      {kTotalsLine3, kvr ? " 合同总额\t" : " 潜在销售总额\t"},
      {kRollUpCaption, kvr ? "上滚合同" : "上滚项目"},
      {kViewAllCaption, kvr ? "所有合同" : "所有项目"},
      {kTableMissing,
       kvr ? "在下列数据库中没有发现合同表格:\n%s" : "在下列数据库中没有发现项目表格:\n%s"},
      {kToolBarKeyword, "FilterAndHideTB"},
      {kMenuSetColumns, "设置列表列..."},
      {kMenuProperties, "属性(&P)"},
      {kMenuDelete, "删除(&D)"},
      {kMenuCreate, kvr ? "创建合同(&N)..." : "创建项目(&N)..."},
      {kMenuRollUp, kvr ? "上滚合同(&R)" : "上滚项目(&R)"},
      {kMenuAbout, kvr ? "关于合同管理模块(&A)" : "关于项目管理模块(&A)"},
      {kMenuEditCodes, "编辑代码(&E)..."},
      {kMenuViewAll, kvr ? "查看所有合同(&V)" : "查看所有项目(&V)"},
      {kMenuUseFilter, "使用过滤标准(&U)"},
      {kMenuGoToContact, "到联系人(&G)"},
      {kMenuViewMine, kvr ? "查看我的合同(&V)" : "查看我的项目(&V)"},
  };
}
