// The framework's control classes: an edit and a combo box, each a CWnd
// that a dialog ties to one of its controls (SubclassDlgItem, DDX_Control)
// so that a derived class can handle the control's messages.
#pragma once
#include <string>

#include "platform/mfc/wnd.h"
#include "platform/win/controls.h"

class PLATFORM_API CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)

 public:
  void SetSel(int start, int end) { SendMessage(EM_SETSEL, WPARAM(start), LPARAM(end)); }

 protected:
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
  // WM_CHAR: the character code, the repeat count and the key flags.
  virtual void OnChar(UINT ch, UINT repeat, UINT flags);
};

class PLATFORM_API CComboBox : public CWnd {
  DECLARE_DYNAMIC(CComboBox)

 public:
  int GetCount() { return int(SendMessage(CB_GETCOUNT)); }
  int GetCurSel() { return int(SendMessage(CB_GETCURSEL)); }
  int SetCurSel(int index) { return int(SendMessage(CB_SETCURSEL, WPARAM(index))); }
  int AddString(const std::string& text) {
    return int(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
  }
  int DeleteString(int index) { return int(SendMessage(CB_DELETESTRING, WPARAM(index))); }
  // The first item whose whole text is `text` (letter case aside); CB_ERR
  // for none.
  int FindStringExact(const std::string& text) {
    return int(SendMessage(CB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(text.c_str())));
  }
  void ResetContent() { SendMessage(CB_RESETCONTENT); }
  // The item's text; empty for an index outside the list.
  std::string GetLBText(int index);
  void SetEditSel(int start, int end) {
    SendMessage(CB_SETEDITSEL, 0, MakeLParam(start, end));
  }
};
