// The sales-rep picker (template 134): offers by name every representative
// who owns at least one opportunity record and answers with the user GUIDs
// of those the user selected. The criteria dialogs open it from "...".
#pragma once
#include <string>
#include <vector>

#include "platform/host/host_interfaces.h"
#include "platform/tlx/shade_dialog.h"

class CSalesRepPickerDlg : public CShadeTBDlg {
 public:
  CSalesRepPickerDlg();

  // The distinct user GUIDs of the record table, in the order of their
  // texts; each list item's data is its representative's position here.
  std::vector<std::string> m_repGuids;
  // Out: the selected representatives' GUIDs, filled only on OK.
  std::vector<std::string> m_chosenGuids;

  // The most representatives one confirmation takes.
  static constexpr int kMostChosen = 100;

 protected:
  // Lists the representatives; with no record set from the host it offers
  // nobody and still opens.
  BOOL OnInitDialog() override;
  // Takes the selected items (the first 100 in the list's order).
  void OnOK() override;

 private:
  HWND List() const;
  // Collects the distinct GUIDs in the list box's order into m_repGuids.
  void ReadRepGuids(IHostRecordset* records);
};
