// The control's window: creation with the database probe, the host binding,
// the selector bar and the chart; layout and destruction.
#include <exception>

#include "common/database_probe.h"
#include "funnel/funnel_ctrl.h"
#include "funnel/funnel_resource_ids.h"
#include "funnel/t_chart.h"
#include "platform/mfc/dialog_bar.h"
#include "platform/mfc/exceptions.h"
#include "platform/mfc/module_state.h"

int FunnelCtrl::OnCreate() {
  if (COleControl::OnCreate() == -1) return -1;
  ModifyStyle(0, WS_CLIPCHILDREN);
  FindContactDatabase();
  BindHostApplication();
  databaseName_ = GetDatabaseName();
  CreateSelectorBar();
  CreateChart();
  // A rebuild asked for before the window existed is due now.
  if (pending_) StartRebuildTimer();
  if (!chart_) return 0;
  SendTagCommand(edition::kListZoneTag, std::string("[") + edition::kSendStatesCommand + "]");
  return 0;
}

void FunnelCtrl::BindHostApplication() {
  // The funnel calls only TagExecuteCmd; without it no command is sent.
  host_.Bind({HostApplicationDriver::kTagExecuteCmd});
}

void FunnelCtrl::CreateSelectorBar() {
  auto bar = std::make_unique<CDialogBar>();
  if (bar->Create(this, funnel_res::kSelectorBar, CBRS_TOP, kBarId)) bar_ = std::move(bar);
  // The starting view, detail field and amount type, in the lists too.
  view_ = LoadModuleString(funnel_res::kStartView);
  detailField_ = LoadModuleString(funnel_res::kStartDetailField);
  SelectListEntry(funnel_res::kViewList, view_);
  SelectListEntry(funnel_res::kDetailList, detailField_);
  if (edition::kContract) {
    amountType_ = LoadModuleString(funnel_res::kStartAmountType);
    SelectListEntry(funnel_res::kAmountList, amountType_);
  }
}

void FunnelCtrl::CreateChart() {
  RECT client{0, 0, 0, 0};
  GetClientRect(&client);
  auto chart = std::make_unique<CTChart>();
  bool made = false;
  try {
    if (chart->Create(client, this, kChartId)) {
      chart->SetUp();
      made = true;
    }
  } catch (const CException&) {
    made = false;
  }
  if (made) {
    chart_ = std::move(chart);
    return;
  }
  // Without the chart the commands still work; nothing can be printed.
  failure_ = true;
  if (bar_) {
    if (HWND print = bar_->GetDlgItem(int(funnel_res::kPrintButton))) ::EnableWindow(print, FALSE);
  }
}

void FunnelCtrl::OnSize(UINT type, int cx, int cy) {
  COleControl::OnSize(type, cx, cy);
  if (bar_ && bar_->HasWindow()) bar_->MoveWindow(0, 0, cx, kBarHeight);
  if (chart_ && chart_->HasWindow()) chart_->MoveWindow(0, kBarHeight, cx, cy - kBarHeight);
}

void FunnelCtrl::OnDestroy() {
  KillRebuildTimer();
  if (chart_) {
    chart_->DestroyWindow();
    chart_.reset();
  }
  if (bar_) {
    bar_->DestroyWindow();
    bar_.reset();
  }
  contact_.Reset();
  contactSet_.Reset();
  contactDatabase_.Reset();
  workSpace_.Reset();
  user_.Reset();
  COleControl::OnDestroy();
}

bool FunnelCtrl::IsVisible() const { return HasWindow() && IsWindowVisible(); }
