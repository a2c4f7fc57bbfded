// CPropertySheet and CPropertyPage: a modal sheet of tabbed pages, each page
// a child dialog built from its module's template the first time it is
// shown, with the sheet's OK, Cancel, Apply and Help buttons along the
// bottom. The sheet answers PSM_SETCURSEL (wParam the page index) and
// PSM_GETCURRENTPAGEHWND, so that whoever drives it can reach its pages.
#pragma once
#include <string>
#include <vector>

#include "platform/mfc/dialog.h"
#include "platform/win/message_loop.h"

constexpr UINT PSM_SETCURSEL = WM_USER + 101;
constexpr UINT PSM_GETCURRENTPAGEHWND = WM_USER + 118;
// The sheet's buttons.
constexpr int ID_APPLY_NOW = 0x3021;
constexpr int IDHELP = 9;

class CPropertySheet;

class PLATFORM_API CPropertyPage : public CDialog {
 public:
  explicit CPropertyPage(UINT templateId) : CDialog(templateId, nullptr) {}
  // The tab's caption: the page template's caption.
  std::string TabCaption() const;
  // Called when the page becomes the shown one; TRUE lets it.
  virtual BOOL OnSetActive() { return TRUE; }

 private:
  friend class CPropertySheet;
  BOOL CreatePage(HWND sheet);
};

class PLATFORM_API CPropertySheet : public CDialog {
 public:
  CPropertySheet(std::string caption, HWND parent, UINT selectPage);
  ~CPropertySheet() override;

  void AddPage(CPropertyPage* page);
  int GetPageCount() const { return int(pages_.size()); }
  CPropertyPage* GetPage(int index) const;
  int GetActiveIndex() const { return active_; }
  CPropertyPage* GetActivePage() const { return GetPage(active_); }
  // Shows the page, built the first time; FALSE for an index out of range
  // or a page that cannot be built.
  BOOL SetActivePage(int index);
  // The tab captions, in tab order, as the sheet's tab strip shows them.
  std::string GetTabCaption(int index) const;
  // The rectangle the pages take, in the sheet's client coordinates.
  RECT PageRect() const;

  INT_PTR DoModal() override;
  // A message before it is handled: TRUE when the sheet took it. The
  // default takes nothing.
  BOOL PreTranslateMessage(MSG* message) override;

 protected:
  BOOL OnInitDialog() override;
  BOOL OnDialogMessage(UINT msg, WPARAM wp, LPARAM lp) override;

 private:
  std::string caption_;
  std::vector<CPropertyPage*> pages_;
  UINT selectPage_;
  int active_ = -1;
  int pageCx_ = 0, pageCy_ = 0;  // dialog units
};
