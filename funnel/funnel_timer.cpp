// The rebuild timer: a one-shot 250 ms window timer, restarted on every
// change, so that one rebuild follows a burst of changes. Its id moves on at
// every restart and every firing, so a stale timer message is not taken for
// the current one.
#include "funnel/funnel_ctrl.h"
#include "funnel/t_chart.h"

void FunnelCtrl::KillRebuildTimer() {
  KillTimer(timerId_);
  ++timerId_;
}

void FunnelCtrl::StartRebuildTimer() {
  pending_ = true;
  // Without a window the rebuild waits for the window's creation.
  if (!HasWindow()) return;
  const UINT_PTR id = SetTimer(timerId_, kRebuildDelayMs);
  if (id != 0) timerId_ = id;
}

void FunnelCtrl::ScheduleRebuild() {
  KillRebuildTimer();
  StartRebuildTimer();
}

void FunnelCtrl::OnTimer(UINT_PTR id) {
  if (id != timerId_) {
    COleControl::OnTimer(id);
    return;
  }
  KillTimer(id);
  ++timerId_;
  if (pending_) BuildChart();
}

void FunnelCtrl::SwitchChartTimer() {
  if (chart_) chart_->SetTimerEnabled(detail_ && rotate_ ? TRUE : FALSE);
}
