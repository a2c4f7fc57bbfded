// The reload timer: a one-shot 250 ms window timer, restarted on every
// change, so that one reload follows a burst of changes. Its id moves on at
// every restart and every firing, so a stale timer message is not taken for
// the current one.
#include "zone/zone_ctrl.h"

void ZoneCtrl::KillReloadTimer() {
  KillTimer(timerId_);
  ++timerId_;
}

void ZoneCtrl::StartReloadTimer() {
  if (!HasWindow()) return;
  const UINT_PTR id = SetTimer(timerId_, kReloadDelayMs);
  if (id != 0) timerId_ = id;
}

void ZoneCtrl::RestartReloadTimer() {
  KillReloadTimer();
  // Without a window the reload waits for the window's creation.
  StartReloadTimer();
  reloadPending_ = true;
}

void ZoneCtrl::OnTimer(UINT_PTR id) {
  if (id != timerId_) {
    COleControl::OnTimer(id);
    return;
  }
  ++timerId_;
  KillTimer(id);
  if (reloadPending_) LoadList();
}
