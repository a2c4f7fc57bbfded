// The payment-item dialog: one payment item of a contract typed by the
// user, with pickers for its customer and its sales representative. The
// payment-item page fills it before it runs and reads it after OK; the
// dialog itself reads and writes no table. OK keeps the dialog open, with a
// beep, on the first amount or date that cannot be written.
#pragma once
#include <vector>

#include "pages/edit_boxes.h"
#include "pages/payitem_dialog_dispatch.h"
#include "pages/payitem_values.h"
#include "platform/mfc/dialog.h"
#include "platform/tlx/date_combo.h"

class CZDKvrPayItemDLG : public CDialog {
 public:
  static constexpr int kCreateMode = 1;

  explicit CZDKvrPayItemDLG(HWND parent = nullptr);
  ~CZDKvrPayItemDLG() override;

  // The item as the dialog shows it; empty when constructed.
  payitem::PayItemTexts item;
  // kCreateMode for a new item, any other value for a change.
  int mode = 0;
  // The page's host objects; the first is the contract's host document.
  void SetHostObjects(const std::vector<ComPtr<IDispatch>>& objects) { objects_ = objects; }
  // The dialog as an automation object (no reference is added).
  IDispatch* GetIDispatch() { return &dispatch_; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;

  void OnPickCustomer();
  void OnPickSalesRep();

 private:
  IDispatch* Document() const { return objects_.empty() ? nullptr : objects_[0].Get(); }

  std::vector<ComPtr<IDispatch>> objects_;
  PayItemDialogDispatch dispatch_;
  CCashEditBox planPaidAmountBox_, realPaidAmountBox_, invoiceAmountBox_;
  CDTCalendar planPaidDateBox_, realPaidDateBox_, invoiceDateBox_;
};
