// The report DLL's string table.
#include "reports/report_resource_ids.h"
#include "resources/reports/report_resources.h"

// Returns the report DLL's strings, keyed by resource id. The two SELECT texts stop after "= " and
// need a value appended before they can run, and the three literals carry their own single quotes,
// ready for use inside SQL text.
std::map<UINT, std::string> ReportStrings() {
  using namespace report_res;
  return {
      {kContactTypeSql, "SELECT CONTYPEGUID, CONGUID FROM CONTACTS WHERE CONGUID = "},
      {kContactTypeDescSql, "SELECT CONTYPEDESC, CONTYPEGUID FROM CONTYPES WHERE CONTYPEGUID = "},
      {kCompanyCaption, "%s PLX"},
      {kCreateDatabaseError, "Database Exception: Could not create database"},
      {kCreateTableError, "Database Exception: Could not create table"},
      {kPopulateError, "Database Exception: Could not populate database"},
      {kOfficePhoneLiteral, "'办公电话'"},
      {kHotProspectLiteral, "'重要潜在客户'"},
      {kOfficeAddressLiteral, "'办公地址'"},
  };
}
