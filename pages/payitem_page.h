// The payment-item page of a contract's property sheet: it lists the
// contract's payment items and adds, changes and removes them through the
// payment-item dialog, writing each change to KVR_PayItem_Data when the
// dialog is confirmed and telling the host ("OV Command" 7). The sheet's
// apply writes nothing. Contract edition only.
#pragma once
#include <memory>
#include <string>

#include "pages/payitem_values.h"
#include "platform/host/host_interfaces.h"
#include "platform/tlx/ov_property_page.h"
#include "platform/tlx/qobjlist.h"

class CPayItemPage : public COVOleGenPropertyPage {
 public:
  CPayItemPage();
  ~CPayItemPage() override;

  BOOL GetClassID(CLSID* clsid) override;
  BOOL OnValidation() override { return TRUE; }
  void DisablePage() override {}

  // The list; null until the page could reach its host objects.
  CQObjList* List() const { return list_.get(); }

  void OnNewPayItem();
  void OnEditPayItem();
  void OnDeletePayItem();

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  BOOL OnDialogMessage(UINT msg, WPARAM wp, LPARAM lp) override;
  const OvPageMessages& FilteredMessages() const override;

  BOOL CreatePayItemList();
  void BuildColumnSpecs(IStringArray* specs);
  void LoadPayItems();
  // The list's notifications: TRUE when the page handled one.
  BOOL OnNotify(WPARAM wp, LPARAM lp);

 private:
  bool HasHostObjects() const { return document_ && database_ && workspace_ && user_; }
  // The list's in-place editing of the current row, when there is one.
  void EditCurrentRowInPlace();
  // Runs the dialog over the item; true when it ended with OK.
  bool RunDialog(int mode, payitem::PayItemTexts* item);
  std::string DocumentGuid() const;
  std::string UserName() const;
  // Appends the item's row and selects it.
  void ShowRow(const std::string& payItemGuid, const std::string& rowText);

  ComPtr<IContactDocument> document_;
  ComPtr<IContactDatabase> database_;
  ComPtr<IWorkSpace> workspace_;
  ComPtr<IUser> user_;
  std::unique_ptr<CQObjList> list_;
  CWnd topLeftMarker_, bottomRightMarker_;
};
