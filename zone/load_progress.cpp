// What a loading does before each row: the progress dialog once it has run
// for more than five seconds, and the Esc key that ends it.
#include "platform/mfc/module_state.h"
#include "platform/win/message_loop.h"
#include "zone/zone_ctrl.h"
#include "zone/zone_resource_ids.h"

namespace {

constexpr DWORD kProgressAfterMs = 5000;
constexpr int kProgressRange = 500;

}  // namespace

bool ZoneCtrl::NextRowAllowed() {
  if (!progressDlg_ && GetTickCount() - loadStart_ > kProgressAfterMs) OpenProgressDialog();
  if (progressDlg_) progressDlg_->Advance();
  // One keyboard message is taken off the queue and dropped, so that a
  // loading dispatches nothing; an Esc key-down ends it.
  MSG key{};
  if (PeekMessage(&key, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE) && key.message == WM_KEYDOWN &&
      key.wParam == VK_ESCAPE)
    cancelled_ = true;
  return !cancelled_;
}

void ZoneCtrl::OpenProgressDialog() {
  auto dialog = std::make_unique<CReadProgressDlg>(this);
  // The caption names the mode: roll-up wins over view all.
  std::string caption;
  if (viewAll_) caption = LoadModuleString(zone_res::kViewAllCaption);
  if (rollUp_) caption = LoadModuleString(zone_res::kRollUpCaption);
  dialog->SetCaptionText(caption);
  if (!dialog->Create()) return;
  dialog->SetRange(0, kProgressRange);
  progressDlg_ = std::move(dialog);
}

void ZoneCtrl::CloseProgressDialog() {
  if (!progressDlg_) return;
  progressDlg_->Close();
  progressDlg_.reset();
}
