// The contact database's tables: the host's own and those of the record
// editions, one row per column with its declared type.
#include "hostapp/db/schema.h"

namespace hostapp {
namespace {

using T = ColumnType;

// clang-format off
const SchemaColumn kColumns[] = {
    // Contacts; EntityType 1 is a company, 0 a person. OutlineLevel not 0:
    // a company's contacts point to it through ParentGUID. Private contacts
    // are seen by their owner only.
    {"Contacts", "ConGUID", T::kGuid},
    {"Contacts", "ParentGUID", T::kGuid},
    {"Contacts", "Company", T::kText},
    {"Contacts", "Branch", T::kText},
    {"Contacts", "FirstName", T::kText},
    {"Contacts", "LastName", T::kText},
    {"Contacts", "Position", T::kText},
    {"Contacts", "EntityType", T::kShort},
    {"Contacts", "OutlineLevel", T::kShort},
    {"Contacts", "ConTypeGUID", T::kGuid},
    {"Contacts", "OwnerGUID", T::kGuid},
    {"Contacts", "Private", T::kYesNo},

    {"Users", "UserGUID", T::kGuid},
    {"Users", "UserName", T::kText},
    {"Users", "DisplayName", T::kText},
    {"Users", "Level", T::kShort},
    {"UserGroups", "GroupGUID", T::kGuid},
    {"UserGroups", "GroupName", T::kText},
    {"UserGroupMembers", "UserGUID", T::kGuid},
    {"UserGroupMembers", "GroupGUID", T::kGuid},

    {"CONTYPES", "ConTypeGUID", T::kGuid},
    {"CONTYPES", "ConTypeDesc", T::kText},
    {"ConPhone", "ConGUID", T::kGuid},
    {"ConPhone", "PhoneDesc", T::kText},
    {"ConPhone", "PhoneNumber", T::kText},
    {"Addresses", "ConGUID", T::kGuid},
    {"Addresses", "AddrDesc", T::kText},
    {"Addresses", "Address1", T::kText},
    {"Addresses", "City", T::kText},
    {"Addresses", "State", T::kText},
    {"Addresses", "Zip", T::kText},
    {"ConCodes", "ConGUID", T::kGuid},
    {"ConCodes", "IntCodeGUID", T::kGuid},
    {"IntCodes", "IntCodeGUID", T::kGuid},
    {"IntCodes", "IntCode", T::kText},

    // Host documents: records carry their record type in ActionTemplateGUID,
    // activities their kind and, in FollowUpGUID, the record they belong to.
    // Security types: 0 the user in the GUID, 1 the group in it, 2 everybody.
    // ContactName is the contact text a picker gave; NULL: the contact's name.
    {"Doc", "DocGUID", T::kGuid},
    {"Doc", "FollowUpGUID", T::kGuid},
    {"Doc", "ActionTemplateGUID", T::kGuid},
    {"Doc", "ConGUID", T::kGuid},
    {"Doc", "UserGUID", T::kGuid},
    {"Doc", "SDate", T::kDate},
    {"Doc", "DocDesc", T::kText},
    {"Doc", "DocFlags", T::kLong},
    {"Doc", "TemplateValue", T::kLong},
    {"Doc", "ViewSecType", T::kLong},
    {"Doc", "EditSecType", T::kLong},
    {"Doc", "ViewGUID", T::kGuid},
    {"Doc", "EditGUID", T::kGuid},
    {"Doc", "ContactName", T::kText},
    // Document types and activity kinds; TemplateValue is the number that
    // documents of the type carry (copied into them when they are saved).
    {"ActionTemplate", "ActionTemplateGUID", T::kGuid},
    {"ActionTemplate", "TemplateDesc", T::kText},
    {"ActionTemplate", "TemplateValue", T::kLong},

    // Contracts.
    {"KVR_Data", "GUID", T::kText},
    {"KVR_Data", "ContactGUID", T::kText},
    {"KVR_Data", "RecCreateDate", T::kDate},
    {"KVR_Data", "RecCreateUID", T::kText},
    {"KVR_Data", "RecUpdDate", T::kDate},
    {"KVR_Data", "RecUpdUID", T::kText},
    {"KVR_Data", "RecSyncDate", T::kDate},
    {"KVR_Data", "RecSyncUID", T::kText},
    {"KVR_Data", "UserGUID", T::kText},
    {"KVR_Data", "ViewSecType", T::kLong},
    {"KVR_Data", "EditSecType", T::kLong},
    {"KVR_Data", "ViewUserGUID", T::kText},
    {"KVR_Data", "EditUserGUID", T::kText},
    {"KVR_Data", "ViewGroupGUID", T::kText},
    {"KVR_Data", "EditGroupGUID", T::kText},
    {"KVR_Data", "Description", T::kText},
    {"KVR_Data", "Rating", T::kText},
    {"KVR_Data", "Phase", T::kText},
    {"KVR_Data", "Status", T::kText},
    {"KVR_Data", "Revenue", T::kCurrency},
    {"KVR_Data", "ActualCloseDate", T::kDate},
    {"KVR_Data", "IncludeInRollupBOOL", T::kYesNo},
    {"KVR_Data", "SalesRep", T::kText},
    {"KVR_Data", "Company", T::kText},
    {"KVR_Data", "Branch", T::kText},
    {"KVR_Data", "Contact", T::kText},
    {"KVR_Data", "ProductType", T::kText},
    {"KVR_Data", "ContractCloseDate", T::kDate},
    {"KVR_Data", "ContractDate", T::kDate},
    {"KVR_Data", "InvoiceAmount", T::kCurrency},
    {"KVR_Data", "ReceivedAmount", T::kCurrency},
    {"KVR_Data", "ReceivableAmount", T::kCurrency},
    {"KVR_Data", "PurchaseCost", T::kCurrency},
    {"KVR_Data", "OtherCost", T::kCurrency},
    {"KVR_Data", "ContractNum", T::kText},
    {"KVR_Data", "InsideBranch", T::kText},
    {"KVR_Data", "Industry", T::kText},
    {"KVR_Data", "Comment", T::kText},

    // Opportunities.
    {"PLX_Data", "GUID", T::kText},
    {"PLX_Data", "ContactGUID", T::kText},
    {"PLX_Data", "RecCreateDate", T::kDate},
    {"PLX_Data", "RecCreateUID", T::kText},
    {"PLX_Data", "RecUpdDate", T::kDate},
    {"PLX_Data", "RecUpdUID", T::kText},
    {"PLX_Data", "RecSyncDate", T::kDate},
    {"PLX_Data", "RecSyncUID", T::kText},
    {"PLX_Data", "UserGUID", T::kText},
    {"PLX_Data", "ViewSecType", T::kLong},
    {"PLX_Data", "EditSecType", T::kLong},
    {"PLX_Data", "ViewUserGUID", T::kText},
    {"PLX_Data", "EditUserGUID", T::kText},
    {"PLX_Data", "ViewGroupGUID", T::kText},
    {"PLX_Data", "EditGroupGUID", T::kText},
    {"PLX_Data", "Description", T::kText},
    {"PLX_Data", "Rating", T::kText},
    {"PLX_Data", "Phase", T::kText},
    {"PLX_Data", "Status", T::kText},
    {"PLX_Data", "Revenue", T::kCurrency},
    {"PLX_Data", "ActualCloseDate", T::kDate},
    {"PLX_Data", "IncludeInRollupBOOL", T::kYesNo},
    {"PLX_Data", "SalesRep", T::kText},
    {"PLX_Data", "Company", T::kText},
    {"PLX_Data", "Branch", T::kText},
    {"PLX_Data", "Contact", T::kText},
    {"PLX_Data", "OppType", T::kText},
    {"PLX_Data", "Reason", T::kText},
    {"PLX_Data", "Forecast", T::kCurrency},
    {"PLX_Data", "ProbWin", T::kDouble},
    {"PLX_Data", "ForecastCloseDate", T::kDate},
    {"PLX_Data", "Competition", T::kText},
    {"PLX_Data", "Objectives", T::kText},

    // Payment items of contracts.
    {"KVR_PayItem_Data", "PayItemGUID", T::kGuid},
    {"KVR_PayItem_Data", "ContractGUID", T::kGuid},
    {"KVR_PayItem_Data", "ContactGUID", T::kGuid},
    {"KVR_PayItem_Data", "Contact", T::kText},
    {"KVR_PayItem_Data", "EmployeeGUID", T::kText},
    {"KVR_PayItem_Data", "Employee", T::kText},
    {"KVR_PayItem_Data", "PlanPaidAmount", T::kCurrency},
    {"KVR_PayItem_Data", "PlanPaidDate", T::kDate},
    {"KVR_PayItem_Data", "RealPaidAmount", T::kCurrency},
    {"KVR_PayItem_Data", "RealPaidDate", T::kDate},
    {"KVR_PayItem_Data", "InvoiceAmount", T::kCurrency},
    {"KVR_PayItem_Data", "InvoiceDate", T::kDate},
    {"KVR_PayItem_Data", "Comment", T::kText},
    {"KVR_PayItem_Data", "RecCreateDate", T::kDate},
    {"KVR_PayItem_Data", "RecCreateUID", T::kText},
    {"KVR_PayItem_Data", "RecUpdDate", T::kDate},
    {"KVR_PayItem_Data", "RecUpdUID", T::kText},

    // Quick-pick codes of both editions.
    {"KVR_QuickPick", "DataField", T::kText},
    {"KVR_QuickPick", "Value", T::kText},
    {"KVR_QuickPick", "Hint", T::kMemo},
    {"KVR_QuickPick", "RatingPercent", T::kShort},
    {"KVR_QuickPick", "ReasonAllowed", T::kYesNo},
    {"KVR_QuickPick", "ReasonStatus", T::kText},
    {"PLX_QuickPick", "DataField", T::kText},
    {"PLX_QuickPick", "Value", T::kText},
    {"PLX_QuickPick", "Hint", T::kMemo},
    {"PLX_QuickPick", "RatingPercent", T::kShort},
    {"PLX_QuickPick", "ReasonAllowed", T::kYesNo},
    {"PLX_QuickPick", "ReasonStatus", T::kText},

    // List field catalogues of both editions.
    {"KVR_Calculations", "DispOrder", T::kShort},
    {"KVR_Calculations", "Width", T::kShort},
    {"KVR_Calculations", "FieldName", T::kText},
    {"KVR_Calculations", "FieldTitle", T::kText},
    {"KVR_Calculations", "ViewProperties", T::kText},
    {"PLX_Calculations", "DispOrder", T::kShort},
    {"PLX_Calculations", "Width", T::kShort},
    {"PLX_Calculations", "FieldName", T::kText},
    {"PLX_Calculations", "FieldTitle", T::kText},
    {"PLX_Calculations", "ViewProperties", T::kText},
};

// Look-ups by key that the host and the system make often.
const char* const kIndexes[] = {
    "CREATE INDEX Contacts_ConGUID ON Contacts (ConGUID)",
    "CREATE INDEX Contacts_ParentGUID ON Contacts (ParentGUID)",
    "CREATE INDEX Users_UserGUID ON Users (UserGUID)",
    "CREATE INDEX Doc_DocGUID ON Doc (DocGUID)",
    "CREATE INDEX Doc_FollowUpGUID ON Doc (FollowUpGUID)",
    "CREATE INDEX ActionTemplate_ActionTemplateGUID ON ActionTemplate (ActionTemplateGUID)",
    "CREATE INDEX KVR_Data_GUID ON KVR_Data (GUID)",
    "CREATE INDEX KVR_Data_ContactGUID ON KVR_Data (ContactGUID)",
    "CREATE INDEX PLX_Data_GUID ON PLX_Data (GUID)",
    "CREATE INDEX PLX_Data_ContactGUID ON PLX_Data (ContactGUID)",
    "CREATE INDEX KVR_PayItem_Data_ContractGUID ON KVR_PayItem_Data (ContractGUID)",
};
// clang-format on

std::string Quoted(const char* name) { return std::string("\"") + name + "\""; }

}  // namespace

// The vector is built from kColumns on the first call and kept until the process ends, so callers
// may hold on to the reference and to the name pointers in it. The rows keep their order in the
// table, which SchemaStatements depends on.
const std::vector<SchemaColumn>& ContactSchema() {
  // A function-local static is initialised once even when several threads make the first call
  // together. The rows hold pointers to string literals, so copying them leaves no text to free.
  static const std::vector<SchemaColumn> columns(std::begin(kColumns), std::end(kColumns));
  return columns;
}

// Makes one pass over the rows and closes a table's statement when the next table's first row
// arrives. The result is 18 CREATE TABLE statements in row order, Contacts to PLX_Calculations,
// then the 11 of kIndexes, 29 in all. None says IF NOT EXISTS, so running the list against a
// database that already has one of these tables or indexes fails at that statement.
std::vector<std::string> SchemaStatements() {
  std::vector<std::string> statements;
  // `current` is the table whose columns are being gathered, and `sql` its statement so far
  // without the closing parenthesis. Both start empty, meaning that no table has been opened yet.
  std::string current, sql;
  // All rows of a table have to stand next to each other. Were a KVR_Data column added below the
  // PLX_Data rows, the name would change once more and a second CREATE TABLE for KVR_Data would
  // come out, which SQLite refuses because the table exists.
  for (const SchemaColumn& c : ContactSchema()) {
    // The text is compared, not the pointer, because `current` is a std::string. Case counts here
    // but not in SQLite: a row spelt ConTypes after the CONTYPES rows would open a second table
    // under what SQLite takes for the same name.
    if (current != c.table) {
      // Only now is the previous table known to be complete. On the first row, Contacts.ConGUID,
      // `sql` is still empty and nothing is stored; on the thirteenth, Users.UserGUID, the
      // statement with the 12 columns of Contacts is closed and stored.
      if (!sql.empty()) statements.push_back(sql + ")");
      current = c.table;
      // Assigning instead of appending drops the text of the table just stored. The parenthesis
      // stays open for the first column, which therefore gets no comma before it.
      sql = "CREATE TABLE " + Quoted(c.table) + " (";
    } else {
      // The comma is written before a column, not after it, so that none is left in front of the
      // closing parenthesis, where SQLite would reject it.
      sql += ", ";
    }
    // A column is its quoted name, a blank and what SqliteDeclaration returns for its type. Quoted
    // adds the outer quotes but doubles none inside, unlike QuotedName, so the names in kColumns
    // must not contain a double quote.
    sql += Quoted(c.column) + " " + SqliteDeclaration(c.type);
  }
  // No row follows those of PLX_Calculations to make the loop store that table, so the last one is
  // closed here. With no rows at all, the test keeps a lone ")" out of the list.
  if (!sql.empty()) statements.push_back(sql + ")");
  // The indexes come last because CREATE INDEX needs its table to exist. Their texts spell out
  // table and column names by hand, so renaming a column in kColumns means renaming it in kIndexes
  // as well.
  for (const char* index : kIndexes) statements.push_back(index);
  return statements;
}

}  // namespace hostapp
