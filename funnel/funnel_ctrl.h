// The funnel chart zone control: the zone of the host's contact view that
// charts the amounts of the current contact's records by phase or by month
// and, after a click on one phase or month, that phase or month by a chosen
// field. It follows the list zone's roll-up, view-all and filter states
// through the host's command relay, and shows a selector bar above a
// charting control.
#pragma once
#include <memory>
#include <set>
#include <span>
#include <string>
#include <unordered_set>

#include "common/edition.h"
#include "common/host_binding.h"
#include "common/zone_sizes.h"
#include "funnel/funnel_names.h"
#include "platform/host/host_interfaces.h"
#include "platform/mfc/ole_control.h"

class CTChart;
class CDialogBar;
class CCmdUI;

class FUNNEL_CTRL_CLASS : public COleControl {
 public:
  static constexpr UINT kChartId = 4567;
  static constexpr UINT kBarId = 0xE802;
  static constexpr int kBarHeight = 34;
  static constexpr UINT kRebuildDelayMs = 250;
  static constexpr SHORT kMinimumWidth = zone_sizes::kMinimumWidth;
  static constexpr SHORT kMinimumHeight = zone_sizes::kMinimumHeight;
  static constexpr SHORT kPreferredWidth = zone_sizes::kPreferredWidth;
  static constexpr SHORT kPreferredHeight = zone_sizes::kPreferredHeight;

  FUNNEL_CTRL_CLASS();
  ~FUNNEL_CTRL_CLASS() override;

  static const DispatchTable<FUNNEL_CTRL_CLASS>& Dispatch();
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

  // --- The chart's data ---
  // One build: the chart reset, the rows read, grouped and charted.
  void BuildChart();
  // Appends one row (key "|" amount) per result row, or a record's payment
  // items, to the array; stops at Esc.
  void CollectChartRows(IHostContactResult* result, IStringArray* rows);
  // Appends one row per payment item of the record (contract edition).
  void CollectPayItems(const std::string& recordGuid, IStringArray* rows);
  // The whole SQL text: the select list, the FROM and WHERE text of the
  // filter (or of the record table joined with the contacts) and the
  // condition.
  std::string BuildWhereClause(const std::string& condition, const std::string& filterText,
                               const std::string& selectList);
  // The company roll-up: the records of a company's contacts, and, depth
  // first, of its child companies; each company once per build.
  void RollUpCompany(const std::string& selectList, bool byParent, const std::string& key,
                     IStringArray* rows);
  void RollUpChildCompanies(const std::string& selectList, const std::string& parentGuid,
                            bool byParent, IStringArray* rows);

  // Sends a command string to the zone the tag names, through the host.
  void SendTagCommand(const std::string& tag, const std::string& command);
  // The contact set's filter text (empty without a contact set).
  std::string GetFilterText() const;

  // --- State, as tests and the other parts read it ---
  const std::string& View() const { return view_; }
  const std::string& DetailField() const { return detailField_; }
  const std::string& AmountType() const { return amountType_; }
  const std::string& ContactGuid() const { return contactGuid_; }
  const std::string& UserGuid() const { return userGuid_; }
  const std::string& FilterText() const { return filterText_; }
  const std::string& DrillDownKey() const { return drillDownKey_; }
  const std::string& DatabaseNameAtCreation() const { return databaseName_; }
  bool Detail() const { return detail_; }
  bool UseFilter() const { return useFilter_; }
  bool AllContacts() const { return allContacts_; }
  bool RollUp() const { return rollUp_; }
  bool Force() const { return force_; }
  bool Mine() const { return mine_; }
  bool Rotate() const { return rotate_; }
  bool Pending() const { return pending_; }
  bool Failure() const { return failure_; }
  bool Cancelled() const { return cancelled_; }
  bool TableMessageShown() const { return tableMessageShown_; }
  UINT_PTR TimerId() const { return timerId_; }
  CTChart* Chart() const { return chart_.get(); }
  CDialogBar* SelectorBar() const { return bar_.get(); }
  const HostApplicationDriver& HostApplication() const { return host_; }

  // --- Framework overrides ---
  DWORD GetControlFlags() override;
  void DoPropExchange(CPropExchange* px) override;
  void OnDraw(CDC* dc, const RECT& bounds, const RECT& invalid) override;
  BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

 protected:
  HRESULT DispatchGetIDsOfNames(const char** names, UINT count, DISPID* ids) override;
  HRESULT DispatchInvoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result) override;

  int OnCreate() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  void OnTimer(UINT_PTR id) override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  BOOL OnControlEvent(UINT childId, DISPID event, const DispArgs& args) override;

 private:
  // Commands of ExecuteCmd.
  void RunSetStates(std::span<const std::string> args);
  void RunStates(std::span<const std::string> args);
  void RunOnUpdate(std::span<const std::string> args);
  // The filter text read again while use filter is on, else emptied.
  void RefreshFilterText();

  // Windows.
  void BindHostApplication();
  void CreateSelectorBar();
  void CreateChart();
  void SelectListEntry(UINT listId, const std::string& text);
  bool IsVisible() const;

  // The one-shot rebuild timer.
  void ScheduleRebuild();
  void KillRebuildTimer();
  void StartRebuildTimer();
  void SwitchChartTimer();

  // Chart events and commands.
  void OnChartClick(LONG pointIndex, LONG button);
  void OnChartMouseDown(LONG button, LONG x, LONG y);
  void OnChartTick();
  void OnSelectionChange(UINT listId);

  // Building.
  // The caption the headers start with.
  std::string Caption() const;
  // The record test of the mode; false when nothing may be asked (a GUID
  // that is no GUID).
  bool WhoseRecords(std::string* condition) const;
  // The drill-down condition of the detail view ("" in the summary view);
  // false when the drill-down key cannot be read.
  bool DrillDownCondition(std::string* condition) const;
  // The detail view of a month charts payment items: they are joined.
  bool PayItemsJoined() const;
  // The summary by month of planned or received payments: each record's
  // payment items stand for it.
  bool ChartsPayItems() const;
  std::string KeyColumn() const;
  std::string AmountColumn() const;
  void RollUpCurrentCompany(const std::string& selectList, IStringArray* rows);
  void ShowTableMissing();
  // One keyboard message taken off the queue, not dispatched: an Esc sets
  // cancelled. True once the build is cancelled.
  bool EscapePressed();
  // The rows sorted, grouped by key and summed into the shown series.
  void ChartPoints(IStringArray* rows);

  // Windows.
  std::unique_ptr<CTChart> chart_;
  std::unique_ptr<CDialogBar> bar_;

  // Host objects.
  ComPtr<IWorkSpace> workSpace_;
  ComPtr<IUser> user_;
  ComPtr<IContact> contact_;
  ComPtr<IContactSet> contactSet_;
  ComPtr<IContactDatabase> contactDatabase_;
  HostApplicationDriver host_;

  std::string initString_;
  std::string userGuid_;
  UINT_PTR timerId_ = 1;
  bool pending_ = false;
  std::string databaseName_;
  std::string view_;
  std::string detailField_;
  std::string amountType_;
  std::string contactGuid_;
  std::string filterText_;
  std::string drillDownKey_;
  bool detail_ = false;
  bool useFilter_ = true;
  bool allContacts_ = false;
  bool rollUp_ = true;
  bool force_ = false;
  bool mine_ = false;
  bool cancelled_ = false;
  bool failure_ = false;
  bool rotate_ = false;
  bool tableMessageShown_ = false;
  bool building_ = false;

  // One build's memory: the records read so far (so that a record a roll-up
  // meets again counts once) and the companies walked.
  std::unordered_set<std::string> recordsSeen_;
  bool keepRecordsSeen_ = false;
  std::set<std::string> companiesWalked_;
};

using FunnelCtrl = FUNNEL_CTRL_CLASS;
