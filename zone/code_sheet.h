// The code sheet: the modal property sheet in which the user maintains the
// quick-pick codes, one page per list (contract edition: type, status,
// phase; opportunity edition also rating and win/loss). Every change is
// written when it is made, so the sheet has a Close button only.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/mfc/gdi.h"
#include "platform/mfc/property_sheet.h"
#include "platform/win/non_client.h"
#include "zone/code_pages.h"

class CQCodes : public CPropertySheet {
 public:
  CQCodes(const std::string& caption, HWND parent, const std::string& databaseName, BOOL odbc,
          UINT selectPage);
  ~CQCodes() override;

  const std::string& DatabaseName() const { return databaseName_; }
  BOOL IsOdbc() const { return odbc_; }

  // Enter goes to the focused control; Alt with another tab's access
  // letter shows that tab.
  BOOL PreTranslateMessage(MSG* message) override;

  // The column specs of a page's list, by the page's dialog id (156: the
  // win/loss page's reason list); null when the array cannot be made.
  static ComPtr<IStringArray> BuildCodeListColumns(UINT pageId);

 protected:
  BOOL OnInitDialog() override;
  BOOL OnDialogMessage(UINT msg, WPARAM wp, LPARAM lp) override;
  // The shaded caption (Windows 4.0 only; on other versions the messages
  // get the default handling): the non-client paint, activation and text.
  void OnNcPaint(HRGN region);
  BOOL OnNcActivate(BOOL active);
  void OnSetText(const char* text);

 private:
  bool ShadesCaption() const;
  // The caption in window coordinates: inside the frame, one caption high.
  RECT ComputeCaptionRect() const;
  void DrawCaption(int state);

  std::string databaseName_;
  BOOL odbc_;
  CBitmap captionBitmaps_[2];  // inactive, active
  RECT captionRect_{0, 0, 0, 0};
  int captionActive_ = -1;
  COLORREF activeCaptionColor_;
  int windowsMajor_;
  int windowsMinor_;
  std::vector<std::unique_ptr<CCodePage>> pages_;
};
