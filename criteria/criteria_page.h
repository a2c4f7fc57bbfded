// The criteria page (`CSCCntrPropPage`, `CSCOppPropPage` in the
// opportunity edition): the property page over the criteria object on
// which the user sets its fixed criteria. The type, status and phase boxes
// start with the object's current texts only and read their lists from the
// database on their first drop-down or selection change.
#pragma once
#include <string>

#include "criteria/criteria_identities.h"
#include "criteria/criteria_interfaces.h"
#include "platform/mfc/controls.h"
#include "platform/mfc/property_page.h"
#include "platform/tlx/date_combo.h"

class CRITERIA_PAGE_CLASS : public COlePropertyPage {
 public:
  CRITERIA_PAGE_CLASS();
  ~CRITERIA_PAGE_CLASS() override;

  BOOL PreTranslateMessage(MSG* msg) override;

  // Fills a box from the object's list (read first with `load`) and
  // selects `index`; a box already filled is left alone.
  void FillTypeCombo(int load, int index);
  void FillStatusCombo(int load, int index);
  void FillPhaseCombo(int load, int index);
  // The "..." button: the host's user picker for the sales representative.
  void OnSalesRepButton();

  // What the page keeps (tests read it).
  const std::string& DateTemplate() const { return dateTemplate_; }
  bool TypeFilled() const { return filled_[kTypeBox] != 0; }
  bool StatusFilled() const { return filled_[kStatusBox] != 0; }
  bool PhaseFilled() const { return filled_[kPhaseBox] != 0; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  BOOL OnDialogMessage(UINT msg, WPARAM wp, LPARAM lp) override;

 private:
  enum Box { kTypeBox, kStatusBox, kPhaseBox, kBoxCount };

  void FillCombo(Box box, int load, int index);
  // One list box's exchange: its index with `indexProperty`, its text (in
  // the hidden box) with `textProperty`.
  void ExchangeList(CDataExchange* dx, Box box, int noted, const char* indexProperty,
                    const char* textProperty);
  // The date control's text as a criterion: empty when it shows the
  // template.
  std::string DateText(UINT id) const;
  void ShowDate(UINT id, const std::string& value);
  void OnDateSetFocus(UINT id);
  void OnDateKillFocus(UINT id);
  ComPtr<ISCPickLists> PickLists() const;
  HWND Item(UINT id) const;

  // The dialog's controls, tied to it by the first exchange.
  CEdit descriptionEdit_, salesRepEdit_, revenueEdit_;
  CDTCalendar firstDate_, secondDate_;
  CComboBox boxes_[kBoxCount];
  CEdit texts_[kBoxCount];

  std::string type_, status_, phase_;
  std::string description_, salesRep_, revenue_, date1_, date2_;
  int index_[kBoxCount] = {0, 0, 0};
  int filled_[kBoxCount] = {0, 0, 0};
  bool firstShow_ = false;
  // While an exchange fills the controls, their change notices are not the
  // user's and leave the page unmodified.
  bool exchanging_ = false;
  std::string dateTemplate_;
};
