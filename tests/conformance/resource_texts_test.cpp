// The texts each module carries in its resources, written out here as the
// user and the host see them: the whole string table and the texts of every
// dialog, one table per module and edition. A string or dialog the module
// carries that a table does not list fails too, so that every text is
// checked against its written form and none is checked against itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/resources.h"
#include "tests/common/zone_texts.h"
#include "tests/conformance/module_under_test.h"

namespace {

// Compares the resources of seven modules with tables written out by hand. Strings and dialogs are
// checked both ways: the table's ids are looked up in the module, then the module's ids in the
// table. Each ModuleTexts value becomes one run of the three tests. The fixture loads the module
// by path and keeps it, with a pointer to its resources, for the length of one test; nothing is
// registered or created. Type libraries are compared more loosely, as a null help text or an
// unlisted coclass is passed over.
struct ControlText {
  UINT id;
  std::string text;
};

// One dialog's expected texts, split in two because controls are looked up by id while labels are
// matched by text alone. A control that fits neither list is not reported, so a field without a
// text worth checking needs no entry.
struct DialogTexts {
  UINT id;
  std::string caption;
  // Controls the code reaches by id, with the text each starts with.
  std::vector<ControlText> controls;
  // Labels without an id of their own, each of which the dialog shows.
  std::vector<std::string> labels;
};

// The names and help texts of the module's type library; a null help text
// is the module's own choice and not compared.
struct NamedPart {
  const char* name;
  const char* help;
};
// The two vectors follow different rules: the interfaces must match the library in number and
// order, while the coclass list may stop short of the library's.
struct TypeLibTexts {
  NamedPart library;
  // Null leaves the help file uncompared, as for the page and report modules.
  const char* helpFile;
  std::vector<NamedPart> interfaces;
  // Compared without a test for null, unlike the other help texts, so each entry must be a string;
  // "" demands an empty help text.
  std::vector<const char*> coclassHelp;
};

struct ModuleTexts {
  // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  const char* file;
  // Keyed by id, so the order of the rows is free. An id written twice would keep just one of its
  // texts and leave the other unchecked.
  std::map<UINT, std::string> strings;
  std::vector<DialogTexts> dialogs;
  TypeLibTexts typeLib;
};

// The buttons of the code sheet's pages and of the code edit dialogs.
const std::vector<ControlText> kCodePageButtons{
    {1040, "添加(&A)..."}, {1041, "编辑(&E)..."}, {1042, "删除(&D)"}};
// Ids 1 and 2 are the standard IDOK and IDCANCEL. Both button lists must be defined above the
// module tables, which copy them while being initialised in order of definition.
const std::vector<ControlText> kCodeDialogButtons{{1, "确定"}, {2, "取消"}};

void PrintTo(const ModuleTexts& m, std::ostream* os) { *os << m.name; }

// Placeholders such as %1 and %s are compared as they stand, before anything is put in their
// place. kToolBar, kDeleteQuestion and kProgressText also serve kPlxZone, so a change to one of
// them reaches both tables.
const ModuleTexts kKvrZone{
    "KvrZone",
    "KvrZone.so",
    {
        {1, "ZD Kvr2 Control"},
        {2, "ZD Kvr2 Property Page"},
        {200, "General"},
        {203, zone_texts::kToolBar},
        {204, zone_texts::kContract.defaultColumns},
        {205, zone_texts::kDeleteQuestion},
        {206, "创建%1"},
        {207, "编辑%1"},
        {209, " %s '%s'已经存在。"},
        {40003, "Fernlake Tidewell"},
        {210, zone_texts::kContract.totals[0]},
        {211, zone_texts::kContract.totals[1]},
        {212, zone_texts::kContract.totals[2]},
        {213, zone_texts::kContract.rollUpCaption},
        {214, zone_texts::kContract.viewAllCaption},
        {215, zone_texts::kContract.tableMissing},
        {20000, "设置列表列..."},
        {20001, "属性(&P)"},
        {20002, "删除(&D)"},
        {20004, "创建合同(&N)..."},
        {20005, "上滚合同(&R)"},
        {20006, "关于合同管理模块(&A)"},
        {20007, "编辑代码(&E)..."},
        {20013, "查看所有合同(&V)"},
        {20014, "使用过滤标准(&U)"},
        {20015, "到联系人(&G)"},
        {20017, "查看我的合同(&V)"},
        {40000, "FilterAndHideTB"},
    },
    {
        {100, zone_texts::kContract.aboutCaption, {{1001, zone_texts::kContract.aboutLine}}, {}},
        {129, zone_texts::kContract.progressCaption, {{1001, zone_texts::kProgressText}}, {}},
        {152, "评级(&R)", kCodePageButtons, {"辅导"}},
        {153, "状态(&S)", kCodePageButtons, {"辅导"}},
        {154, "阶段(&P)", kCodePageButtons, {"辅导"}},
        {155, "胜/负(&W)", kCodePageButtons, {"辅导"}},
        {160, "类型(&T)", kCodePageButtons, {"辅导"}},
        {156, "Dialog", kCodeDialogButtons, {"描述(&D)", "辅导(&C)"}},
        {159, "Dialog", kCodeDialogButtons, {"描述(&D)", "辅导(&C)"}},
        {157, "Dialog", kCodeDialogButtons, {"描述(&D)", "成功概略(&P)", "辅导(&C)"}},
        {158, "Dialog", {{1049, "允许原因(&E)"}, {1, "确定"}, {2, "取消"}},
         {"描述(&D)", "百分比(&P)", "备注(&C)"}},
    },
    {{"KvrZoneLib", "Orvo KVR ActiveX Control Module"},
     "KvrZone.hlp",
     {{"_DKvrZone", "Dispatch interface for Orvo Kvr2 Control"},
      {"_DKvrZoneEvents", "Event interface for Orvo Kvr2 Control"}},
     {"Orvo Kvr2 Control"}}};

// Has the same string and dialog ids as kKvrZone, but the dialogs are not all alike: the last
// label of dialog 158 is 辅导(&C) here and 备注(&C) there.
const ModuleTexts kPlxZone{
    "PlxZone",
    "PlxZone.so",
    {
        {1, "Orvo Plx2 Control"},
        {2, "Orvo Plx2 Property Page"},
        {200, "General"},
        {203, zone_texts::kToolBar},
        {204, zone_texts::kOpportunity.defaultColumns},
        {205, zone_texts::kDeleteQuestion},
        {206, "创建%1"},
        {207, "编辑%1"},
        {209, " %s '%s'已经存在。"},
        {40003, "Fernlake Tidewell"},
        {210, zone_texts::kOpportunity.totals[0]},
        {211, zone_texts::kOpportunity.totals[1]},
        {212, zone_texts::kOpportunity.totals[2]},
        {213, zone_texts::kOpportunity.rollUpCaption},
        {214, zone_texts::kOpportunity.viewAllCaption},
        {215, zone_texts::kOpportunity.tableMissing},
        {20000, "设置列表列..."},
        {20001, "属性(&P)"},
        {20002, "删除(&D)"},
        {20004, "创建项目(&N)..."},
        {20005, "上滚项目(&R)"},
        {20006, "关于项目管理模块(&A)"},
        {20007, "编辑代码(&E)..."},
        {20013, "查看所有项目(&V)"},
        {20014, "使用过滤标准(&U)"},
        {20015, "到联系人(&G)"},
        {20017, "查看我的项目(&V)"},
        {40000, "FilterAndHideTB"},
    },
    {
        {100,
         zone_texts::kOpportunity.aboutCaption,
         {{1001, zone_texts::kOpportunity.aboutLine}},
         {}},
        {129, zone_texts::kOpportunity.progressCaption, {{1001, zone_texts::kProgressText}}, {}},
        {152, "评级(&R)", kCodePageButtons, {"辅导"}},
        {153, "状态(&S)", kCodePageButtons, {"辅导"}},
        {154, "阶段(&P)", kCodePageButtons, {"辅导"}},
        {155, "胜/负(&W)", kCodePageButtons, {"辅导"}},
        {160, "类型(&T)", kCodePageButtons, {"辅导"}},
        {156, "Dialog", kCodeDialogButtons, {"描述(&D)", "辅导(&C)"}},
        {159, "Dialog", kCodeDialogButtons, {"描述(&D)", "辅导(&C)"}},
        {157, "Dialog", kCodeDialogButtons, {"描述(&D)", "成功概略(&P)", "辅导(&C)"}},
        {158, "Dialog", {{1049, "允许原因(&E)"}, {1, "确定"}, {2, "取消"}},
         {"描述(&D)", "百分比(&P)", "辅导(&C)"}},
    },
    {{"PlxZoneLib", "Orvo PLX ActiveX Control Module"},
     "PlxZone.hlp",
     {{"_DPlxZone", "Dispatch interface for Orvo Plx2 Control"},
      {"_DPlxZoneEvents", "Event interface for Orvo Plx2 Control"}},
     {"Orvo Plx2 Control"}}};

// An empty text is still a check: {1039, ""} asks that dialog 7081 has control 1039 and that it
// starts empty. With null help texts and no coclasses listed, only the library's name and its one
// interface name are compared in the type library.
const ModuleTexts kKvrPages{
    "KvrPages",
    "KvrPages.so",
    {
        {1, "%s"},
        {2, "RIRIZI.CZDKvrCntrPage"},
        {500, "合同(&r)"},
        {512, "Active"},
        {530, "记录没有保存。"},
        {531, "字段 %s 的值无法保存，请改正后再试。"},
        {532, "数据库拒绝写入记录（错误 %s）。"},
        {57708, "输入值无效。"},
        {6, "RIRIZI.CZDKvrCoachPage"},
        {510, "辅导(&C)"},
        {513, "状态:"},
        {515, "评级:"},
        {516, "阶段:"},
        {517, "合同:"},
        {7, "RIRIZI.CPayItemPage"},
        {505, "收款记录"},
        {518, "收款记录"},
        {57711, "计划到款"},
        {57712, "计划到款日期"},
        {57713, "实际收款"},
        {57714, "实际收款日期"},
        {57715, "开票金额"},
        {57716, "开票日期"},
    },
    {
        {7081,
         "",
         {{1039, ""}, {1040, ""}, {1022, "创建(&N)"}, {1023, "编辑(&E)"}, {1021, "删除(&D)"}},
         {}},
        {134,
         "",
         {{1021, "..."}, {1029, "..."}, {1, "确定"}, {2, "取消"}},
         {"合同计划到款", "合同计划到款日期", "实际收款", "实际收款日期", "开票金额", "开票日期",
          "客户", "销售代表", "备注", "付款情况", "其他信息"}},
        {133, "", {{1020, ""}}, {}},
        {7080,
         "",
         {{1019, "合同"},
          {1054, "被记入合同统计上滚中"},
          {1055, "实际收款日"},
          {1021, "..."},
          {1029, "..."}},
         {"合同号",   "合同类型", "描述",     "客户",      "部门",       "行业",
          "销售代表", "合同额",   "已到金额", "开票金额",  "应收帐款",   "采购成本",
          "其它成本", "状态",     "阶段",     "签约日",    "合同收款日", "备注",
          "创建",     "更新",     "金额费用", "日期及备注"}},
    },
    {{"ZDKvrPPages", nullptr}, nullptr, {{"IZDKvrPayItemDLG", nullptr}}, {}}};

// Dialog 7080 lists 状态 twice because two labels must carry that text. The empty interface list is
// a check as well, as the library must then describe no interfaces; the empty coclass list demands
// nothing.
const ModuleTexts kPlxPages{
    "PlxPages",
    "PlxPages.so",
    {
        {1, "%s"},
        {2, "RIRIZI.CQPlxOppPage"},
        {500, "项目(&r)"},
        {512, "Active"},
        {530, "记录没有保存。"},
        {531, "字段 %s 的值无法保存，请改正后再试。"},
        {532, "数据库拒绝写入记录（错误 %s）。"},
        {57708, "输入值无效。"},
        {6, "RIRIZI.CQPlxCoachPage"},
        {510, "辅导(&C)"},
        {513, "状态:"},
        {515, "评级:"},
        {516, "阶段:"},
        {517, "项目:"},
        {4, "RIRIZI.CQPlxStrategyPage"},
        {501, "策略(&t)"},
        {514, "原因:"},
    },
    {
        {133, "", {{1020, ""}}, {}},
        {131, "", {{1023, ""}, {1022, ""}}, {"目标(&O)", "竞争对手信息(&I)"}},
        {7080,
         "",
         {{1019, "项目"},
          {1054, "被记入销售预测上滚中"},
          {1051, "原因"},
          {1055, "实际结束日"},
          {1021, "..."},
          {1029, "..."}},
         {"项目", "描述", "联系人", "销售代表", "评级", "潜在销售额", "成功概率", "预测额",
          "预计结束日", "阶段", "状态", "创建", "更新", "预测", "状态"}},
    },
    {{"VIdeVEages", nullptr}, nullptr, {}, {}}};

// Strings and dialogs are numbered apart: 1, 200 and 201 each name both a string and a dialog
// here. In dialog 201, control 207 and the label 查看金额 are expected of this edition and not listed
// for kPlxFunnel.
const ModuleTexts kKvrFunnel{
    "KvrFunnel",
    "KvrFunnel.so",
    {
        {1, "KvrFunnel Control"},
        {2, "KvrFunnel Property Page"},
        {200, "通用"},
        {201, "Fernlake合同漏斗"},
        {202, "阶段"},
        {203, "联系人"},
        {204, "合同额"},
        {1003, "旋转图表"},
        {1004, "不能在下表中发现合同:\n%s"},
    },
    {
        {1, "关于KvrFunnel控件", {{1001, "KvrFunnel Control, Version 1.0"}, {1, "确定"}}, {}},
        {200, "", {}, {"在这里放置控件的属性。"}},
        {201, "", {{204, ""}, {202, ""}, {203, "打印"}, {207, ""}}, {"查看方式", "查看细节", "查看金额"}},
    },
    {{"KvrFunnelLib", "Orvo KVR Graph ActiveX Control Module"},
     "KvrFunnel.hlp",
     {{"_DKvrFunnel", "Dispatch interface for KvrFunnel Control"},
      {"_DKvrFunnelEvents", "Event interface for KvrFunnel Control"}},
     {"KvrFunnel Control"}}};

// The version number is part of the text expected of control 1001, so raising it means a change
// here, and likewise in kKvrFunnel.
const ModuleTexts kPlxFunnel{
    "PlxFunnel",
    "PlxFunnel.so",
    {
        {1, "PlxFunnel Control"},
        {2, "PlxFunnel Property Page"},
        {200, "通用"},
        {201, "Fernlake项目漏斗"},
        {202, "阶段"},
        {203, "评级"},
        {204, "预测销售额"},
        {1003, "旋转图表"},
        {1004, "不能在下表中发现项目:\n%s"},
    },
    {
        {1, "关于PlxFunnel控件", {{1001, "PlxFunnel Control, Version 1.0"}, {1, "确定"}}, {}},
        {200, "", {}, {"在这里放置控件的属性。"}},
        {201, "", {{204, ""}, {202, ""}, {203, "打印"}}, {"查看方式", "查看细节"}},
    },
    {{"PlxFunnelLib", "Orvo PLX Graph ActiveX Control Module"},
     "PlxFunnel.hlp",
     {{"_DPlxFunnel", "Dispatch interface for PlxFunnel Control"},
      {"_DPlxFunnelEvents", "Event interface for PlxFunnel Control"}},
     {"PlxFunnel Control"}}};

// Spaces and quotes belong to the texts: string 1 ends in a space after the equals sign, and 9 to
// 11 carry their own single quotes. The third coclass is listed with "", so its help text must be
// empty.
const ModuleTexts kPlxReports{
    "PlxReports",
    "PlxReports.so",
    {
        {1, "SELECT CONTYPEGUID, CONGUID FROM CONTACTS WHERE CONGUID = "},
        {2, "SELECT CONTYPEDESC, CONTYPEGUID FROM CONTYPES WHERE CONTYPEGUID = "},
        {3, "%s PLX"},
        {4, "Database Exception: Could not create database"},
        {5, "Database Exception: Could not create table"},
        {6, "Database Exception: Could not populate database"},
        {9, "'办公电话'"},
        {10, "'重要潜在客户'"},
        {11, "'办公地址'"},
    },
    {
        {129, "报表选择标准", {{1, "继续"}, {2, "取消"}, {1020, "..."}, {1022, ""}},
         {"选择销售代表", "报表日期"}},
        {132, "报表选择标准", {{1, "继续"}, {2, "取消"}, {1024, "..."}, {1023, ""}},
         {"选择销售代表", "报表日期", "所在周"}},
        {134, "选择销售代表", {{1, "确定"}, {2, "取消"}}, {}},
    },
    {{"PlxReports", "Orvo PLX Report Objects"},
     nullptr,
     {{"_DActionReport", nullptr}, {"_DGenReport", nullptr}, {"_DWeeklyAppointments", nullptr}},
     {"Action Report Object.", "Generic Report Object.", ""}}};

// GoogleTest makes a new fixture object for each test, so each one loads its module afresh. The
// registry is not cleared, as these tests do not touch it.
class ResourceTextsTest : public ::testing::TestWithParam<ModuleTexts> {
 protected:
  void SetUp() override {
    module_ = std::make_unique<conformance::ModuleUnderTest>(GetParam().file);
    resources_ = module_->Resources();
    // A fatal failure in SetUp keeps the test body from running, so the tests use resources_
    // without checking it again.
    ASSERT_TRUE(resources_) << GetParam().file;
  }

  // Owns the module that resources_ points into. A pointer is needed because ModuleUnderTest can
  // be neither default-constructed nor assigned.
  std::unique_ptr<conformance::ModuleUnderTest> module_;
  const ModuleResources* resources_ = nullptr;
};

TEST_P(ResourceTextsTest, EveryStringReadsAsWritten) {
  const auto& expected = GetParam().strings;
  for (const auto& [id, text] : expected) {
    // find, with a continue after a miss, lets one run report the differences together, where at()
    // would stop at the first absent id.
    const auto found = resources_->strings.find(id);
    if (found == resources_->strings.end()) {
      ADD_FAILURE() << "string " << id << " is missing";
      continue;
    }
    EXPECT_EQ(found->second, text) << "string " << id;
  }
  // The way back: once the table's ids have been found, this makes the two sets of ids equal.
  for (const auto& [id, text] : resources_->strings)
    EXPECT_TRUE(expected.count(id))
        << "string " << id << " (\"" << text << "\") is not listed here: add it with its text";
}

TEST_P(ResourceTextsTest, EveryDialogShowsItsTexts) {
  const auto& expected = GetParam().dialogs;
  for (const DialogTexts& e : expected) {
    const auto found = resources_->dialogs.find(e.id);
    if (found == resources_->dialogs.end()) {
      ADD_FAILURE() << "dialog " << e.id << " is missing";
      continue;
    }
    const DialogTemplate& d = found->second;
    EXPECT_EQ(d.caption, e.caption) << "dialog " << e.id;
    for (const ControlText& c : e.controls) {
      const auto control =
          std::find_if(d.controls.begin(), d.controls.end(),
                       [&](const DialogControlTemplate& t) { return t.id == c.id; });
      if (control == d.controls.end()) {
        ADD_FAILURE() << "dialog " << e.id << " has no control " << c.id;
        continue;
      }
      EXPECT_EQ(control->text, c.text) << "dialog " << e.id << ", control " << c.id;
    }
    // Each label as often as it is listed (a text may label two things),
    // among the controls without an id of their own.
    std::vector<std::string> shown;
    for (const DialogControlTemplate& t : d.controls) {
      // Named means listed in the table, not having an id: an unlisted control puts its text into
      // shown whatever its id is.
      const bool named = std::any_of(e.controls.begin(), e.controls.end(),
                                     [&](const ControlText& c) { return c.id == t.id; });
      if (!named) shown.push_back(t.text);
    }
    for (const std::string& label : e.labels) {
      const auto at = std::find(shown.begin(), shown.end(), label);
      if (at == shown.end()) {
        ADD_FAILURE() << "dialog " << e.id << " does not show \"" << label << "\"";
        continue;
      }
      // Uses the match up. For dialog 7080 of kPlxPages the first 状态 removes one entry and the
      // second has to find another; without the erase one label would satisfy both. What is left
      // in shown at the end is not compared.
      shown.erase(at);
    }
  }
  // The capture is written [id = id] because C++17 does not let a lambda capture a structured
  // binding directly.
  for (const auto& [id, dialog] : resources_->dialogs)
    EXPECT_TRUE(std::any_of(expected.begin(), expected.end(),
                            [id = id](const DialogTexts& e) { return e.id == id; }))
        << "dialog " << id << " (\"" << dialog.caption
        << "\") is not listed here: add it with its texts";
}

TEST_P(ResourceTextsTest, TheTypeLibraryNamesItsParts) {
  const TypeLibTexts& e = GetParam().typeLib;
  ASSERT_TRUE(resources_->typeLib);
  const TypeLibDescription& lib = *resources_->typeLib;
  EXPECT_EQ(lib.name, e.library.name);
  if (e.library.help) {
    EXPECT_EQ(lib.helpString, e.library.help);
  }
  if (e.helpFile) {
    EXPECT_EQ(lib.helpFile, e.helpFile);
  }
  // Fatal, because the loop below indexes lib.interfaces up to the table's count. Position
  // matters, as interface i is compared with row i.
  ASSERT_EQ(lib.interfaces.size(), e.interfaces.size());
  for (size_t i = 0; i < e.interfaces.size(); ++i) {
    EXPECT_EQ(lib.interfaces[i].name, e.interfaces[i].name) << "interface " << i;
    if (e.interfaces[i].help) {
      EXPECT_EQ(lib.interfaces[i].helpString, e.interfaces[i].help) << e.interfaces[i].name;
    }
  }
  // Stops at the shorter list, since the number of coclasses is checked only afterwards. With none
  // listed, as for the page modules, the loop does not run.
  for (size_t i = 0; i < e.coclassHelp.size() && i < lib.coclasses.size(); ++i)
    EXPECT_EQ(lib.coclasses[i].helpString, e.coclassHelp[i]) << "coclass " << i;
  // At least as many and not equal: coclasses beyond the list are accepted, but a listed one that
  // is absent fails.
  EXPECT_GE(lib.coclasses.size(), e.coclassHelp.size());
}

INSTANTIATE_TEST_SUITE_P(Modules, ResourceTextsTest,
                         ::testing::Values(kKvrZone, kPlxZone, kKvrPages, kPlxPages, kKvrFunnel,
                                           kPlxFunnel, kPlxReports),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
