// The code sheet: the modal property sheet in which the user maintains the
// quick-pick codes, one page per list (contract edition: type, status,
// phase; opportunity edition also rating and win/loss). Every change is
// written when it is made, so the sheet has a Close button only.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/mfc/property_sheet.h"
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

 private:
  std::string databaseName_;
  BOOL odbc_;
  std::vector<std::unique_ptr<CCodePage>> pages_;
};
