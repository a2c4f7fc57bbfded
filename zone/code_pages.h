// The pages of the code sheet: each lists the codes of one quick-pick list
// with the selected code's coach text below, and adds, edits and deletes
// codes through its edit dialog, writing the table at once. Each row's
// values are kept beside the list (the row text joins them with "|", so it
// is only shown, never read back).
#pragma once
#include <map>
#include <memory>
#include <string>

#include "common/quick_pick.h"
#include "platform/mfc/property_sheet.h"
#include "platform/tlx/qobjlist.h"
#include "zone/code_edit_dialogs.h"

class CQCodes;

// What tells one page from another.
struct CodePageKind {
  UINT templateId;
  QuickPickList list;
  const char* addWord;        // in the edit dialog's caption on Add
  const char* editWord;       // on Edit
  const char* duplicateWord;  // in the message for a code already listed
};

class CCodePage : public CPropertyPage {
 public:
  static constexpr UINT kListId = 30000;
  static constexpr UINT kReasonListId = 30001;
  static constexpr UINT kCoachId = 30002;
  static constexpr int kAddButton = 1040;
  static constexpr int kEditButton = 1041;
  static constexpr int kDeleteButton = 1042;

  CCodePage(CQCodes* sheet, const CodePageKind& kind);
  ~CCodePage() override;

  // The list the page acts on (the reason list on the win/loss page).
  CQObjList& CodeList() { return list_; }
  void OnAdd();
  void OnEdit();
  void OnDelete();
  void UpdateButtons();
  // The row text of a code, as the page's list shows it.
  std::string RowText(const quick_pick::QuickPickCode& code) const;

 protected:
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wp, LPARAM lp) override;
  BOOL OnDialogMessage(UINT msg, WPARAM wp, LPARAM lp) override;
  // A notification of one of the page's lists; TRUE when it was answered.
  virtual BOOL OnListNotify(UINT listId, UINT code, LPARAM lp);
  // Runs the edit dialog on `code`; TRUE when it is to be written.
  virtual BOOL RunDialog(quick_pick::QuickPickCode& code, BOOL create, const char* word) = 0;
  // The status the page's reasons belong to; empty for the other pages.
  virtual std::string CurrentStatus() const { return ""; }

  // Layout: the inner rectangle and the Add button's left edge less the
  // margin (the lists' right edge).
  void Layout(RECT* inner, int* listRight) const;
  bool CreateList(CQObjList& list, UINT id, const RECT& rect, UINT columnsKey);
  void CreateCoachBox(const RECT& inner, int left, int right);
  // Replaces the list's rows by the rows of the query.
  void FillList(const std::string& sql);
  // The code of a list row; null when the row has none.
  const quick_pick::QuickPickCode* CodeOfRow(int row) const;
  void AddRow(const quick_pick::QuickPickCode& code, int position = -1);
  void ShowCoach(int row);

  CQCodes* sheet_;
  CodePageKind kind_;
  CQObjList list_;

 private:
  // Writes the code into the record set's current row (after AddNew or
  // Edit) and updates; false, with the update cancelled and the user
  // told, when the database refused it.
  bool WriteCode(IHostRecordset* recordset, const quick_pick::QuickPickCode& code);
  bool ReadCode(IHostRecordset* recordset, quick_pick::QuickPickCode* code) const;

  HWND coach_ = nullptr;
  HFONT font_ = nullptr;
  std::map<int, quick_pick::QuickPickCode> codes_;  // by the row's key
  int nextKey_ = 1;
};

class CQCodes_Type : public CCodePage {
 public:
  explicit CQCodes_Type(CQCodes* sheet);

 protected:
  BOOL RunDialog(quick_pick::QuickPickCode& code, BOOL create, const char* word) override;

 private:
  CCodeTypeDlg dialog_;
};

class CQCodes_Phase : public CCodePage {
 public:
  explicit CQCodes_Phase(CQCodes* sheet);

 protected:
  BOOL RunDialog(quick_pick::QuickPickCode& code, BOOL create, const char* word) override;

 private:
  CCodePhaseDlg dialog_;
};

class CQCodes_Rating : public CCodePage {
 public:
  explicit CQCodes_Rating(CQCodes* sheet);

 protected:
  BOOL RunDialog(quick_pick::QuickPickCode& code, BOOL create, const char* word) override;

 private:
  CCodeRatingDlg dialog_;
};

class CQCodes_Status : public CCodePage {
 public:
  explicit CQCodes_Status(CQCodes* sheet);

 protected:
  BOOL RunDialog(quick_pick::QuickPickCode& code, BOOL create, const char* word) override;

 private:
  CCodeStatusDlg dialog_;
};

// The win/loss page: the closing statuses on the left, the reasons of the
// selected one on the right.
class CQCodes_WinLoss : public CCodePage {
 public:
  explicit CQCodes_WinLoss(CQCodes* sheet);
  CQObjList& StatusList() { return statusList_; }

 protected:
  BOOL OnInitDialog() override;
  BOOL OnListNotify(UINT listId, UINT code, LPARAM lp) override;
  BOOL RunDialog(quick_pick::QuickPickCode& code, BOOL create, const char* word) override;
  std::string CurrentStatus() const override;

 private:
  void FillReasons();

  CQObjList statusList_;
  CCodeReasonDlg dialog_;
};
