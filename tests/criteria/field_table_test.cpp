// What the criteria interface tells of every field: label, column, table,
// type, default operator, reset flag and operators, and the answers out of
// range and of the join key.
#include "tests/criteria/criteria_fixture.h"

namespace criteria_test {
namespace {

// The tables below hold one expected row for each field, and the edition constant picks the table
// that applies. The first test walks all the fields and compares the object's answers with the
// rows; the others cover numbers just outside the range, the join key, the display name and the
// calls that answer without doing anything. Most calls number the fields from 1, but the operator
// and pick lists are asked for by an index from 0.
struct FieldRow {
  const char* label;
  const char* column;
  SHORT type;
  SHORT reset;
  const char* op;
  std::vector<std::string> operators;
};

// The order matters, since operator lists are compared element by element. The three lists must
// also stay above the row tables, which copy them while being initialised.
const std::vector<std::string> kAll = {"=", "<>", "<", ">", "<=", ">=", "Like", "Not Like"};
const std::vector<std::string> kEquality = {"=", "<>"};
const std::vector<std::string> kOrdering = {"=", "<>", "<", ">", "<=", ">="};

// The position of a row is its field number less one, so the first row is field 1 and the contract
// number, sixteenth in the list, is field 16.
const std::vector<FieldRow> kContractRows = {
    {"合同类型", "KVR_Data.ProductType", 0, 1, "=", kEquality},
    {"状态", "KVR_Data.Status", 0, 1, "=", kEquality},
    {"阶段", "KVR_Data.Phase", 0, 1, "=", kEquality},
    {"描述", "KVR_Data.Description", 0, 1, "=", kAll},
    {"合同额", "KVR_Data.Revenue", 3, 1, ">=", kAll},
    {"销售代表", "KVR_Data.SalesRep", 0, 1, "=", kAll},
    {"创建日期", "KVR_Data.RecCreateDate", 1, 1, ">=", kOrdering},
    {"签约日期", "KVR_Data.ContractDate", 1, 1, "<=", kOrdering},
    {"合同收款日期", "KVR_Data.ContractCloseDate", 1, 0, "<=", kAll},
    {"实际收款日期", "KVR_Data.ActualCloseDate", 1, 0, "<=", kAll},
    {"已到金额", "KVR_Data.ReceivedAmount", 3, 0, ">=", kAll},
    {"开票金额", "KVR_Data.InvoiceAmount", 3, 0, ">=", kAll},
    {"应收帐款", "KVR_Data.ReceivableAmount", 3, 0, ">=", kAll},
    {"采购成本", "KVR_Data.PurchaseCost", 3, 0, ">=", kAll},
    {"其它成本", "KVR_Data.OtherCost", 3, 0, ">=", kAll},
    {"合同号", "KVR_Data.ContractNum", 0, 1, "=", kAll},
    {"部门", "KVR_Data.InsideBranch", 0, 1, "=", kAll},
    {"行业", "KVR_Data.Industry", 0, 1, "=", kAll},
    {"备注", "KVR_Data.Comment", 0, 1, "=", kAll},
};

// Fields 7 and 8 share both label and column and differ only in their default operator, ">=" and
// "<=", so together they bound a range. Only the field number tells them apart.
const std::vector<FieldRow> kOpportunityRows = {
    {"类型", "PLX_Data.OppType", 0, 1, "=", kEquality},
    {"状态", "PLX_Data.Status", 0, 1, "=", kEquality},
    {"阶段", "PLX_Data.Phase", 0, 1, "=", kEquality},
    {"描述", "PLX_Data.Description", 0, 1, "=", kAll},
    {"潜在销售额", "PLX_Data.Revenue", 3, 1, ">=", kAll},
    {"销售代表", "PLX_Data.SalesRep", 0, 1, "=", kAll},
    {"创建", "PLX_Data.RecCreateDate", 1, 1, ">=", kOrdering},
    {"创建", "PLX_Data.RecCreateDate", 1, 1, "<=", kOrdering},
    {"评级", "PLX_Data.Rating", 0, 1, "=", kEquality},
    {"原因", "PLX_Data.Reason", 0, 1, "=", kEquality},
    {"预计完成日期", "PLX_Data.ForecastCloseDate", 1, 0, "<=", kAll},
    {"实际完成日期", "PLX_Data.ActualCloseDate", 1, 0, "<=", kAll},
    {"预测额", "PLX_Data.Forecast", 3, 0, ">=", kAll},
};

using FieldTableTest = CriteriaTest;

TEST_F(FieldTableTest, EveryFieldTellsItsLabelColumnTypeOperatorsAndResetFlag) {
  Create();
  const auto& rows = kKvr ? kContractRows : kOpportunityRows;
  const char* table = kKvr ? "KVR_Data" : "PLX_Data";
  SHORT count = 0;
  ASSERT_EQ(literals_->GetFieldCount(&count), S_OK);
  // A fatal check, since the loop indexes the rows by field number and would run past the table if
  // the object reported more fields.
  ASSERT_EQ(count, SHORT(rows.size()));
  for (SHORT n = 1; n <= count; ++n) {
    SCOPED_TRACE("field " + std::to_string(n));
    const FieldRow& row = rows[size_t(n - 1)];
    Bstr text;
    ASSERT_EQ(literals_->GetFieldValue(text.Put(), n), S_OK);
    // A newly created object must hold no value in any field.
    EXPECT_EQ(text.Str(), "");
    ASSERT_EQ(literals_->GetFieldLabel(text.Put(), n), S_OK);
    EXPECT_EQ(text.Str(), row.label);
    ASSERT_EQ(literals_->GetDefaultOperator(text.Put(), n), S_OK);
    EXPECT_EQ(text.Str(), row.op);
    ASSERT_EQ(literals_->GetFieldColumn(text.Put(), n), S_OK);
    EXPECT_EQ(text.Str(), row.column);
    ASSERT_EQ(literals_->GetFieldTable(text.Put(), n), S_OK);
    EXPECT_EQ(text.Str(), table);
    SHORT type = -1;
    ASSERT_EQ(literals_->GetFieldType(&type, n), S_OK);
    EXPECT_EQ(type, row.type);
    // The flag is the return value itself, not an HRESULT with an output argument.
    EXPECT_EQ(literals_->GetResetFlag(n), row.reset);
    BSTR* ops = nullptr;
    SHORT opCount = 0;
    // The index here is one lower than the field number: field 5 is asked for as 4.
    ASSERT_EQ(literals_->GetOperatorList(SHORT(n - 1), 0, &ops, &opCount), S_OK);
    EXPECT_EQ(Texts(ops, opCount), row.operators);
  }
}

TEST_F(FieldTableTest, NumbersOutsideTheFieldsAnswerSFalseAndGiveNothing) {
  Create();
  SHORT count = 0;
  literals_->GetFieldCount(&count);
  // These are the nearest numbers on either side of the valid range; with 13 fields they are 0 and
  // 14.
  for (SHORT n : {SHORT(0), SHORT(count + 1)}) {
    SCOPED_TRACE(n);
    // The text is set beforehand so that the check below can show that none of the refused calls
    // wrote to it.
    BSTR text = SysAllocString("kept");
    EXPECT_EQ(literals_->GetFieldValue(&text, n), S_FALSE);
    EXPECT_EQ(literals_->SetFieldValue(text, n), S_FALSE);
    EXPECT_EQ(literals_->GetFieldLabel(&text, n), S_FALSE);
    EXPECT_EQ(literals_->GetDefaultOperator(&text, n), S_FALSE);
    EXPECT_EQ(literals_->GetFieldColumn(&text, n), S_FALSE);
    EXPECT_EQ(literals_->GetFieldTable(&text, n), S_FALSE);
    EXPECT_EQ(Text(text), "kept");
    SysFreeString(text);
    SHORT type = 7;
    EXPECT_EQ(literals_->GetFieldType(&type, n), S_FALSE);
    EXPECT_EQ(type, 7);
    EXPECT_EQ(literals_->GetResetFlag(n), 0);
    BSTR* ops = nullptr;
    SHORT opCount = 0;
    // For the calls that count from 0 the matching outside values are -1 and count, since count -
    // 1 is still valid.
    EXPECT_EQ(literals_->GetOperatorList(SHORT(n == 0 ? -1 : count), 0, &ops, &opCount), S_FALSE);
    EXPECT_EQ(literals_->GetFieldPickList(SHORT(n == 0 ? -1 : count), 0, &ops, &opCount), S_FALSE);
  }
  // The refused SetFieldValue calls must not have announced a change either.
  EXPECT_TRUE(sink_->changed.empty());
}

TEST_F(FieldTableTest, JoinKeyIsTheRecordTablesContactColumnAtIndexZeroOnly) {
  Create();
  SHORT count = 0;
  EXPECT_EQ(literals_->GetJoinKeyCount(&count), S_OK);
  EXPECT_EQ(count, 1);
  Bstr table, column;
  ASSERT_EQ(literals_->GetJoinKey(0, table.Put(), column.Put()), S_OK);
  EXPECT_EQ(table.Str(), kKvr ? "KVR_Data" : "PLX_Data");
  // The column carries its own leading dot, so appending it to the table name gives
  // "KVR_Data.ContactGUID" directly.
  EXPECT_EQ(column.Str(), ".ContactGUID");
  // A join key index out of range is an error, unlike a field number out of range, which answers
  // S_FALSE.
  EXPECT_EQ(literals_->GetJoinKey(1, table.Put(), column.Put()), E_INVALIDARG);
}

TEST_F(FieldTableTest, DisplayNameAndTheHostsUnservedPlaces) {
  Create();
  Bstr name("old");
  ASSERT_EQ(literals_->GetDisplayName(name.Put()), S_OK);
  EXPECT_EQ(name.Str(), kKvr ? "合同" : "项目");
  // Starting from 9 shows that the call really writes the zero and does not merely leave the
  // variable alone.
  SHORT out = 9;
  EXPECT_EQ(literals_->Reserved19(&out), S_OK);
  EXPECT_EQ(out, 0);
  EXPECT_EQ(literals_->Reserved20(1, 2), S_FALSE);
  EXPECT_EQ(literals_->Reserved21(1), S_FALSE);
  EXPECT_EQ(literals_->Reserved22(1), S_FALSE);
  EXPECT_EQ(literals_->Reserved23(1, 2, 3), S_FALSE);
  BSTR value = SysAllocString("x");
  // S_FALSE here means that nothing was translated, so the text must come back unchanged.
  EXPECT_EQ(literals_->TranslateValue(&value, 1, 0), S_FALSE);
  EXPECT_EQ(Text(value), "x");
  SysFreeString(value);
}

}  // namespace
}  // namespace criteria_test
