/*
 * Builds a modal sheet's template in memory and switches between its pages. DoModal measures the
 * added pages' templates, and the largest width and height set both the sheet's size and the
 * rectangle every page gets. Once the window exists, OnInitDialog opens the starting page through
 * SetActivePage, which the PSM_SETCURSEL message also uses.
 */
#include "platform/mfc/property_sheet.h"

#include "platform/mfc/module_state.h"
#include "platform/win/controls.h"
#include "platform/win/modal.h"

#include <algorithm>

namespace {

// Dialog units: the margin, the tab strip's height and the buttons' size.
constexpr int kMargin = 7;
constexpr int kTabHeight = 14;
constexpr int kButtonCx = 50;
constexpr int kButtonCy = 14;
constexpr int kButtonGap = 4;
constexpr DWORD kSheetStyle = 0x80C80000 | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD kButtonStyle = WS_VISIBLE | WS_TABSTOP;

}  // namespace

std::string CPropertyPage::TabCaption() const {
  // The module is looked up on each call, so the one holding the page's template must be current;
  // otherwise the caption is empty.
  const DialogTemplate* t = FindDialogTemplate(CurrentResourceModule(), TemplateId());
  return t ? t->caption : std::string();
}

BOOL CPropertyPage::CreatePage(HWND sheet) {
  const DialogTemplate* t = FindDialogTemplate(CurrentResourceModule(), TemplateId());
  if (!t) return FALSE;
  DialogTemplate child = *t;
  child.style = (child.style | WS_CHILD | DS_CONTROL) & ~DWORD(0x80C00000);
  return CreateIndirect(child, sheet);
}

CPropertySheet::CPropertySheet(std::string caption, HWND parent, UINT selectPage)
    : CDialog(0, parent), caption_(std::move(caption)), selectPage_(selectPage) {}

// The pages' windows are children of the sheet's and go with it.
CPropertySheet::~CPropertySheet() = default;

// The sheet keeps a bare pointer and does not delete it, so the page must outlive its use by the
// sheet.
void CPropertySheet::AddPage(CPropertyPage* page) {
  if (page) pages_.push_back(page);
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
  return index >= 0 && index < GetPageCount() ? pages_[size_t(index)] : nullptr;
}

std::string CPropertySheet::GetTabCaption(int index) const {
  CPropertyPage* page = GetPage(index);
  return page ? page->TabCaption() : std::string();
}

RECT CPropertySheet::PageRect() const {
  RECT r{kMargin, kMargin + kTabHeight, kMargin + pageCx_, kMargin + kTabHeight + pageCy_};
  // The conversion to pixels needs the sheet's window; before it exists the result stays in dialog
  // units.
  if (HasWindow()) MapDialogRect(GetSafeHwnd(), &r);
  return r;
}

INT_PTR CPropertySheet::DoModal() {
  if (HasWindow() || pages_.empty()) return -1;
  for (CPropertyPage* page : pages_) {
    const DialogTemplate* t = FindDialogTemplate(CurrentResourceModule(), page->TemplateId());
    // A missing template stops the sheet before any window is created.
    if (!t) return -1;
    pageCx_ = std::max(pageCx_, t->cx);
    pageCy_ = std::max(pageCy_, t->cy);
  }
  const int cx = pageCx_ + 2 * kMargin;
  const int buttonsTop = kMargin + kTabHeight + pageCy_ + kMargin;
  DialogTemplate sheet{0, caption_, kSheetStyle, cx, buttonsTop + kButtonCy + kMargin, {}};
  const std::pair<int, const char*> buttons[] = {
      {IDOK, "确定"}, {IDCANCEL, "取消"}, {ID_APPLY_NOW, "应用(&A)"}, {IDHELP, "帮助"}};
  // Places the row so that its last button ends at the right margin. For a sheet 266 units wide, x
  // starts at 266 - 7 - 200 - 12 = 47, the others follow at 101, 155 and 209, and the last ends at
  // 259. The 4 and 3 must match the number of buttons in the array.
  int x = cx - kMargin - 4 * kButtonCx - 3 * kButtonGap;
  for (const auto& [id, text] : buttons) {
    sheet.controls.push_back(
        {UINT(id), "BUTTON", text, kButtonStyle, x, buttonsTop, kButtonCx, kButtonCy, {}});
    x += kButtonCx + kButtonGap;
  }
  return DoModalIndirect(sheet);
}

BOOL CPropertySheet::OnInitDialog() {
  CDialog::OnInitDialog();
  // Nothing is applied yet.
  ::EnableWindow(GetDlgItem(GetSafeHwnd(), ID_APPLY_NOW), FALSE);
  // With three pages, a starting index of 5 falls back to page 0.
  SetActivePage(int(selectPage_) < GetPageCount() ? int(selectPage_) : 0);
  return TRUE;
}

// The new page is built and asked through OnSetActive before the old one is hidden, so a failure
// or refusal leaves the old page showing and active_ unchanged. Choosing the page already shown
// calls OnSetActive again.
BOOL CPropertySheet::SetActivePage(int index) {
  CPropertyPage* page = GetPage(index);
  if (!page || !HasWindow()) return FALSE;
  if (!page->HasWindow()) {
    if (!page->CreatePage(GetSafeHwnd())) return FALSE;
    page->MoveWindow(PageRect(), FALSE);
  }
  if (!page->OnSetActive()) return FALSE;
  // On the first call active_ is -1, so there is no page to hide.
  if (CPropertyPage* shown = GetActivePage(); shown && shown != page && shown->HasWindow())
    shown->ShowWindow(SW_HIDE);
  page->ShowWindow(SW_SHOW);
  active_ = index;
  return TRUE;
}

BOOL CPropertySheet::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CPropertySheet::OnDialogMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case PSM_SETCURSEL:
      // A dialog procedure's return value only says that the message was handled; the sender's
      // result travels in DWLP_MSGRESULT, which must be set before returning TRUE.
      SetWindowLongPtr(GetSafeHwnd(), DWLP_MSGRESULT, SetActivePage(int(wp)));
      return TRUE;
    case PSM_GETCURRENTPAGEHWND: {
      CPropertyPage* page = GetActivePage();
      SetWindowLongPtr(GetSafeHwnd(), DWLP_MSGRESULT,
                       LONG_PTR(page ? page->GetSafeHwnd() : nullptr));
      return TRUE;
    }
    default:
      return CDialog::OnDialogMessage(msg, wp, lp);
  }
}
