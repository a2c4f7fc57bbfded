// The page data block: one record held in memory while its property sheet
// is open. The record page owns it; the coach page (and in the opportunity
// edition the strategy page) borrow its address, so that all pages of one
// sheet work on one copy of the record. Fields follow the order of the
// record's columns as the pages exchange them; texts hold what the controls
// show (amounts as locale currency text, dates as locale date text).
#pragma once
#include <string>

// The contract edition's block (KVR_Data).
struct CContractData {
  int isOdbc = 0;  // 1 when the module's DatabaseType is "ODBC"
  std::string databaseName;
  std::string GUID;
  std::string ContactGUID;
  std::string documentGuid;  // the host document's GUID; the load selects the row by it
  std::string UserGUID;
  std::string documentUserGuid;  // a new record's UserGUID starts from it
  std::string currentUserName;   // the host user object's name
  std::string RecCreateUID;
  std::string RecCreateDate;
  std::string RecUpdUID;
  std::string RecUpdDate;
  std::string RecSyncUID;
  std::string RecSyncDate;
  std::string ProductType;
  std::string Phase;
  std::string ReceivedAmount;
  std::string Status;
  std::string ContractCloseDate;
  std::string ActualCloseDate;
  std::string SalesRep = "N/A";
  std::string Contact;
  std::string Revenue;
  std::string Rating;
  int IncludeInRollupBOOL = 0;
  std::string Description;
  std::string ViewUserGUID;
  std::string ViewGroupGUID;
  std::string EditUserGUID;
  std::string EditGroupGUID;
  int ViewSecType = 0;
  int EditSecType = 0;
  std::string Company;
  std::string Branch;
  std::string ContractNum;
  std::string InvoiceAmount;
  std::string ReceivableAmount;
  std::string PurchaseCost;
  std::string OtherCost;
  std::string ContractDate;
  std::string InsideBranch;
  std::string Industry;
  std::string Comment;
  int loadPending = 1;  // the record is read from the table only while 1
  int skipOnce = 0;     // 1: the next exchange leaves the table alone
  int newRecord = 0;    // 1 when the load found no row
};

// The opportunity edition's block (PLX_Data).
struct COpportunityData {
  int isOdbc = 0;
  std::string databaseName;
  std::string GUID;
  std::string ContactGUID;
  std::string documentGuid;
  std::string UserGUID;
  std::string documentUserGuid;
  std::string currentUserName;
  std::string RecCreateUID;
  std::string RecCreateDate;
  std::string RecUpdUID;
  std::string RecUpdDate;
  std::string RecSyncUID;
  std::string RecSyncDate;
  std::string OppType;
  std::string Phase;
  std::string Forecast;
  std::string Status;
  std::string Reason;
  std::string ForecastCloseDate;
  std::string ActualCloseDate;
  std::string SalesRep = "N/A";
  std::string Contact;
  std::string ProbWin;
  std::string Revenue;
  std::string Rating;
  int IncludeInRollupBOOL = 0;
  std::string Competition;
  std::string Objectives;
  std::string Description;
  std::string ViewUserGUID;
  std::string ViewGroupGUID;
  std::string EditUserGUID;
  std::string EditGroupGUID;
  int ViewSecType = 0;
  int EditSecType = 0;
  std::string Company;
  std::string Branch;
  int loadPending = 1;
  int skipOnce = 0;
  int newRecord = 0;
};
