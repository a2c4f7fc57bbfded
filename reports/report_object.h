// What the three report objects share: their COM identity (an empty
// dispinterface served by the automation base, and IReportBuilder), the
// texts the host hands them, the report database they build with its one
// table, the host record sets of the contact database, the field reader and
// the error boxes. Each report names its file, table and fields and fills
// the table in its own population.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/com/unknown.h"
#include "platform/dao/dao.h"
#include "platform/host/host_interfaces.h"
#include "platform/host/report_builder.h"
#include "platform/tlx/cmd_target.h"
#include "reports/report_field.h"

// The caption of a report's error box: the company's ("%s PLX" with the
// company short name) or the fixed "Orvo PLX".
enum class ReportCaption { kCompany, kFixed };

class CReportObject : public CTLXCmdTarget, public IDispatch, public IReportBuilder {
 public:
  ~CReportObject() override;

  void* GetInterface(REFIID riid) override;

  // IDispatch of the dispatch part: the automation base serves the
  // dispinterface, which has no member.
  HRESULT GetTypeInfoCount(UINT* count) override { return TlxGetTypeInfoCount(count); }
  HRESULT GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override {
    return TlxGetTypeInfo(index, lcid, info);
  }
  HRESULT GetIDsOfNames(REFIID, const char** names, UINT count, LCID, DISPID* ids) override {
    return TlxGetIDsOfNames(names, count, ids);
  }
  HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* excep, UINT*) override {
    return TlxInvoke(id, flags, params, result, excep);
  }

  // IReportBuilder
  HRESULT SetDatabaseName(BSTR name) override;
  HRESULT SetText1(BSTR text) override;
  HRESULT SetText2(BSTR text) override;
  HRESULT SetCurrentUser(BSTR userGuid) override;
  HRESULT SetUserLevel(SHORT level) override;
  HRESULT BuildReport(BSTR* path, SHORT* ok) override;
  HRESULT SetOutputFolder(BSTR folder) override;

  // Creates the report database in the output folder and its table; FALSE
  // after the create box.
  BOOL CreateReportDatabase();
  // Creates the report's table with its fields; FALSE after the box.
  BOOL CreateReportTable(const char* tableName);
  // Fills the table from the contact database; TRUE when it was filled.
  virtual BOOL PopulateReportDatabase() = 0;
  // Runs the report's criteria dialog; FALSE when the user cancelled.
  virtual BOOL GetReportCriteria(std::vector<std::string>* salesReps) = 0;

  // The text of one column of the record set's current row, as `type`
  // (VT_BSTR, or VT_BOOL giving "TRUE" or "FALSE"): empty when the read
  // fails or the value is NULL. A value that cannot be converted throws.
  std::string GetFieldText(IHostRecordset* records, const char* column, VARTYPE type = VT_BSTR,
                           BOOL unused = FALSE);
  // The box of a DAO error while filling (none for 3021, no current
  // record); the wait cursor comes back after it.
  void ReportDaoError(HRESULT hr);
  // Sets the module's DatabaseName and DatabaseType from the host's name.
  static void SetDatabaseGlobals(const std::string& name);

  // What the host handed in and what was built.
  const std::string& DatabaseNameText() const { return databaseName_; }
  const std::string& OutputFolder() const { return outputFolder_; }
  const std::string& CurrentUser() const { return currentUser_; }
  SHORT UserLevel() const { return userLevel_; }
  const std::string& BuiltPath() const { return builtPath_; }
  // Whether the user may pick other sales reps than himself (levels up to
  // 3, and a level never set).
  bool MayChooseOtherReps() const { return userLevel_ <= 3; }

 protected:
  explicit CReportObject(const IID& dispatchIid);

  // The report's file ("Activity.mdb"), table, fields in order and the
  // captions of its table and population boxes.
  virtual const char* FileName() const = 0;
  virtual const char* TableName() const = 0;
  virtual const std::vector<ReportField>& TableFields() const = 0;
  virtual ReportCaption CreateTableCaption() const = 0;
  virtual ReportCaption PopulateCaption() const = 0;

  // --- the population frame -----------------------------------------------

  // Creates the record sets in the order given, each set up once for the
  // module's contact database (SetODBC, SetDatabase, SetOpenFlag -1); each
  // replaces what the pointer held. False at the first that cannot be
  // created.
  static bool CreateHostRecordsets(std::initializer_list<ComPtr<IHostRecordset>*> sets);
  // Opens one SQL text on a record set (no options); below 0 when the query
  // failed.
  static HRESULT OpenQuery(IHostRecordset* records, const std::string& sql);
  // Opens `head`, the GUID's Jet literal and `tail`. A text that is no GUID
  // (an empty one among them) goes into no SQL text: the set is closed and
  // finds nothing, and the answer is S_FALSE.
  static HRESULT OpenQueryWithGuid(IHostRecordset* records, const std::string& head, const std::string& guid,
                                   const std::string& tail = {});
  // Opens the DAO record set on the report table ("SELECT * FROM" and its
  // name), which the object keeps until it is closed or the next build.
  CdbRecordset& OpenReportRecordset();
  void CloseReportRecordset();
  // Runs a population's filling: a DAO error gives ReportDaoError, any other
  // exception the populate box; both answer FALSE.
  BOOL RunPopulation(const std::function<BOOL()>& fill);

  // A string of the module's table; the quoted SQL literals and the SQL
  // texts kept there.
  static std::string ResourceString(UINT id);
  // Shows an error box (no owner, OK only) with the caption given.
  static void ShowErrorBox(const std::string& text, ReportCaption caption);

  CdbDBEngine engine_;
  CdbWorkspace workspace_;
  CdbDatabase database_;

 private:
  IDispatch* GetDispatchPart() override { return static_cast<IDispatch*>(this); }
  const IID& GetDispatchIID() const override { return dispatchIid_; }
  HRESULT DispatchGetIDsOfNames(const char** names, UINT count, DISPID* ids) override;
  HRESULT DispatchInvoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result) override;

  // Closes the DAO record set, database and workspace of an earlier build.
  void CloseEarlierBuild();

  IID dispatchIid_;
  CdbRecordset reportRecords_;
  bool reportRecordsOpen_ = false;
  std::string databaseName_;
  std::string text1_;
  std::string outputFolder_;
  std::string text2_;
  std::string currentUser_;
  SHORT userLevel_ = -1;
  std::string builtPath_;
};

// The report file's path from the output folder: the text up to its last
// separator ("\" or "/", which separates alike), then that separator ("\"
// when there is none) and the file name.
std::string ReportFilePath(const std::string& folder, const char* fileName);

// The company caption: string 3 with the company short name.
std::string CompanyCaption();
