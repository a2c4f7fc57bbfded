// The demo data set, written in the Jet dialect so that it goes through the
// same translator as the system's own SQL.
//
// Fixed GUIDs (all "{guid {...}}"), so that scripts can name them:
//   users       A0000000-0000-4000-8000-000000000001  admin  管理员 (level 0, current user)
//               A0000000-0000-4000-8000-000000000002  zhangwei 张伟 (level 2, 销售一部)
//               A0000000-0000-4000-8000-000000000003  lina 李娜 (level 2, 销售二部)
//   groups      A1000000-0000-4000-8000-000000000001  销售一部
//               A1000000-0000-4000-8000-000000000002  销售二部
//   contact types C1000000-0000-4000-8000-000000000001 潜在客户, ...002 客户
//   contacts    C0000000-0000-4000-8000-000000000001  华北电子有限公司 (company, OutlineLevel 1:
//                                                     its people by ParentGUID)
//               C0000000-0000-4000-8000-000000000011  王明, under 001 by ParentGUID
//               C0000000-0000-4000-8000-000000000012  刘芳, under 001 by ParentGUID
//               C0000000-0000-4000-8000-000000000002  华北电子天津分公司 (child company of 001,
//                                                     OutlineLevel 0: its people by name)
//               C0000000-0000-4000-8000-000000000021  陈刚, of 002 by company name
//               C0000000-0000-4000-8000-000000000003  东方贸易公司 (company, OutlineLevel 0)
//               C0000000-0000-4000-8000-000000000031  赵丽, of 003 by company name
//               C0000000-0000-4000-8000-000000000032  孙强, of 003, private to zhangwei
//               C0000000-0000-4000-8000-000000000004  Acme Trading (company, OutlineLevel 1)
//               C0000000-0000-4000-8000-000000000041  Alice Smith, under 004
//   interest code C2000000-0000-4000-8000-000000000001 重要潜在客户 (linked to 赵丽)
//   contracts   D0000000-0000-4000-8000-00000000000N  N = 1..4 (KVR_Data, with Doc rows);
//                                                     N = 5: a Doc row whose record is not
//                                                     written yet (赵丽, zhangwei)
//   pay items   D1000000-0000-4000-8000-00000000000N  N = 1..3
//   opportunities E0000000-0000-4000-8000-00000000000N N = 1..3 (PLX_Data, with Doc rows);
//                                                     N = 4: a Doc row without its record
//                                                     (Alice Smith, lina)
//   activities  F0000000-0000-4000-8000-00000000000N  N = 1..3 (Doc rows following up E...1)
//   document types 7466DD90-5D43-11D1-AF96-0000C05D020D 合同 (contract, TemplateValue 1)
//               8466DD90-5D43-11D1-AF96-0000C05D020D  项目 (opportunity, TemplateValue 2)
//   activity kinds F1000000-0000-4000-8000-00000000000N 客户拜访, 发送宣传资料, 陌生电话拜访
//                                                     (TemplateValue 10, 11, 12)
// Record documents carry their record's contact, owner, description, date
// and security; those the record page saved have flag 0x10 and the type's
// TemplateValue, the two without a record yet have neither.
#include "hostapp/db/demo_data.h"

#include <vector>

#include "hostapp/db/contact_db.h"

namespace hostapp {
namespace {

// clang-format off
const char* const kDemoStatements[] = {
    // Users and groups.
    "INSERT INTO Users (UserGUID, UserName, DisplayName, Level) VALUES "
    "({guid {A0000000-0000-4000-8000-000000000001}}, 'admin', '管理员', 0), "
    "({guid {A0000000-0000-4000-8000-000000000002}}, 'zhangwei', '张伟', 2), "
    "({guid {A0000000-0000-4000-8000-000000000003}}, 'lina', '李娜', 2)",
    "INSERT INTO UserGroups (GroupGUID, GroupName) VALUES "
    "({guid {A1000000-0000-4000-8000-000000000001}}, '销售一部'), "
    "({guid {A1000000-0000-4000-8000-000000000002}}, '销售二部')",
    "INSERT INTO UserGroupMembers (UserGUID, GroupGUID) VALUES "
    "({guid {A0000000-0000-4000-8000-000000000002}}, {guid {A1000000-0000-4000-8000-000000000001}}), "
    "({guid {A0000000-0000-4000-8000-000000000003}}, {guid {A1000000-0000-4000-8000-000000000002}})",

    // Contact types and contacts.
    "INSERT INTO CONTYPES (ConTypeGUID, ConTypeDesc) VALUES "
    "({guid {C1000000-0000-4000-8000-000000000001}}, '潜在客户'), "
    "({guid {C1000000-0000-4000-8000-000000000002}}, '客户')",
    "INSERT INTO Contacts (ConGUID, ParentGUID, Company, Branch, FirstName, LastName, Position, "
    "EntityType, OutlineLevel, ConTypeGUID, OwnerGUID, Private) VALUES "
    "({guid {C0000000-0000-4000-8000-000000000001}}, NULL, '华北电子有限公司', '总部', '', '', '', "
    "1, 1, {guid {C1000000-0000-4000-8000-000000000002}}, {guid {A0000000-0000-4000-8000-000000000001}}, False), "
    "({guid {C0000000-0000-4000-8000-000000000011}}, {guid {C0000000-0000-4000-8000-000000000001}}, "
    "'华北电子有限公司', '采购部', '明', '王', '采购经理', "
    "0, 0, {guid {C1000000-0000-4000-8000-000000000002}}, {guid {A0000000-0000-4000-8000-000000000002}}, False), "
    "({guid {C0000000-0000-4000-8000-000000000012}}, {guid {C0000000-0000-4000-8000-000000000001}}, "
    "'华北电子有限公司', '财务部', '芳', '刘', '财务主管', "
    "0, 0, {guid {C1000000-0000-4000-8000-000000000002}}, {guid {A0000000-0000-4000-8000-000000000002}}, False), "
    "({guid {C0000000-0000-4000-8000-000000000002}}, {guid {C0000000-0000-4000-8000-000000000001}}, "
    "'华北电子天津分公司', '天津', '', '', '', "
    "1, 0, {guid {C1000000-0000-4000-8000-000000000001}}, {guid {A0000000-0000-4000-8000-000000000001}}, False), "
    "({guid {C0000000-0000-4000-8000-000000000021}}, NULL, "
    "'华北电子天津分公司', '技术部', '刚', '陈', '工程师', "
    "0, 0, {guid {C1000000-0000-4000-8000-000000000001}}, {guid {A0000000-0000-4000-8000-000000000003}}, False), "
    "({guid {C0000000-0000-4000-8000-000000000003}}, NULL, '东方贸易公司', '上海', '', '', '', "
    "1, 0, {guid {C1000000-0000-4000-8000-000000000001}}, {guid {A0000000-0000-4000-8000-000000000001}}, False), "
    "({guid {C0000000-0000-4000-8000-000000000031}}, NULL, '东方贸易公司', '市场部', '丽', '赵', '市场总监', "
    "0, 0, {guid {C1000000-0000-4000-8000-000000000001}}, {guid {A0000000-0000-4000-8000-000000000002}}, False), "
    "({guid {C0000000-0000-4000-8000-000000000032}}, NULL, '东方贸易公司', '销售部', '强', '孙', '销售经理', "
    "0, 0, {guid {C1000000-0000-4000-8000-000000000001}}, {guid {A0000000-0000-4000-8000-000000000002}}, True), "
    "({guid {C0000000-0000-4000-8000-000000000004}}, NULL, 'Acme Trading', 'Head office', '', '', '', "
    "1, 1, {guid {C1000000-0000-4000-8000-000000000002}}, {guid {A0000000-0000-4000-8000-000000000001}}, False), "
    "({guid {C0000000-0000-4000-8000-000000000041}}, {guid {C0000000-0000-4000-8000-000000000004}}, "
    "'Acme Trading', 'Purchasing', 'Alice', 'Smith', 'Buyer', "
    "0, 0, {guid {C1000000-0000-4000-8000-000000000002}}, {guid {A0000000-0000-4000-8000-000000000003}}, False)",
    "INSERT INTO ConPhone (ConGUID, PhoneDesc, PhoneNumber) VALUES "
    "({guid {C0000000-0000-4000-8000-000000000011}}, '办公电话', '010-62345678'), "
    "({guid {C0000000-0000-4000-8000-000000000031}}, '办公电话', '021-58881234'), "
    "({guid {C0000000-0000-4000-8000-000000000031}}, '手机', '13900001111')",
    "INSERT INTO Addresses (ConGUID, AddrDesc, Address1, City, State, Zip) VALUES "
    "({guid {C0000000-0000-4000-8000-000000000011}}, '办公地址', '海淀区中关村大街1号', '北京', '北京', '100080'), "
    "({guid {C0000000-0000-4000-8000-000000000031}}, '办公地址', '浦东新区世纪大道100号', '上海', '上海', '200120')",
    "INSERT INTO IntCodes (IntCodeGUID, IntCode) VALUES "
    "({guid {C2000000-0000-4000-8000-000000000001}}, '重要潜在客户')",
    "INSERT INTO ConCodes (ConGUID, IntCodeGUID) VALUES "
    "({guid {C0000000-0000-4000-8000-000000000031}}, {guid {C2000000-0000-4000-8000-000000000001}})",

    // Document types and activity kinds.
    "INSERT INTO ActionTemplate (ActionTemplateGUID, TemplateDesc, TemplateValue) VALUES "
    "({guid {7466DD90-5D43-11D1-AF96-0000C05D020D}}, '合同', 1), "
    "({guid {8466DD90-5D43-11D1-AF96-0000C05D020D}}, '项目', 2), "
    "({guid {F1000000-0000-4000-8000-000000000001}}, '客户拜访', 10), "
    "({guid {F1000000-0000-4000-8000-000000000002}}, '发送宣传资料', 11), "
    "({guid {F1000000-0000-4000-8000-000000000003}}, '陌生电话拜访', 12)",

    // Contracts.
    "INSERT INTO KVR_Data (GUID, ContactGUID, RecCreateDate, RecCreateUID, RecUpdDate, RecUpdUID, "
    "RecSyncDate, RecSyncUID, UserGUID, ViewSecType, EditSecType, ViewUserGUID, EditUserGUID, "
    "ViewGroupGUID, EditGroupGUID, Description, Rating, Phase, Status, Revenue, ActualCloseDate, "
    "IncludeInRollupBOOL, SalesRep, Company, Branch, Contact, ProductType, ContractCloseDate, "
    "ContractDate, InvoiceAmount, ReceivedAmount, ReceivableAmount, PurchaseCost, OtherCost, "
    "ContractNum, InsideBranch, Industry, Comment) VALUES "
    "('{guid {D0000000-0000-4000-8000-000000000001}}', '{guid {C0000000-0000-4000-8000-000000000011}}', "
    "#2026/1/5 9:30#, 'zhangwei', #2026/1/5 9:30#, 'zhangwei', #2026/1/5 9:30#, ' ', "
    "'{guid {A0000000-0000-4000-8000-000000000002}}', 2, 2, ' ', ' ', ' ', ' ', "
    "'办公自动化系统合同', ' ', '签约', '执行中', 120000, NULL, True, '张伟', "
    "'华北电子有限公司', '采购部', '王 明', '软件', #2026/9/30#, #2026/1/15#, "
    "60000, 50000, 70000, 30000, 5000, 'HT-2026-001', '北方区', '电子', '分两期付款'), "
    "('{guid {D0000000-0000-4000-8000-000000000002}}', '{guid {C0000000-0000-4000-8000-000000000001}}', "
    "#2026/2/10 14:00#, 'admin', #2026/2/10 14:00#, 'admin', #2026/2/10 14:00#, ' ', "
    "'{guid {A0000000-0000-4000-8000-000000000001}}', 2, 2, ' ', ' ', ' ', ' ', "
    "'服务器采购合同', ' ', '洽谈', '执行中', 80000, NULL, False, '管理员', "
    "'华北电子有限公司', '总部', ' ', '硬件', #2026/6/30#, #2026/2/20#, "
    "0, 0, 80000, 60000, 0, 'HT-2026-002', '北方区', '电子', ' '), "
    "('{guid {D0000000-0000-4000-8000-000000000003}}', '{guid {C0000000-0000-4000-8000-000000000021}}', "
    "#2026/3/1 10:15#, 'lina', #2026/3/2 16:45#, 'lina', #2026/3/2 16:45#, ' ', "
    "'{guid {A0000000-0000-4000-8000-000000000003}}', 1, 0, ' ', '{guid {A0000000-0000-4000-8000-000000000003}}', "
    "'{guid {A1000000-0000-4000-8000-000000000002}}', ' ', "
    "'技术支持服务合同', ' ', '执行', '已完成', 45000.5, #2026/3/31#, False, '李娜', "
    "'华北电子天津分公司', '技术部', '陈 刚', '服务', #2026/3/31#, #2026/3/1#, "
    "45000.5, 45000.5, 0, 12000, 800.25, 'HT-2026-003', '华北区', '电子', ' '), "
    "('{guid {D0000000-0000-4000-8000-000000000004}}', '{guid {C0000000-0000-4000-8000-000000000041}}', "
    "#2026/4/8 11:00#, 'lina', #2026/4/8 11:00#, 'lina', #2026/4/8 11:00#, ' ', "
    "'{guid {A0000000-0000-4000-8000-000000000003}}', 2, 2, ' ', ' ', ' ', ' ', "
    "'Annual maintenance', ' ', '签约', '执行中', 9999.99, NULL, False, '李娜', "
    "'Acme Trading', 'Purchasing', 'Alice Smith', '服务', #2026/12/31#, #2026/4/8#, "
    "0, 0, 9999.99, 0, 0, 'HT-2026-004', '海外', '贸易', ' ')",
    "INSERT INTO KVR_PayItem_Data (PayItemGUID, ContractGUID, ContactGUID, Contact, EmployeeGUID, "
    "Employee, PlanPaidAmount, PlanPaidDate, RealPaidAmount, RealPaidDate, InvoiceAmount, "
    "InvoiceDate, Comment, RecCreateDate, RecCreateUID, RecUpdDate, RecUpdUID) VALUES "
    "({guid {D1000000-0000-4000-8000-000000000001}}, {guid {D0000000-0000-4000-8000-000000000001}}, "
    "{guid {C0000000-0000-4000-8000-000000000011}}, '王 明', '{guid {A0000000-0000-4000-8000-000000000002}}', "
    "'张伟', 60000, #2026/3/31#, 50000, #2026/4/2#, 60000, #2026/3/25#, '首期款', "
    "#2026/1/5 9:40#, '张伟', #2026/4/2 10:00#, '张伟'), "
    "({guid {D1000000-0000-4000-8000-000000000002}}, {guid {D0000000-0000-4000-8000-000000000001}}, "
    "{guid {C0000000-0000-4000-8000-000000000011}}, '王 明', '{guid {A0000000-0000-4000-8000-000000000002}}', "
    "'张伟', 60000, #2026/9/30#, 0, NULL, 0, NULL, '尾款', "
    "#2026/1/5 9:41#, '张伟', #2026/1/5 9:41#, '张伟'), "
    "({guid {D1000000-0000-4000-8000-000000000003}}, {guid {D0000000-0000-4000-8000-000000000003}}, "
    "{guid {C0000000-0000-4000-8000-000000000021}}, '陈 刚', '{guid {A0000000-0000-4000-8000-000000000003}}', "
    "'李娜', 45000.5, #2026/3/31#, 45000.5, #2026/3/30#, 45000.5, #2026/3/20#, ' ', "
    "#2026/3/1 10:20#, '李娜', #2026/3/30 15:00#, '李娜')",

    // Opportunities.
    "INSERT INTO PLX_Data (GUID, ContactGUID, RecCreateDate, RecCreateUID, RecUpdDate, RecUpdUID, "
    "RecSyncDate, RecSyncUID, UserGUID, ViewSecType, EditSecType, ViewUserGUID, EditUserGUID, "
    "ViewGroupGUID, EditGroupGUID, Description, Rating, Phase, Status, Revenue, ActualCloseDate, "
    "IncludeInRollupBOOL, SalesRep, Company, Branch, Contact, OppType, Reason, Forecast, ProbWin, "
    "ForecastCloseDate, Competition, Objectives) VALUES "
    "('{guid {E0000000-0000-4000-8000-000000000001}}', '{guid {C0000000-0000-4000-8000-000000000031}}', "
    "#2026/2/1 9:00#, 'zhangwei', #2026/2/1 9:00#, 'zhangwei', #2026/2/1 9:00#, ' ', "
    "'{guid {A0000000-0000-4000-8000-000000000002}}', 2, 2, ' ', ' ', ' ', ' ', "
    "'仓储管理系统项目', '中', '方案', '进行中', 200000, NULL, True, '张伟', "
    "'东方贸易公司', '市场部', '赵 丽', '新客户', ' ', 100000, 50, #2026/6/30#, '两家本地供应商', '年内签约'), "
    "('{guid {E0000000-0000-4000-8000-000000000002}}', '{guid {C0000000-0000-4000-8000-000000000011}}', "
    "#2026/2/15 13:30#, 'zhangwei', #2026/2/15 13:30#, 'zhangwei', #2026/2/15 13:30#, ' ', "
    "'{guid {A0000000-0000-4000-8000-000000000002}}', 2, 2, ' ', ' ', ' ', ' ', "
    "'二期扩容项目', '高', '谈判', '进行中', 50000, NULL, False, '张伟', "
    "'华北电子有限公司', '采购部', '王 明', '老客户', ' ', 37500, 75, #2026/5/15#, ' ', ' '), "
    "('{guid {E0000000-0000-4000-8000-000000000003}}', '{guid {C0000000-0000-4000-8000-000000000041}}', "
    "#2026/1/10 10:00#, 'lina', #2026/1/20 17:00#, 'lina', #2026/1/20 17:00#, ' ', "
    "'{guid {A0000000-0000-4000-8000-000000000003}}', 2, 2, ' ', ' ', ' ', ' ', "
    "'Spare parts supply', '高', '谈判', '成功', 30000, #2026/1/20#, False, '李娜', "
    "'Acme Trading', 'Purchasing', 'Alice Smith', '老客户', '服务', 30000, 100, #2026/1/20#, ' ', ' ')",

    // The records' host documents (two without their record yet), and
    // activities that follow up E...1.
    "INSERT INTO Doc (DocGUID, FollowUpGUID, ActionTemplateGUID, ConGUID, UserGUID, SDate, DocDesc, "
    "DocFlags, TemplateValue, ViewSecType, EditSecType, ViewGUID, EditGUID, ContactName) VALUES "
    "({guid {D0000000-0000-4000-8000-000000000001}}, NULL, {guid {7466DD90-5D43-11D1-AF96-0000C05D020D}}, "
    "{guid {C0000000-0000-4000-8000-000000000011}}, {guid {A0000000-0000-4000-8000-000000000002}}, #2026/1/15#, '办公自动化系统合同', 16, 1, 2, 2, NULL, NULL, NULL), "
    "({guid {D0000000-0000-4000-8000-000000000002}}, NULL, {guid {7466DD90-5D43-11D1-AF96-0000C05D020D}}, "
    "{guid {C0000000-0000-4000-8000-000000000001}}, {guid {A0000000-0000-4000-8000-000000000001}}, #2026/2/20#, '服务器采购合同', 16, 1, 2, 2, NULL, NULL, NULL), "
    "({guid {D0000000-0000-4000-8000-000000000003}}, NULL, {guid {7466DD90-5D43-11D1-AF96-0000C05D020D}}, "
    "{guid {C0000000-0000-4000-8000-000000000021}}, {guid {A0000000-0000-4000-8000-000000000003}}, #2026/3/1#, '技术支持服务合同', 16, 1, 1, 0, {guid {A1000000-0000-4000-8000-000000000002}}, {guid {A0000000-0000-4000-8000-000000000003}}, NULL), "
    "({guid {D0000000-0000-4000-8000-000000000004}}, NULL, {guid {7466DD90-5D43-11D1-AF96-0000C05D020D}}, "
    "{guid {C0000000-0000-4000-8000-000000000041}}, {guid {A0000000-0000-4000-8000-000000000003}}, #2026/4/8#, 'Annual maintenance', 16, 1, 2, 2, NULL, NULL, NULL), "
    "({guid {D0000000-0000-4000-8000-000000000005}}, NULL, {guid {7466DD90-5D43-11D1-AF96-0000C05D020D}}, "
    "{guid {C0000000-0000-4000-8000-000000000031}}, {guid {A0000000-0000-4000-8000-000000000002}}, #2026/5/6#, '数据中心建设合同', 0, 0, 2, 2, NULL, NULL, NULL), "
    "({guid {E0000000-0000-4000-8000-000000000001}}, NULL, {guid {8466DD90-5D43-11D1-AF96-0000C05D020D}}, "
    "{guid {C0000000-0000-4000-8000-000000000031}}, {guid {A0000000-0000-4000-8000-000000000002}}, #2026/2/1#, '仓储管理系统项目', 16, 2, 2, 2, NULL, NULL, NULL), "
    "({guid {E0000000-0000-4000-8000-000000000002}}, NULL, {guid {8466DD90-5D43-11D1-AF96-0000C05D020D}}, "
    "{guid {C0000000-0000-4000-8000-000000000011}}, {guid {A0000000-0000-4000-8000-000000000002}}, #2026/2/15#, '二期扩容项目', 16, 2, 2, 2, NULL, NULL, NULL), "
    "({guid {E0000000-0000-4000-8000-000000000003}}, NULL, {guid {8466DD90-5D43-11D1-AF96-0000C05D020D}}, "
    "{guid {C0000000-0000-4000-8000-000000000041}}, {guid {A0000000-0000-4000-8000-000000000003}}, #2026/1/10#, 'Spare parts supply', 16, 2, 2, 2, NULL, NULL, NULL), "
    "({guid {E0000000-0000-4000-8000-000000000004}}, NULL, {guid {8466DD90-5D43-11D1-AF96-0000C05D020D}}, "
    "{guid {C0000000-0000-4000-8000-000000000041}}, {guid {A0000000-0000-4000-8000-000000000003}}, #2026/5/10#, 'Warehouse expansion', 0, 0, 2, 2, NULL, NULL, NULL), "
    "({guid {F0000000-0000-4000-8000-000000000001}}, {guid {E0000000-0000-4000-8000-000000000001}}, {guid {F1000000-0000-4000-8000-000000000001}}, "
    "{guid {C0000000-0000-4000-8000-000000000031}}, {guid {A0000000-0000-4000-8000-000000000002}}, #2026/2/3 10:00#, '首次拜访', 16, 10, 2, 2, NULL, NULL, NULL), "
    "({guid {F0000000-0000-4000-8000-000000000002}}, {guid {E0000000-0000-4000-8000-000000000001}}, {guid {F1000000-0000-4000-8000-000000000002}}, "
    "{guid {C0000000-0000-4000-8000-000000000031}}, {guid {A0000000-0000-4000-8000-000000000002}}, #2026/2/5 15:30#, '寄送产品资料', 16, 11, 2, 2, NULL, NULL, NULL), "
    "({guid {F0000000-0000-4000-8000-000000000003}}, {guid {E0000000-0000-4000-8000-000000000001}}, {guid {F1000000-0000-4000-8000-000000000001}}, "
    "{guid {C0000000-0000-4000-8000-000000000031}}, {guid {A0000000-0000-4000-8000-000000000002}}, #2026/2/17 9:30#, '方案交流', 16, 10, 2, 2, NULL, NULL, NULL)",

    // Quick-pick codes.
    "INSERT INTO KVR_QuickPick (DataField, Value, Hint, RatingPercent, ReasonAllowed, ReasonStatus) VALUES "
    "('[Type]', '软件', '软件销售与实施', 0, False, NULL), "
    "('[Type]', '硬件', '设备供货', 0, False, NULL), "
    "('[Type]', '服务', '技术支持与维护', 0, False, NULL), "
    "('[Phase]', '洽谈', '了解需求，报价', 0, False, NULL), "
    "('[Phase]', '签约', '合同已签订', 0, False, NULL), "
    "('[Phase]', '执行', '交付与收款', 0, False, NULL), "
    "('[Status]', '执行中', '合同正在执行', 0, False, NULL), "
    "('[Status]', '已完成', '款项已全部收到', 0, False, NULL)",
    "INSERT INTO PLX_QuickPick (DataField, Value, Hint, RatingPercent, ReasonAllowed, ReasonStatus) VALUES "
    "('[Type]', '新客户', '首次合作的客户', 0, False, NULL), "
    "('[Type]', '老客户', '已有合作的客户', 0, False, NULL), "
    "('[Phase]', '初步接触', '确认联系人和需求', 0, False, NULL), "
    "('[Phase]', '方案', '提交解决方案', 0, False, NULL), "
    "('[Phase]', '谈判', '商务谈判', 0, False, NULL), "
    "('[Rating]', '高', '很可能成交', 80, False, NULL), "
    "('[Rating]', '中', '有机会成交', 50, False, NULL), "
    "('[Rating]', '低', '成交希望不大', 20, False, NULL), "
    "('[Status]', '进行中', '项目正在跟进', 0, False, NULL), "
    "('[Status]', '成功', '项目已成交', 100, True, NULL), "
    "('[Status]', '失败', '项目已丢失', 0, True, NULL), "
    "('[Reason]', '价格', '报价高于竞争对手', 0, False, '失败'), "
    "('[Reason]', '服务', '服务得到认可', 0, False, '成功'), "
    "('[Reason]', '服务', '服务响应不及时', 0, False, '失败')",

    // List field catalogues; DispOrder 0 is not offered.
    "INSERT INTO KVR_Calculations (DispOrder, Width, FieldName, FieldTitle, ViewProperties) VALUES "
    "(1, 20, 'Description', '描述', 'La'), "
    "(2, 15, 'Revenue', '合同额', 'Ra'), "
    "(3, 15, 'ReceivedAmount', '实收金额', 'Ra'), "
    "(4, 10, '[Status]', '状态', 'La'), "
    "(5, 10, '[Phase]', '阶段', 'La'), "
    "(6, 12, 'ContractDate', '签约日期', 'La'), "
    "(7, 12, 'SalesRep', '销售代表', 'La'), "
    "(0, 20, 'Comment', '备注', 'La')",
    "INSERT INTO PLX_Calculations (DispOrder, Width, FieldName, FieldTitle, ViewProperties) VALUES "
    "(1, 20, 'Description', '描述', 'La'), "
    "(2, 15, 'Revenue', '潜在销售额', 'Ra'), "
    "(3, 15, 'Forecast', '预测额', 'Ra'), "
    "(4, 8, 'ProbWin', '成功概率', 'Ra'), "
    "(5, 10, '[Status]', '状态', 'La'), "
    "(6, 12, 'ForecastCloseDate', '预计完成日期', 'La'), "
    "(7, 12, 'SalesRep', '销售代表', 'La'), "
    "(0, 20, 'Objectives', '目标', 'La')",
};
// clang-format on

}  // namespace

// Adds one row to Users and nothing else: no group and no membership. It is the alternative to
// LoadDemoData, which inserts its own 'admin' row with the same display name and level 0. The
// result and any reason are those of Execute, passed on without the "demo data: " prefix that
// LoadDemoData puts in front.
bool AddDefaultUser(ContactDb* db, std::string* error) {
  // The GUID constant is spliced into the SQL without quotes, so it has to be a complete Jet GUID
  // literal of the form {guid {...}}, as in the UserGUID column of the demo rows. That form and
  // the Jet dialect are why the statement goes through Execute, which translates it, and not
  // through ExecuteNative. The std::string around the first literal makes the + operators join
  // text.
  return db->Execute(std::string("INSERT INTO Users (UserGUID, UserName, DisplayName, Level) "
                                 "VALUES (") +
                         kDefaultUserGuid + ", 'admin', '管理员', 0)",
                     error);
}

// Fills tables that must already exist; it creates none and deletes nothing. The rows are plain
// INSERTs with fixed GUIDs, so it is meant to run once on a freshly created database. It opens no
// transaction of its own: a caller that wants all or nothing has to wrap the call or discard the
// database when it returns false. `error` may be null, and it is written only on failure.
bool LoadDemoData(ContactDb* db, std::string* error) {
  // Array order is the order of execution, and rows that others refer to come first: users and
  // groups before memberships, contact types before contacts, contracts before their pay items,
  // ActionTemplate before Doc. The same holds inside a statement, where company C0...001 precedes
  // the people and the branch whose ParentGUID names it, and opportunity document E0...001
  // precedes the activities that follow it up. A new statement should be placed after the ones
  // whose rows it names.
  for (const char* statement : kDemoStatements) {
    // A fresh string for each statement holds the reason even when the caller passed no `error`,
    // and lets the prefix be put in front of it before the caller sees anything.
    std::string why;
    // The translator sees GUIDs in two forms, and a new row must use the one its column already
    // has. Contacts, Doc and the key columns of KVR_PayItem_Data take the bare literal {guid
    // {...}}, while KVR_Data, PLX_Data and EmployeeGUID of the pay items store the same notation
    // as quoted text. The quoted form has to be spelled alike everywhere, since it is text.
    // Missing values differ as well: an unused ViewUserGUID in the record tables is a single
    // space, whereas an unused ViewGUID in Doc is NULL.
    if (!db->Execute(statement, &why)) {
      // The prefix tells a failure in this data from other errors of creating a database. The text
      // does not say which statement failed beyond what Execute reports, so the reason is the only
      // clue to the table.
      if (error) *error = "demo data: " + why;
      // Stops at the first failure, because later statements may name rows the failed one should
      // have added. Statements that ran before it are not undone here.
      return false;
    }
  }
  // True says that every statement ran, not that the figures agree; related amounts are stored as
  // literals and have to be changed together. ReceivableAmount is Revenue less ReceivedAmount,
  // 120000 - 50000 = 70000 for the first contract, and its two pay items plan 60000 each to make
  // up the 120000. Forecast is Revenue times ProbWin percent, 50000 at 75 giving 37500 for the
  // second opportunity. A record's Doc row repeats its GUID, contact, owner, description and
  // security types, so an edit to one needs the same edit in the other.
  return true;
}

}  // namespace hostapp
