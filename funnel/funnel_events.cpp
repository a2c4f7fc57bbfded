// The chart's events (a click on a point, a mouse press, a tick of its
// timer), the selector bar's and the popup menu's commands, and the
// command-UI questions.
#include "funnel/funnel_ctrl.h"
#include "funnel/funnel_resource_ids.h"
#include "funnel/t_chart.h"
#include "platform/mfc/cmd_ui.h"
#include "platform/mfc/dialog_bar.h"
#include "platform/mfc/module_state.h"
#include "platform/win/controls.h"
#include "platform/win/menu.h"

namespace {

constexpr DISPID kClickEvent = 7;
constexpr DISPID kMouseDownEvent = 19;
constexpr DISPID kTimerEvent = 31;
constexpr LONG kLeftButton = 1;
constexpr LONG kRightButton = 2;

// An argument that can't be read counts as 0, which is neither kLeftButton nor kRightButton, so an
// event with no readable button does nothing.
LONG LongArgument(const DispArgs& args, UINT i) {
  LONG value = 0;
  return SUCCEEDED(args.GetLong(i, &value)) ? value : 0;
}

std::string SelectedText(HWND list) {
  const LRESULT index = ::SendMessage(list, CB_GETCURSEL, 0, 0);
  if (index == CB_ERR) return {};
  const LRESULT length = ::SendMessage(list, CB_GETLBTEXTLEN, WPARAM(index), 0);
  if (length == CB_ERR) return {};
  // One char more than the text, for the terminator CB_GETLBTEXT writes: a 5-letter entry takes 6
  // and is cut back to 5.
  std::string text(size_t(length) + 1, '\0');
  ::SendMessage(list, CB_GETLBTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(size_t(length));
  return text;
}

}  // namespace

BOOL FunnelCtrl::OnControlEvent(UINT childId, DISPID event, const DispArgs& args) {
  if (childId != kChartId) return COleControl::OnControlEvent(childId, event, args);
  // Set before the handlers run, so that the menu text is loaded from this module's resources.
  ModuleStateScope module(ThisModuleInstance());
  switch (event) {
    case kClickEvent:
      OnChartClick(LongArgument(args, 1), LongArgument(args, 2));
      return TRUE;
    case kMouseDownEvent:
      OnChartMouseDown(LongArgument(args, 0), LongArgument(args, 2), LongArgument(args, 3));
      return TRUE;
    case kTimerEvent:
      OnChartTick();
      return TRUE;
    default:
      return FALSE;
  }
}

// A left press in the detail view has just set pending_ through OnChartMouseDown, so the click
// that belongs to that press is ignored here and can't switch the view straight back.
void FunnelCtrl::OnChartClick(LONG pointIndex, LONG button) {
  if (pending_ || button != kLeftButton || !chart_) return;
  detail_ = !detail_;
  SwitchChartTimer();
  // The summary series names the phase or month clicked.
  drillDownKey_ = chart_->PointLabel(0, pointIndex);
  ScheduleRebuild();
}

// A left press leaves the detail view and a right press there opens the rotate menu. In the
// summary view neither acts; OnChartClick, which knows the point, handles that.
void FunnelCtrl::OnChartMouseDown(LONG button, LONG x, LONG y) {
  if (detail_ && !pending_ && button == kLeftButton && chart_) {
    detail_ = false;
    chart_->SetTimerEnabled(FALSE);
    ScheduleRebuild();
  }
  if (!detail_ || button != kRightButton || !chart_) return;
  HMENU menu = CreatePopupMenu();
  if (!menu) return;
  const std::string text = LoadModuleString(funnel_res::kRotateMenuItem);
  AppendMenu(menu, MF_STRING | (rotate_ ? MF_CHECKED : MF_UNCHECKED), funnel_res::kRotateCommand,
             text.c_str());
  POINT at{x, y};
  ClientToScreen(chart_->GetSafeHwnd(), &at);
  // Without TPM_RETURNCMD the choice reaches the control's window as a WM_COMMAND with lp 0, and
  // OnCommand flips rotate_.
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, GetSafeHwnd(), nullptr);
  DestroyMenu(menu);
}

// OnSelectionChange clears detail_ without stopping the chart's timer, so both flags are tested
// again at each tick.
void FunnelCtrl::OnChartTick() {
  if (detail_ && rotate_ && chart_) chart_->Turn(1);
}

BOOL FunnelCtrl::OnCommand(WPARAM wp, LPARAM lp) {
  const UINT id = LOWORD(wp);
  const WORD code = HIWORD(wp);
  ModuleStateScope module(ThisModuleInstance());
  // A control's notification carries its window in lp. An accelerator also sends code 1, the value
  // of CBN_SELCHANGE, but with lp 0.
  if (lp && code == CBN_SELCHANGE &&
      (id == funnel_res::kViewList || id == funnel_res::kAmountList ||
       id == funnel_res::kDetailList)) {
    OnSelectionChange(id);
    return TRUE;
  }
  if (id == funnel_res::kPrintButton && code == BN_CLICKED) {
    if (chart_) chart_->Print();
    return TRUE;
  }
  if (id == funnel_res::kRotateCommand && !lp) {
    rotate_ = !rotate_;
    SwitchChartTimer();
    return TRUE;
  }
  return COleControl::OnCommand(wp, lp);
}

// A new detail field rebuilds only while the detail view is shown; a new view or amount type goes
// back to the summary. Without the bar or the list the stored text is empty.
void FunnelCtrl::OnSelectionChange(UINT listId) {
  const HWND list = bar_ ? bar_->GetDlgItem(int(listId)) : nullptr;
  const std::string text = list ? SelectedText(list) : std::string();
  if (listId == funnel_res::kDetailList) {
    detailField_ = text;
    if (detail_) StartRebuildTimer();
    return;
  }
  (listId == funnel_res::kViewList ? view_ : amountType_) = text;
  detail_ = false;
  // The lists restart the timer under its current id.
  StartRebuildTimer();
}

// Once creating the chart has failed, failure_ leaves these two commands to the base class as
// well.
BOOL FunnelCtrl::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
  if (code == CN_UPDATE_COMMAND_UI && extra && !failure_ &&
      (id == funnel_res::kEnabledCommand || id == funnel_res::kRotateCommand)) {
    static_cast<CCmdUI*>(extra)->Enable(TRUE);
    return TRUE;
  }
  return COleControl::OnCmdMsg(id, code, extra, handlerInfo);
}
