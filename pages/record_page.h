// The record page: the first page of a record's property sheet. It holds
// the record in its data block, reads it from the record table at the first
// exchange towards its controls and writes it back at every exchange that
// takes the controls into the data (the sheet's apply), and hands the
// block's address to the sheet's other pages through the host.
#pragma once
#include "common/record_data.h"
#include "pages/edit_boxes.h"
#include "pages/page_identities.h"
#include "pages/quick_pick_combo.h"
#include "pages/record_columns.h"
#include "platform/host/host_interfaces.h"
#include "platform/mfc/exceptions.h"
#include "platform/tlx/date_combo.h"
#include "platform/tlx/ov_property_page.h"

using RecordData = RECORD_DATA_CLASS;

class RECORD_PAGE_CLASS : public COVOleGenPropertyPage {
 public:
  // Probes the host's current contact database.
  RECORD_PAGE_CLASS();
  ~RECORD_PAGE_CLASS() override;

  BOOL GetClassID(CLSID* clsid) override;

  RecordData& Data() { return data_; }
  const RecordData& Data() const { return data_; }
  // 1 while the module knows a contact database (the last exchange's view).
  int DatabaseFlag() const { return databaseFlag_; }

  // Moves the block into the controls (loading) or the controls into the
  // block (saving), control by control.
  void ExchangeControls(CDataExchange* dx);

  // The answer to "OV Validation": FALSE keeps the sheet from applying.
  BOOL OnValidation() override;

  // The page's handlers, as the page's controls call them.
  void OnSelChangeType();
  void OnSelChangePhase();
  void OnSelChangeStatus();
  void OnPickCustomer();
  void OnPickSalesRep();
#if !defined(EDITION_KVR)
  void OnKillFocusRevenue();
  void OnKillFocusProbability();
  void OnSelChangeRating();
  void OnSelChangeReason();
  // 1 while the probability may be typed; 0 while a closing status fixes it.
  int ProbabilityEditable() const { return probabilityEditable_; }
#endif

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  const OvPageMessages& FilteredMessages() const override;
  // Hands the block's address to the host before moving the field focus.
  void OnPageInfo(WPARAM field) override;
  BOOL OnPassAddress(LPARAM address) override;
  BOOL OnFlushDialogData() override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  void DisablePage() override;

 private:
  // The single document the page was given; null for none or several.
  ComPtr<IContactDocument> Document();
  ComPtr<IDocumentData> DocumentData();
  void LoadRecord(IContactDocument* document);
  void SaveRecord(IContactDocument* document);
  // The contract page's payment totals, from the record's payment items.
  void UpdatePaymentTotals();

  // The steps of the initialisation.
  void AttachControls();
  void FillPickLists();
  void TakeNewRecordDefaults();
  void CheckSalesRepRight(IUserDatabase* users);
  void ReadRecordContact(IContactDatabase* contacts);
  // Refreshes the controls from the block without touching the table.
  void RefreshControls();
  // Takes the controls into the block without touching the table.
  void TakeControls();
  // The selected item's text of a pick list; false when it has no items.
  bool SelectedText(UINT id, std::string* text);
  // Takes the list's first item as the field's value; selects it when it
  // is not empty. False when the list has no items.
  bool TakeFirstItem(CQuickPickComboBox& list, std::string* field);
  // Whether the record's status closes it (its code's ReasonAllowed);
  // false when the code's flag is of no type that tells.
  bool StatusCloses(bool* closing);
  // Shows the actual close date of a closing status (today), or empties it.
  void ApplyClosingDate(bool closing);
  // The save's failure, told to the user.
  void ReportSaveFailure(const std::string& why);
#if !defined(EDITION_KVR)
  // The forecast from the revenue and probability shown; `tellInvalid`
  // answers a revenue that is no amount with the message and the focus.
  // False when the revenue is no amount.
  bool RecomputeForecast(bool tellInvalid);
  // Applies the status's closing state: its reasons, the actual close date
  // and the fixed probability, or none of them.
  void ApplyStatusState(bool closing, bool setCloseDateToday);
  void FillReasons();
#endif

  RecordData data_;
  // The stored amounts, dates and probability as the load read them.
  record_columns::ReadValues asRead_;
  int databaseFlag_ = 1;
  HFONT titleFont_ = nullptr;
  CQuickPickComboBox typeList_, phaseList_, statusList_;
  CCashEditBox revenueBox_;
  CDTCalendar closeDateBox_, actualCloseDateBox_;
#if defined(EDITION_KVR)
  CCashEditBox receivedBox_, invoiceBox_, receivableBox_, purchaseBox_, otherCostBox_;
  CDTCalendar contractDateBox_;
#else
  CQuickPickComboBox ratingList_, reasonList_;
  CCashEditBox forecastBox_;
  CNumericEditBox probabilityBox_;
  int probabilityEditable_ = 1;
#endif
};

using RecordPage = RECORD_PAGE_CLASS;

// Why a save failed, as the user is told: the column whose value cannot be
// stored, or the record set's refusal.
std::string SaveFailureReason(const CException& e);
