// What the month and the week criteria dialogs share: the chosen sales
// representatives and the default one, the month and year read from the
// controls on OK, and the "..." button that opens the sales-rep picker. The
// report object sets the inputs, runs the dialog modally and reads the
// outputs after OK.
#pragma once
#include <string>
#include <vector>

#include "platform/tlx/shade_dialog.h"
#include "platform/win/locale.h"

class CCriteriaDialog : public CShadeTBDlg {
 public:
  // Out: the chosen representatives' user GUIDs (Jet GUID literals).
  std::vector<std::string> m_salesReps;
  // In: the current user's GUID, offered as the first representative.
  std::string m_defaultSalesRep;
  // Out: the chosen month (1 to 12) and year; -1 until the dialog ends with OK.
  int m_month = -1;
  int m_year = -1;
  // In: whether the user may choose other representatives ("..." enabled).
  BOOL m_chooseOthers = FALSE;

  // Shows the representative's name in the name static ("<default>" for an
  // empty name); "<无>" and FALSE when the record table holds no record of
  // that GUID. When the host's record set cannot be made it reads nothing,
  // changes nothing and answers FALSE.
  BOOL ShowSalesRepName(const std::string& guid);
  // The "..." button: runs the picker and takes what it chose (nothing
  // unless the user confirmed it).
  void OnSelectSalesReps();

 protected:
  // The ids of the controls both dialogs have.
  struct Controls {
    UINT month;          // drop-down list, items "1" to "12"
    UINT yearSpin;       // up-down control of the year's edit box
    UINT pickSalesReps;  // the "..." button
    UINT salesRepName;   // the static with the chosen name
  };
  CCriteriaDialog(UINT templateId, const Controls& controls);

  BOOL OnInitDialog() override;
  // Reads the criteria from the controls, then ends the dialog with IDOK.
  void OnOK() override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;

  // Selects today's month and sets up the year's control on today's year;
  // the week dialog adds its day.
  virtual void SetUpDate(const SYSTEMTIME& today);
  // Reads month and year (a year typed beyond 1900 to 2100 takes the nearer
  // end); the week dialog adds its day.
  virtual void ReadCriteria();
  // A handler of a command of the derived dialog; TRUE when handled.
  virtual BOOL OnCriteriaCommand(UINT id, WORD code);

  HWND Item(UINT id) const;
  // Sets an up-down control's range and decimal base and moves it to `pos`.
  void SetUpSpin(UINT spin, int lower, int upper, int pos) const;
  // The number the up-down control's edit box holds, else (a box without
  // a number) the control's position, taken to the nearer end of
  // lower..upper when it lies beyond.
  int SpinValue(UINT spin, int lower, int upper) const;

 private:
  void ShowName(const std::string& text) const;

  Controls controls_;
};
