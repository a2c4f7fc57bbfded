// CShadeTBDlg: the platform's dialog base of dialogs with a shaded caption.
// On this platform the system draws the caption, so the base adds nothing
// to CDialog but the place the dialogs chain their handling to.
#pragma once
#include "platform/mfc/dialog.h"

class CShadeTBDlg : public CDialog {
 public:
  explicit CShadeTBDlg(UINT templateId, HWND parent = nullptr) : CDialog(templateId, parent) {}
};
