/*
 * Shows and edits the quick-pick codes, one page per kind, with the coach text of the selected
 * code in a box below the list. Each page fills its list from a recordset and keeps the codes in
 * codes_, under a number stored as the row's data. Buttons, keys and double clicks end in OnAdd,
 * OnEdit or OnDelete, which use a recordset of their own and change the list only after the
 * database step. The win/loss page adds a list of closing statuses, whose selection decides which
 * reasons are loaded and which status a reason is written with. The pages take the database name
 * and type from the sheet, which must outlive them.
 */
#include "zone/code_pages.h"

#include <cstdio>

#include "common/edition.h"
#include "platform/mfc/module_state.h"
#include "platform/tlx/qobjlist_notify.h"
#include "platform/win/controls.h"
#include "platform/win/modal.h"
#include "zone/code_sheet.h"
#include "zone/zone_recordset.h"
#include "zone/zone_resource_ids.h"
#include "zone/zone_text.h"

using quick_pick::QuickPickCode;

namespace {

// Space kept free below the list. The coach box takes 68 of these 83 pixels at the bottom, which
// leaves a gap of 15 between the two.
constexpr int kListBottomGap = 83;
constexpr DWORD kClientEdge = 0x00000200;  // the sunken edge
constexpr int kCoachHeight = 68;
// Stands in for the status of a reason when no closing status is current.
constexpr const char* kNoStatus = "Error";

// A column that cannot be read gives an empty Variant, so the callers need no error path of their
// own.
Variant Field(IHostRecordset* recordset, const char* name) {
  Variant value;
  if (FAILED(recordset->GetField(Variant(name), &value))) return Variant();
  return value;
}

std::string Percent(LONG percent) { return std::to_string(percent) + "%"; }

void TellRefused(HWND page) {
  MessageBox(page, "数据库没有保存这个代码，列表保持不变。", kZoneModuleTitle,
             MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
}

}  // namespace

CCodePage::CCodePage(CQCodes* sheet, const CodePageKind& kind)
    : CPropertyPage(kind.templateId), sheet_(sheet), kind_(kind) {}

// The page owns the font: WM_SETFONT only lends it to the edit box, which never frees it.
CCodePage::~CCodePage() {
  if (font_) DeleteObject(font_);
}

// The coach text comes first, then the value, and the order must match the columns given to the
// list. With hint "Call", value "Hot" and 80 percent, a rating reads "Call|Hot|80%" and a closing
// status "Call|Hot|Yes|80%".
std::string CCodePage::RowText(const QuickPickCode& code) const {
  std::string text = code.hint + "|" + code.value;
  if (code.list == QuickPickList::kRating) text += "|" + Percent(code.ratingPercent);
  if (code.list == QuickPickList::kStatus)
    text += std::string(code.reasonAllowed ? "|Yes" : "|No") + "|" + Percent(code.ratingPercent);
  return text;
}

void CCodePage::Layout(RECT* inner, int* listRight) const {
  RECT client{}, add{};
  ::GetClientRect(GetSafeHwnd(), &client);
  ::GetWindowRect(GetDlgItem(GetSafeHwnd(), kAddButton), &add);
  // The gap to the right of the Add button serves as the margin on all sides. With a client width
  // of 400 and the button from 320 to 390, the margin is 10 and the list ends at 310.
  const int margin = client.right - add.right;
  *inner = RECT{client.left + margin, client.top + margin, client.right - margin,
                client.bottom - margin};
  *listRight = add.left - margin;
}

// False means that the list window could not be made. Missing columns are not an error, and the
// list then simply stays without them.
bool CCodePage::CreateList(CQObjList& list, UINT id, const RECT& rect, UINT columnsKey) {
  if (!list.Create(GetSafeHwnd(), id, rect)) return false;
  ComPtr<IStringArray> columns = CQCodes::BuildCodeListColumns(columnsKey);
  if (columns) list.SetListColumns(columns.Get());
  return true;
}

void CCodePage::CreateCoachBox(const RECT& inner, int left, int right) {
  LOGFONT lf;
  // A negative height asks for the character height in pixels, not for the cell height.
  lf.lfHeight = -12;
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = 0;
  lf.lfPitchAndFamily = FF_SWISS;
  lf.lfFaceName = "Arial";
  font_ = CreateFontIndirect(&lf);
  coach_ = CreateWindowEx(kClientEdge, "EDIT", "",
                          WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY | WS_VSCROLL, left,
                          inner.bottom - kCoachHeight, right - left, kCoachHeight, GetSafeHwnd(),
                          kCoachId);
  if (coach_ && font_) ::SendMessage(coach_, WM_SETFONT, WPARAM(font_), TRUE);
}

BOOL CCodePage::OnInitDialog() {
  // The base call comes first because Layout measures the Add button, which must exist by then.
  CPropertyPage::OnInitDialog();
  RECT inner{};
  int right = 0;
  Layout(&inner, &right);
  const RECT listRect{inner.left, inner.top, right, inner.bottom - kListBottomGap};
  CreateList(list_, kListId, listRect, kind_.templateId);
  CreateCoachBox(inner, inner.left, right);
  // The type list is filled with its drawing switched off, so it has to be switched on again and
  // invalidated to show the rows.
  const bool quiet = kind_.list == QuickPickList::kType;
  if (quiet) list_.SetScreenUpdate(FALSE);
  FillList(quick_pick::ListQuery(kind_.list));
  if (quiet) {
    list_.SetScreenUpdate(TRUE);
    list_.Invalidate();
  }
  if (list_.GetRowCount() > 0) {
    // The coach text is shown explicitly, so the box does not depend on a notification from
    // SetIndex.
    list_.SetIndex(0);
    ShowCoach(0);
  }
  UpdateButtons();
  return TRUE;
}

// A percentage or flag that cannot be read leaves the default of QuickPickCode in place, and the
// result is true in any case.
bool CCodePage::ReadCode(IHostRecordset* recordset, QuickPickCode* code) const {
  code->list = kind_.list;
  code->value = FieldText(recordset, quick_pick::kValue);
  code->hint = FieldText(recordset, quick_pick::kHint);
  LONG percent = 0;
  if (quick_pick::ReadRatingPercent(Field(recordset, quick_pick::kRatingPercent), &percent))
    code->ratingPercent = SHORT(percent);
  bool closing = false;
  // Any non-zero flag means a closing status, as every other reader takes it.
  if (quick_pick::ReadReasonAllowed(Field(recordset, quick_pick::kReasonAllowed), &closing))
    code->reasonAllowed = closing;
  code->reasonStatus = FieldText(recordset, quick_pick::kReasonStatus);
  return true;
}

void CCodePage::FillList(const std::string& sql) {
  // List and map are emptied together, before the query, so a failed query leaves an empty page
  // instead of stale rows.
  list_.ClearList();
  codes_.clear();
  WritableRecordset rows(sheet_->IsOdbc(), sheet_->DatabaseName());
  if (!rows.Created() || FAILED(rows.Open(sql))) return;
  while (rows.AtRow()) {
    QuickPickCode code;
    ReadCode(rows.operator->(), &code);
    AddRow(code);
    // Without this exit a failing MoveNext could leave the recordset on the same row and the loop
    // would never end.
    if (FAILED(rows->MoveNext())) break;
  }
}

// The pointer leads into codes_ and dies when FillList clears the map. Null means no such row or
// no code under its key, which also covers the row -1 of an empty selection.
const QuickPickCode* CCodePage::CodeOfRow(int row) const {
  if (row < 0 || row >= list_.GetRowCount()) return nullptr;
  const auto found = codes_.find(std::atoi(list_.GetData(row).c_str()));
  return found == codes_.end() ? nullptr : &found->second;
}

void CCodePage::AddRow(const QuickPickCode& code, int position) {
  const int row = list_.AddString(RowText(code), position);
  if (row < 0) return;
  // The key travels with the row, so inserting or removing rows needs no renumbering. Keys are
  // never reused, not even after FillList.
  const int key = nextKey_++;
  codes_[key] = code;
  list_.SetData(row, std::to_string(key));
}

void CCodePage::ShowCoach(int row) {
  const QuickPickCode* code = CodeOfRow(row);
  if (coach_ && code) ::SetWindowText(coach_, code->hint.c_str());
}

void CCodePage::UpdateButtons() {
  UpdateData(TRUE);
  const BOOL any = list_.GetRowCount() > 0 ? TRUE : FALSE;
  ::EnableWindow(GetDlgItem(GetSafeHwnd(), kEditButton), any);
  ::EnableWindow(GetDlgItem(GetSafeHwnd(), kDeleteButton), any);
}

// The caller must have called AddNew or Edit on the recordset. On failure the pending change is
// cancelled and the user is told, so callers only have to leave the list as it is.
bool CCodePage::WriteCode(IHostRecordset* recordset, const QuickPickCode& typed) {
  const QuickPickCode code = quick_pick::CodeToWrite(typed);
  HRESULT hr = S_OK;
  auto set = [&](const char* name, const Variant& value) {
    // After the first failure the remaining fields are skipped and hr keeps that first error
    // through to the Update below.
    if (SUCCEEDED(hr)) hr = recordset->SetField(Variant(name), value);
  };
  set(quick_pick::kDataField, Variant(quick_pick::DataFieldOf(code.list)));
  set(quick_pick::kValue, Variant(code.value));
  set(quick_pick::kHint, Variant(code.hint));
  set(quick_pick::kReasonAllowed, Variant::Bool(code.reasonAllowed));
  set(quick_pick::kRatingPercent, Variant(code.ratingPercent));
  if (code.list == QuickPickList::kReason) set(quick_pick::kReasonStatus, Variant(code.reasonStatus));
  SHORT updated = 0;
  if (SUCCEEDED(hr)) hr = recordset->Update(&updated);
  if (SUCCEEDED(hr)) return true;
  recordset->CancelUpdate();
  TellRefused(GetSafeHwnd());
  return false;
}

void CCodePage::OnAdd() {
  WritableRecordset row(sheet_->IsOdbc(), sheet_->DatabaseName());
  if (!row.Created()) return;
  row.Open(quick_pick::RowQuery(kind_.list, ""));
  QuickPickCode code;
  code.list = kind_.list;
  if (!RunDialog(code, TRUE, kind_.addWord)) return;
  BeginWaitCursor();
  // The search covers the rows on the page. For reasons these belong to the selected status, so
  // the same reason may exist under another status.
  if (list_.SearchField(quick_pick::kValue, code.value, 0) >= 0) {
    // The text must come from this module's resources, not from those of the host program.
    ModuleStateScope module(ThisModuleInstance());
    std::string text = LoadModuleString(zone_res::kDuplicateCode);
    text = FormatWithText(text, kind_.duplicateWord);
    text = FormatWithText(text, code.value);
    MessageBox(GetSafeHwnd(), text.c_str(), kZoneModuleTitle,
               MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
  } else {
    if (code.list == QuickPickList::kReason) {
      // With no closing status selected the reason is filed under kNoStatus, the same key
      // FillReasons queries, so it shows up again later.
      const std::string status = CurrentStatus();
      code.reasonStatus = status.empty() ? kNoStatus : status;
    }
    if (SUCCEEDED(row->AddNew()) && WriteCode(row.operator->(), code)) {
      // The row is built from the code as written, which CodeToWrite may have changed from what
      // was typed.
      AddRow(quick_pick::CodeToWrite(code));
      UpdateButtons();
    }
  }
  EndWaitCursor();
}

void CCodePage::OnEdit() {
  const int current = list_.GetCurrentRow();
  const QuickPickCode* listed = CodeOfRow(current);
  if (!listed) return;
  const std::string status = CurrentStatus();
  WritableRecordset row(sheet_->IsOdbc(), sheet_->DatabaseName());
  if (!row.Created()) return;
  // The status is fixed before the dialog runs, and the same one is used to find the row and to
  // write it back.
  const std::string reasonStatus = status.empty() ? kNoStatus : status;
  row.Open(quick_pick::RowQuery(kind_.list, listed->value,
                                kind_.list == QuickPickList::kReason ? &reasonStatus : nullptr));
  // The code is read afresh from the database, not from the list; if its row has gone, nothing is
  // edited.
  if (!row.AtRow()) return;
  QuickPickCode code;
  ReadCode(row.operator->(), &code);
  if (!RunDialog(code, FALSE, kind_.editWord)) return;
  if (code.list == QuickPickList::kReason) code.reasonStatus = reasonStatus;
  BeginWaitCursor();
  if (SUCCEEDED(row->Edit()) && WriteCode(row.operator->(), code)) {
    // The row is replaced at its old position, so the order on screen holds. The old entry stays
    // in codes_ until the next FillList, but no row refers to it.
    list_.RemoveItem(current);
    AddRow(quick_pick::CodeToWrite(code), current);
    // Removing the row took the selection with it as far as this code relies on it, so the new row
    // is selected and its coach text shown.
    list_.SetIndex(current);
    ShowCoach(current);
    UpdateButtons();
  }
  EndWaitCursor();
}

void CCodePage::OnDelete() {
  const int current = list_.GetCurrentRow();
  const QuickPickCode* listed = CodeOfRow(current);
  if (!listed) return;
  // A copy, so the question and the query do not depend on the map entry.
  const std::string value = listed->value;
  ModuleStateScope module(ThisModuleInstance());
  const std::string question = FormatWithText(LoadModuleString(zone_res::kDeleteQuestion), value);
  const std::string caption = LoadModuleString(zone_res::kProductCaption);
  if (MessageBox(GetSafeHwnd(), question.c_str(), caption.c_str(), MB_YESNO) != IDYES) return;
  WritableRecordset row(sheet_->IsOdbc(), sheet_->DatabaseName());
  if (!row.Created()) return;
  const std::string status = CurrentStatus();
  const std::string reasonStatus = status.empty() ? kNoStatus : status;
  row.Open(quick_pick::RowQuery(kind_.list, value,
                                kind_.list == QuickPickList::kReason ? &reasonStatus : nullptr));
  // A row already missing from the database counts as deleted and still leaves the list; only a
  // refused Delete keeps it there.
  if (row.AtRow() && FAILED(row->Delete())) {
    TellRefused(GetSafeHwnd());
    return;
  }
  list_.RemoveItem(current);
  UpdateButtons();
}

BOOL CCodePage::OnCommand(WPARAM wp, LPARAM lp) {
  if (HIWORD(wp) == BN_CLICKED) {
    switch (LOWORD(wp)) {
      case kAddButton:
        OnAdd();
        return TRUE;
      case kEditButton:
        OnEdit();
        return TRUE;
      case kDeleteButton:
        OnDelete();
        return TRUE;
      default:
        break;
    }
  }
  return CPropertyPage::OnCommand(wp, lp);
}

// OnListNotify is virtual, so the win/loss page sees the messages of both its lists here first. A
// FALSE answer passes the message on to the base class.
BOOL CCodePage::OnDialogMessage(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NOTIFY && lp) {
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lp);
    if (OnListNotify(UINT(header->idFrom), header->code, lp)) return TRUE;
  }
  return CPropertyPage::OnDialogMessage(msg, wp, lp);
}

BOOL CCodePage::OnListNotify(UINT listId, UINT code, LPARAM lp) {
  // Keys are handled before the list id is checked, so on the win/loss page Insert pressed in the
  // status list also adds a reason.
  if (code == kQListKeyDown) {
    switch (reinterpret_cast<const NMQLISTKEY*>(lp)->virtualKey) {
      case VK_RETURN:
        OnEdit();
        break;
      case VK_INSERT:
        OnAdd();
        break;
      case VK_DELETE:
        OnDelete();
        break;
      default:
        break;
    }
    return FALSE;
  }
  if (listId != UINT(GetDlgCtrlID(list_.GetSafeHwnd()))) return FALSE;
  if (code == kQListDoubleClick) {
    OnEdit();
    UpdateButtons();
    return TRUE;
  }
  // The coach text follows the selection, and FALSE still lets the base class see the message.
  if (code == kQListSelChange) ShowCoach(list_.GetCurrentRow());
  return FALSE;
}

// --- The pages ---------------------------------------------------------------

namespace {

// The number in each kind is the page's dialog template and, except on the win/loss page, also the
// key for the list's columns.
const CodePageKind kTypePage{160, QuickPickList::kType, "类型", "类型", "type"};
const CodePageKind kPhasePage{154, QuickPickList::kPhase, "阶段", "阶段", "phase"};
const CodePageKind kRatingPage{152, QuickPickList::kRating, "Rating", "评级", "rating"};
const CodePageKind kStatusPage{153, QuickPickList::kStatus, "状态", "状态", "status"};
const CodePageKind kWinLossPage{155, QuickPickList::kReason, "原因", "Reason", "type"};

}  // namespace

CQCodes_Type::CQCodes_Type(CQCodes* sheet) : CCodePage(sheet, kTypePage) {}
BOOL CQCodes_Type::RunDialog(QuickPickCode& code, BOOL create, const char* word) {
  return dialog_.Run(word, code.value, code.hint, create);
}

CQCodes_Phase::CQCodes_Phase(CQCodes* sheet) : CCodePage(sheet, kPhasePage) {}
BOOL CQCodes_Phase::RunDialog(QuickPickCode& code, BOOL create, const char* word) {
  return dialog_.Run(word, code.value, code.hint, create);
}

CQCodes_Rating::CQCodes_Rating(CQCodes* sheet) : CCodePage(sheet, kRatingPage) {}
BOOL CQCodes_Rating::RunDialog(QuickPickCode& code, BOOL create, const char* word) {
  // The dialog needs an int to write to. Its range check ends at 32767, so the cast back to SHORT
  // loses nothing.
  int percent = code.ratingPercent;
  if (!dialog_.Run(word, code.value, code.hint, percent, create)) return FALSE;
  code.ratingPercent = SHORT(percent);
  return TRUE;
}

CQCodes_Status::CQCodes_Status(CQCodes* sheet) : CCodePage(sheet, kStatusPage) {}
BOOL CQCodes_Status::RunDialog(QuickPickCode& code, BOOL create, const char* word) {
  int percent = code.ratingPercent;
  BOOL closing = code.reasonAllowed ? TRUE : FALSE;
  // A FALSE result returns before the flag and the percentage are taken over, so a cancel leaves
  // both as they were.
  if (!dialog_.Run(word, code.value, code.hint, closing, percent, create)) return FALSE;
  code.ratingPercent = SHORT(percent);
  code.reasonAllowed = closing != FALSE;
  return TRUE;
}

CQCodes_WinLoss::CQCodes_WinLoss(CQCodes* sheet) : CCodePage(sheet, kWinLossPage) {}

BOOL CQCodes_WinLoss::RunDialog(QuickPickCode& code, BOOL create, const char* word) {
  return dialog_.Run(word, code.value, code.hint, create);
}

BOOL CQCodes_WinLoss::OnInitDialog() {
  // Calls CPropertyPage directly: CCodePage's version would create list_ at full width and fill it
  // without regard to a status.
  CPropertyPage::OnInitDialog();
  RECT inner{};
  int right = 0;
  Layout(&inner, &right);
  RECT add{};
  ::GetWindowRect(GetDlgItem(GetSafeHwnd(), kAddButton), &add);
  // The status list ends at twice the width of the Add button, and the reasons begin there. A
  // button 75 wide puts the split at 150.
  const int split = 2 * (add.right - add.left);
  const int bottom = inner.bottom - kListBottomGap;
  CreateList(statusList_, kListId, RECT{inner.left, inner.top, split, bottom}, 155);
  CreateList(list_, kReasonListId, RECT{split, inner.top, right, bottom}, 156);
  CreateCoachBox(inner, inner.left, right);
  // The closing statuses: those whose flag is set.
  WritableRecordset rows(sheet_->IsOdbc(), sheet_->DatabaseName());
  if (rows.Created() && SUCCEEDED(rows.Open(quick_pick::ListQuery(QuickPickList::kStatus)))) {
    while (rows.AtRow()) {
      bool closing = false;
      if (quick_pick::ReadReasonAllowed(Field(rows.operator->(), quick_pick::kReasonAllowed),
                                        &closing) &&
          closing) {
        const std::string status = FieldText(rows.operator->(), quick_pick::kValue);
        const int row = statusList_.AddString(status);
        // These rows carry the status text itself as data, not a key into codes_, which is what
        // CurrentStatus relies on.
        if (row >= 0) statusList_.SetData(row, status);
      }
      if (FAILED(rows->MoveNext())) break;
    }
  }
  // Must come before FillReasons, which reads the selected status to build its query.
  if (statusList_.GetRowCount() > 0) statusList_.SetIndex(0);
  // The reasons of the status first selected are shown at once.
  FillReasons();
  return TRUE;
}

// An empty result means no status is selected; callers put kNoStatus in its place.
std::string CQCodes_WinLoss::CurrentStatus() const {
  const int row = statusList_.GetCurrentRow();
  return row < 0 ? std::string() : statusList_.GetData(row);
}

void CQCodes_WinLoss::FillReasons() {
  const std::string status = CurrentStatus();
  FillList(quick_pick::ReasonsQuery(status.empty() ? kNoStatus : status));
  if (list_.GetRowCount() > 0) {
    list_.SetIndex(0);
    ShowCoach(0);
  }
  UpdateButtons();
}

BOOL CQCodes_WinLoss::OnListNotify(UINT listId, UINT code, LPARAM lp) {
  // A newly selected status reloads the reasons at once, and the message goes no further.
  if (listId == UINT(GetDlgCtrlID(statusList_.GetSafeHwnd())) && code == kQListSelChange) {
    FillReasons();
    return TRUE;
  }
  // Swallowed so that a double click on a status does not open the edit dialog; key presses still
  // reach the base handler.
  if (listId == UINT(GetDlgCtrlID(statusList_.GetSafeHwnd())) && code == kQListDoubleClick) return TRUE;
  return CCodePage::OnListNotify(listId, code, lp);
}
