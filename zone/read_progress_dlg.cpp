/*
 * Shows a modeless dialog with a progress bar that the caller moves on during a long job. Create
 * makes the window, and OnInitDialog runs within that call, so a caption has to be set before it.
 * SetRange and Advance then send messages to the bar until Close destroys the window.
 */
#include "zone/read_progress_dlg.h"

#include "platform/mfc/module_state.h"
#include "platform/win/common_controls.h"

CReadProgressDlg::CReadProgressDlg(CWnd* parent)
    : CDialog(kTemplateId, parent ? parent->GetSafeHwnd() : nullptr), parent_(parent) {}

BOOL CReadProgressDlg::Create() {
  const DialogTemplate* dialog = FindDialogTemplate(CurrentResourceModule(), kTemplateId);
  if (!dialog) return FALSE;
  if (!CreateIndirect(*dialog, parent_ ? parent_->GetSafeHwnd() : nullptr)) return FALSE;
  ShowWindow(SW_SHOW);
  // Paints now, without waiting for the message loop to deliver WM_PAINT.
  UpdateWindow();
  return TRUE;
}

BOOL CReadProgressDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  ::SendMessage(ProgressBar(), PBM_SETSTEP, 1, 0);
  ::SendMessage(ProgressBar(), PBM_SETPOS, 1, 0);
  if (!captionText_.empty()) SetWindowText(captionText_);
  return TRUE;
}

HWND CReadProgressDlg::ProgressBar() const {
  return GetDlgItem(GetSafeHwnd(), int(kProgressBarId));
}

void CReadProgressDlg::SetRange(int low, int high) {
  ::SendMessage(ProgressBar(), PBM_SETRANGE32, WPARAM(low), LPARAM(high));
}

void CReadProgressDlg::Advance() {
  ::UpdateWindow(GetDlgItem(GetSafeHwnd(), int(kTextId)));
  ::SendMessage(ProgressBar(), PBM_STEPIT, 0, 0);
}

int CReadProgressDlg::Position() const {
  return int(::SendMessage(ProgressBar(), PBM_GETPOS, 0, 0));
}

// Does nothing when no window exists.
void CReadProgressDlg::Close() {
  if (HasWindow()) DestroyWindow();
}
