// Edit boxes that take only the characters their kind of value can hold:
// every box takes the control characters, the space and the digits, and
// each kind adds its own (a number nothing, a decimal "." , an amount "$",
// "," and "."; a date its separator). Any other typed character is dropped
// with a beep. Only typing is filtered: pasted or program-set text is not.
#pragma once
#include "platform/mfc/controls.h"

// Passes the character on to the edit, or drops it with the standard beep.
class CFilteredEditBox : public CEdit {
 protected:
  void OnChar(UINT ch, UINT repeat, UINT flags) override;
  // Whether the kind takes this character besides digits and control characters.
  virtual bool TakesOwnCharacter(UINT ch) const = 0;
};

class CNumericEditBox : public CFilteredEditBox {
  DECLARE_DYNAMIC(CNumericEditBox)

 protected:
  bool TakesOwnCharacter(UINT ch) const override;
};

class CDecimalEditBox : public CFilteredEditBox {
  DECLARE_DYNAMIC(CDecimalEditBox)

 protected:
  bool TakesOwnCharacter(UINT ch) const override;
};

class CCashEditBox : public CFilteredEditBox {
  DECLARE_DYNAMIC(CCashEditBox)

 protected:
  bool TakesOwnCharacter(UINT ch) const override;
};

class CDateEditBox : public CFilteredEditBox {
  DECLARE_DYNAMIC(CDateEditBox)

 public:
  // The one character the box takes between the parts of a date; the code
  // that uses the box sets it.
  int m_separator = '/';

 protected:
  bool TakesOwnCharacter(UINT ch) const override;
  // The right mouse button puts a date into the box: its own when it holds
  // one, else today's, in the locale's short date form. No menu is shown.
  void OnContextMenu(HWND window, POINT point) override;
};
