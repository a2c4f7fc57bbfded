// The list zone control: the zone of the host's contact view that lists the
// current contact's records with a totals box under the list. The host
// drives it through the zone-control interface and command strings; it
// sends its states to the funnel chart through the host.
#pragma once
#include <array>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/edition.h"
#include "common/host_binding.h"
#include "common/zone_sizes.h"
#include "platform/host/host_interfaces.h"
#include "platform/mfc/ole_control.h"
#include "platform/tlx/qobjlist.h"
#include "platform/win/menu.h"
#include "zone/read_progress_dlg.h"
#include "zone/zone_names.h"

class ZONE_CTRL_CLASS : public COleControl {
 public:
  // The id of the totals box, a child of the control's window.
  static constexpr UINT kTotalsBoxId = 339;
  // The totals box is this high at the bottom; the list ends one pixel below its top.
  static constexpr int kTotalsHeight = 48;
  static constexpr int kListBottomGap = 47;
  static constexpr UINT kReloadDelayMs = 250;
  // The zone sizes the host asks for.
  static constexpr SHORT kMinimumWidth = zone_sizes::kMinimumWidth;
  static constexpr SHORT kMinimumHeight = zone_sizes::kMinimumHeight;
  static constexpr SHORT kPreferredWidth = zone_sizes::kPreferredWidth;
  static constexpr SHORT kPreferredHeight = zone_sizes::kPreferredHeight;

  ZONE_CTRL_CLASS();
  ~ZONE_CTRL_CLASS() override;

  static const DispatchTable<ZONE_CTRL_CLASS>& Dispatch();
  static ControlClassInfo ClassInfoOfEdition();

  // --- The zone-control interface ---
  ComPtr<IDispatch> GetWorkSpace() const;
  void SetWorkSpace(IUnknown* object);
  void SetContactSet(IUnknown* object);
  void SetContact(IUnknown* object);
  std::string GetInitString();
  void SetInitString(const std::string& text);
  std::string GetDescriptiveName() const;
  void SetDescriptiveName(const std::string& name);
  void ResizeToPix(SHORT width, SHORT height);
  BOOL ExecuteCmd(const std::string& command);
  BOOL GetMinimumSize(SHORT* width, SHORT* height) const;
  BOOL GetPreferredSize(SHORT* width, SHORT* height) const;
  BOOL GetMaximumSize(SHORT* width, SHORT* height) const;
  void AboutBox();

  // --- Operations the control's parts share ---
  // Sends the states to the funnel chart, unless only own records are shown.
  void SendStates();
  // Loads the list now: the records, their totals and, with roll-up, those
  // of a company's contacts and child companies.
  void LoadList();
  // The list query: the select list, the FROM and WHERE text of the filter
  // (or of the record table joined with the contacts) and the condition.
  std::string BuildWhereClause(const std::string& condition, const std::string& filterText,
                               const std::string& selectList);
  // Reads every row of the result (until Esc) into the collection, keyed by
  // the record's GUID; each new row goes into the list and its amounts are
  // added to the totals.
  void FillListFromRecordset(IHostContactResult* result, IHostCollection* collection,
                             std::span<const std::string> columnFields);
  // The company roll-up. RollUpCompany reads the records of the company's
  // contacts (found by their parent GUID, or by company name); TRUE when the
  // query was given to the host. RollUpChildCompanies walks the child
  // companies of a company depth first, each company once per loading.
  BOOL RollUpCompany(const std::string& selectList, bool byGuid, const std::string& key,
                     IHostCollection* collection, std::span<const std::string> columnFields);
  void RollUpChildCompanies(const std::string& selectList, const std::string& parentGuid,
                            bool parentByGuid, IHostCollection* collection,
                            std::span<const std::string> columnFields);
  // The totals box's text for the totals now held.
  std::string TotalsText() const;
  // The SetListColumns group of the list's columns (empty without a list).
  std::string BuildSetListColumnsCmd() const;
  // The first group of `initString` holding `keyword`, in square brackets;
  // empty when none does.
  static std::string FindInitGroup(const std::string& initString, const std::string& keyword);
  // A new 250 ms reload, replacing any pending one.
  void RestartReloadTimer();
  // The switches of the context menu.
  void OnRollUp();
  void OnViewAll();
  void OnUseFilter();

  // --- Record actions and the context menu ---
  // The list's keys (Insert creates, Delete deletes), its right click (the
  // context menu) and its double click (opens the record).
  BOOL OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) override;
  // Shows the context menu when the point (on the screen) lies on the list.
  void OnContextMenu(HWND window, POINT point) override;
  // The context menu for the states now held; the caller destroys it.
  HMENU BuildContextMenu() const;
  // Runs the command's action, then the framework's command handling.
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  // Answers the state of the commands 333 to 346 (but 337 and 339).
  BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
  // Whether the command is enabled now (OnCmdMsg's answer).
  bool CommandEnabled(UINT id) const;
  // Opens the current record on the host's property sheet; the record is
  // selected again by the loading after the one that follows the sheet.
  void OnOpenRecord();
  BOOL EditDocument(const std::string& recordGuid);
  // Creates a record of the type through the host; the new record is
  // selected by the loading that follows.
  BOOL AddDocument(const std::string& documentType);
  BOOL RefreshHost(SHORT flag);
  // Deletes the current record after the user confirmed: its payment items
  // (contract edition), its row and its host document, then its list row.
  void OnDeleteRecord();
  // Deletes the contract's payment items; throws COleException when their
  // record set cannot be made.
  void DeletePayItems(const std::string& contractGuid);
  // Shows the current row's contact in the host.
  void OnGoToContact();
  // Opens (or brings back) the host window listing the user's own records.
  BOOL OnViewMyContracts();
  // The quick-pick code sheet: only for a known user below level 2, and only
  // when the code table can be opened.
  void OnEditCodes();
  // The column chooser: the list's columns picked from the list field
  // catalogue, then a reload with them.
  void OnSetListColumns();
  // Adds one item to the chooser's collection; TRUE when it was added (a
  // failure on the way is reported in a message box).
  BOOL AddColumnItem(IHostColumnChooser* chooser, const std::string& caption,
                     const std::string& name, SHORT width, BOOL rightAligned,
                     const std::string& field, BOOL secondFlag);
  bool HoldsOwnRecordsWindow() const { return bool(ownRecordsWindow_); }

  // --- The control's state, as the other parts read it ---
  bool RollUp() const { return rollUp_; }
  bool ViewAll() const { return viewAll_; }
  bool UseFilter() const { return useFilter_; }
  bool OwnRecords() const { return ownRecords_; }
  bool ReloadPending() const { return reloadPending_; }
  UINT_PTR ReloadTimerId() const { return timerId_; }
  bool TotalsShown() const { return totalsShown_; }
  const std::string& ContactGuid() const { return contactGuid_; }
  const std::string& FilterText() const { return filterText_; }
  const std::string& UserGuid() const { return userGuid_; }
  SHORT UserLevel() const { return userLevel_; }
  // A current user was taken from the workspace (its level means something).
  bool UserKnown() const { return bool(user_); }
  bool IsOdbc() const { return isOdbc_; }
  const std::string& DatabaseNameAtCreation() const { return databaseName_; }
  const HostApplicationDriver& HostApplication() const { return host_; }
  CQObjList* List() const { return list_.get(); }
  HWND TotalsBox() const { return totalsBox_; }
  bool QueryFailed() const { return queryFailed_; }
  bool TableMissingShown() const { return tableMissingShown_; }
  bool Cancelled() const { return cancelled_; }
  const CReadProgressDlg* ProgressDialog() const { return progressDlg_.get(); }
  // A record to select after the next loading (opening and creating set it).
  const std::string& GuidToReselect() const { return guidToReselect_; }
  void SetGuidToReselect(std::string guid) { guidToReselect_ = std::move(guid); }
  // A total of the loading, by the amount column it sums (Revenue...).
  CY Total(std::string_view column) const;

  // --- Framework overrides ---
  DWORD GetControlFlags() override;
  void DoPropExchange(CPropExchange* px) override;
  void OnDraw(CDC* dc, const RECT& bounds, const RECT& invalid) override;

 protected:
  HRESULT DispatchGetIDsOfNames(const char** names, UINT count, DISPID* ids) override;
  HRESULT DispatchInvoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result) override;

  int OnCreate() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  void OnTimer(UINT_PTR id) override;

 private:
  // Commands of ExecuteCmd.
  void RunSetStates(std::span<const std::string> args);
  // False when the string array could not be made: the command string ends.
  bool RunSetListColumns(std::span<const std::string> args);
  void RunOnUpdate(std::span<const std::string> args);

  // Reads the contact set's filter text into the filter text.
  void ReadFilterText();
  void KillReloadTimer();
  // Starts the 250 ms timer under the current id when the window exists.
  void StartReloadTimer();
  // The child windows, the list's columns and a reload asked for before the
  // window existed; false when a child window could not be made.
  bool CreateChildWindows();
  void DestroyChildWindows();
  void ApplyPendingColumns();
  void LayOut(int width, int height);
  bool IsVisible() const;
  // Record actions: the record's host document found and the question
  // asked; false when the delete goes no further.
  struct FoundDocument;
  bool FindRecordDocument(const std::string& guidLiteral, FoundDocument* found);
  bool ConfirmDelete(IDispatch* document);
  // Deletes the record's payment items and row, then its document; false
  // when the row could not be deleted (nothing of the record's was).
  bool DeleteRecordData(const std::string& guidLiteral, FoundDocument* found);
  void ShowCodeSheet();

  // The list's row-bitmap callback.
  HBITMAP GetRowIcon(int iconId, COLORREF color, IUnknown* rowObject);

  // Loading: the select list (and the column fields) from the list's
  // columns, the condition of the current mode, the query run into the
  // collection, the rows put into the list.
  std::string BuildSelectList(IStringArray* columns, std::vector<std::string>* fields) const;
  // False when nothing may be asked: own records without a user, or a GUID
  // that is no GUID.
  bool BuildCondition(std::string* condition) const;
  void RunListQuery(IHostContactResult* result, const std::string& sql, IHostCollection* collection,
                    std::span<const std::string> columnFields, const std::string& selectList);
  void RollUpCurrentCompany(const std::string& selectList, IHostCollection* collection,
                            std::span<const std::string> columnFields);
  void ShowTableMissing();
  void ReselectRecord();
  void SetListAutoSort(bool on);
  // Before each row: the progress dialog once the loading runs long, and the
  // Esc key; false once the loading is cancelled.
  bool NextRowAllowed();
  void OpenProgressDialog();
  void CloseProgressDialog();
  // The field names of one filling, made once for all its rows.
  struct FillFields;
  struct FillSortKeys;
  // Reads the result's current row into `row` (its text for the list, each
  // value followed by "|", the offset of each "|" in `valueEnds`), keeping
  // the values it read in `values` (one per column, empty where the column
  // shows nothing).
  void ReadRow(IHostContactResult* result, const FillFields& fields, std::vector<Variant>* values,
               BstrBuilder* row, std::vector<uint32_t>* valueEnds) const;
  void AddRowTotals(IHostContactResult* result, const FillFields& fields,
                    const std::vector<Variant>& values);

  // Windows.
  std::unique_ptr<CQObjList> list_;
  HWND totalsBox_ = nullptr;
  HFONT totalsFont_ = nullptr;
  bool totalsShown_ = false;
  // Columns given before the list existed.
  ComPtr<IStringArray> pendingColumns_;

  // Host objects.
  ComPtr<IWorkSpace> workSpace_;
  ComPtr<IUser> user_;
  ComPtr<IContactSet> contactSet_;
  ComPtr<IContactDatabase> contactDatabase_;
  ComPtr<IContact> contact_;
  ComPtr<IHostZoneWindow> ownRecordsWindow_;
  HostApplicationDriver host_;

  std::string contactGuid_;
  std::string initString_;
  std::string filterText_;
  std::string userGuid_;
  SHORT userLevel_ = 0;
  bool isOdbc_ = false;
  std::string databaseName_;

  // The reload timer.
  UINT_PTR timerId_ = 1;
  bool reloadPending_ = false;

  // States.
  bool rollUp_ = false;
  bool viewAll_ = false;
  bool useFilter_ = false;
  bool ownRecords_ = false;

  // Loading.
  bool loading_ = false;
  bool queryFailed_ = false;
  bool tableMissingShown_ = false;
  bool cancelled_ = false;
  DWORD loadStart_ = 0;
  std::string guidToReselect_;
  std::unique_ptr<CReadProgressDlg> progressDlg_;
  // The sums of the loading, in the order of edition::kMoneyColumns.
  std::array<CY, edition::kMoneyColumns.size()> totals_{};
  // The companies whose child companies one loading has walked, by GUID, so
  // that a hierarchy that loops back on itself ends.
  std::set<std::string> companiesVisited_;
};

using ZoneCtrl = ZONE_CTRL_CLASS;
