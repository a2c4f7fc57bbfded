// The record selection dialog: lists the records of one contact that the
// current user may view, and lets the user pick one (OK or a double click),
// switch to another contact with the host's contact picker, or have the
// host create a new record. The page sets the members before DoModal and
// reads the contact and the record back after OK.
#pragma once
#include <memory>
#include <string>

#include "attach/record_security.h"
#include "platform/host/host_interfaces.h"
#include "platform/tlx/qobjlist.h"
#include "platform/tlx/shade_dialog.h"

class CSelectRecordDlg : public CShadeTBDlg {
 public:
  CSelectRecordDlg();
  ~CSelectRecordDlg() override;

  // Set by the page; the dialog uses them and never releases them.
  IDispatch* m_document = nullptr;
  IHostRecordset* m_records = nullptr;
  IContactDatabase* m_database = nullptr;
  // In: the page's link contact and selected link; out: the contact the
  // list shows and the chosen record.
  std::string m_contactGuid;
  std::string m_selectedGuid;
  CurrentUser m_user;

  CQObjList* List() const { return list_.get(); }

  BOOL CreateRecordList();
  void SetRecordListColumns(IStringArray* specs);
  void FillRecordList();
  static std::string BuildSecurityClause(IWorkSpace* workspace, const std::string& table);
  std::string GetContactName();
  void OnChooseContact();
  void OnCreateNew();

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  BOOL OnNotify(WPARAM wp, LPARAM lp, LRESULT* result) override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  // The dialog's messages: WM_NOTIFY goes to OnNotify.
  BOOL OnDialogMessage(UINT msg, WPARAM wp, LPARAM lp) override;

 private:
  // Writes the contact the list showed into the activity's single contact
  // entry, once the dialog ends with OK on another record.
  void WriteContactEntry();

  CWnd contactName_, listArea_;
  std::unique_ptr<CQObjList> list_;
  // The contact the dialog was opened with.
  std::string openedContact_;
};
