// CDialogBar: a bar of controls made from a dialog template, a child of its
// owner's window. The commands and notifications of its controls go to the
// owner, as if the controls were the owner's own.
#pragma once
#include "platform/mfc/wnd.h"

// Bar styles (the placement in the owner).
constexpr UINT CBRS_TOP = 0x2000;

class PLATFORM_API CDialogBar : public CWnd {
 public:
  CDialogBar() = default;
  ~CDialogBar() override;

  // Builds the bar from template `templateId` of the current module as a
  // visible child of `owner` with child id `id`. FALSE when the template is
  // missing or the window cannot be made.
  BOOL Create(CWnd* owner, UINT templateId, UINT style, UINT id);
  // A control of the bar by its id; null when there is none.
  HWND GetDlgItem(int id) const;
  UINT BarStyle() const { return style_; }

 private:
  HWND owner_ = nullptr;
  UINT style_ = 0;
};
