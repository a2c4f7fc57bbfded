// The date combo box of the host platform's visual controls (tlxvis): a
// drop-down combo box whose text is a date in the user's locale short date
// form, or empty for no date. CDTCombo reads and checks the text;
// CDTCalendar adds the drop-down calendar, which offers the days of the
// month the box shows (today's month when it shows no date), so that a day
// is chosen from the list as well as typed. A dialog ties either to its
// combo box control (DDX_Control or SubclassDlgItem).
#pragma once
#include <string>

#include "platform/mfc/controls.h"
#include "platform/tlx/current_time.h"

class PLATFORM_API CDTCombo : public CComboBox {
 public:
  // FALSE when the text, blanks removed, is neither empty nor a date.
  BOOL Validate();
  // The text of `date`: its date part when `dateOnly` is non-zero, else its
  // date and time; the box's own text is left as it is.
  std::string GetDateTime(const CQOleDateTime& date, int dateOnly);
  // The date the box shows; false when it shows none or no valid one.
  bool GetDate(DATE* date);
};

class PLATFORM_API CDTCalendar : public CDTCombo {
 public:
  // Refills the calendar's list with the days of the shown month.
  void FillMonth();

 protected:
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;
};
