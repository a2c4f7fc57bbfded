// The record page: the first page of a record's property sheet. It holds
// the record in its data block, reads it from the record table at the first
// exchange towards its controls and writes it back at every exchange that
// takes the controls into the data (the sheet's apply), and hands the
// block's address to the sheet's other pages through the host.
#pragma once
#include "common/record_data.h"
#include "pages/page_identities.h"
#include "platform/host/host_interfaces.h"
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

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  const OvPageMessages& FilteredMessages() const override;
  // Hands the block's address to the host before moving the field focus.
  void OnPageInfo(WPARAM field) override;
  BOOL OnPassAddress(LPARAM address) override;
  BOOL OnFlushDialogData() override;

 private:
  // The single document the page was given; null for none or several.
  ComPtr<IContactDocument> Document();
  ComPtr<IDocumentData> DocumentData();
  void LoadRecord(IContactDocument* document);
  void SaveRecord(IContactDocument* document);
  // The contract page's payment totals, from the record's payment items.
  void UpdatePaymentTotals();

  RecordData data_;
  int databaseFlag_ = 1;
};

using RecordPage = RECORD_PAGE_CLASS;
