/*
 * Builds the sheet's pages, reduces its buttons to one and handles its keys. The constructor keeps
 * the database name and ODBC flag, then creates the pages, handing each a pointer to the sheet,
 * and adds them in tab order. OnInitDialog rearranges the buttons once the window exists, and
 * PreTranslateMessage sees keys before the base sheet does. BuildCodeListColumns uses no sheet
 * state, only a dialog id and the edition.
 */
#include "zone/code_sheet.h"

#include <cctype>

#include "common/edition.h"
#include "platform/tlx/string_array.h"
#include "platform/win/modal.h"

namespace {

constexpr int kCloseButton = IDOK;

// The character after the first "&" of a caption, upper-cased; 0 when none.
char AccessLetter(const std::string& caption) {
  const size_t at = caption.find('&');
  // A trailing "&" has no letter after it and counts as none.
  if (at == std::string::npos || at + 1 >= caption.size()) return 0;
  return char(std::toupper(static_cast<unsigned char>(caption[at + 1])));
}

}  // namespace

CQCodes::CQCodes(const std::string& caption, HWND parent, const std::string& databaseName,
                 BOOL odbc, UINT selectPage)
    : CPropertySheet(caption, parent, selectPage),
      databaseName_(databaseName),
      odbc_(odbc),
      activeCaptionColor_(GetSysColor(COLOR_ACTIVECAPTION)),
      windowsMajor_(int(GetVersion() & 0xFF)),
      windowsMinor_(int((GetVersion() >> 8) & 0xFF)) {
  // The order of these calls is the tab order, and pages_ owns the pages: AddPage gets only raw
  // pointers.
  pages_.push_back(std::make_unique<CQCodes_Type>(this));
  if constexpr (!edition::kContract) pages_.push_back(std::make_unique<CQCodes_Rating>(this));
  pages_.push_back(std::make_unique<CQCodes_Status>(this));
  pages_.push_back(std::make_unique<CQCodes_Phase>(this));
  if constexpr (!edition::kContract) pages_.push_back(std::make_unique<CQCodes_WinLoss>(this));
  for (const auto& page : pages_) AddPage(page.get());
}

CQCodes::~CQCodes() = default;

BOOL CQCodes::OnInitDialog() {
  CPropertySheet::OnInitDialog();
  const HWND sheet = GetSafeHwnd();
  for (int id : {int(IDCANCEL), ID_APPLY_NOW, IDHELP}) ::ShowWindow(GetDlgItem(sheet, id), SW_HIDE);
  const HWND close = GetDlgItem(sheet, kCloseButton);
  ::SetWindowText(close, "关闭(&C)");
  // The Close button keeps its size and top; its right edge lines up with
  // the first page's.
  RECT button{}, page = PageRect();
  ::GetWindowRect(close, &button);
  const int width = button.right - button.left;
  ::MoveWindow(close, page.right - width, button.top, width, button.bottom - button.top, TRUE);
  return TRUE;
}

BOOL CQCodes::PreTranslateMessage(MSG* message) {
  if (!message) return FALSE;
  // FALSE leaves the message unconsumed and keeps it from the base class.
  if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN) return FALSE;
  if (message->message == WM_SYSKEYDOWN) {
    // For letters and digits the virtual-key code equals the upper-case character, so Alt+C
    // arrives as 'C' and matches a caption holding "(&C)".
    const char key = char(std::toupper(int(message->wParam & 0xFF)));
    for (int i = 0; i < GetPageCount(); ++i) {
      std::string caption = GetTabCaption(i).substr(0, 32);
      // AccessLetter gives 0 for a caption without a mark, hence the test on key. The active
      // page's own letter falls through to the base class.
      if (AccessLetter(caption) == key && key != 0 && i != GetActiveIndex()) {
        SetActivePage(i);
        return TRUE;
      }
    }
  }
  return CPropertySheet::PreTranslateMessage(message);
}

ComPtr<IStringArray> CQCodes::BuildCodeListColumns(UINT pageId) {
  _QStringArrayDual specs;
  if (!specs.CreateDispatch()) return nullptr;
  specs.Init();
  std::vector<const char*> columns;
  switch (pageId) {
    case 160:
    case 154:
      columns = {"0|Hint|   FH |Hint", "50|描述|LaZ|Value"};
      break;
    case 152:
      columns = {"0|Hint|   FH |Hint", "50|描述|LaZ|Value", "20|成功概率|LaZ|[RatingPercent]"};
      break;
    case 153:
      columns = {"0|Hint|   FH |Hint", "40|描述|LaZ|Value"};
      if constexpr (!edition::kContract) {
        columns.push_back("20|允许原因|LaZ|[ReasonAllowed]");
        columns.push_back("10|百分比|LaZ|Percent");
      }
      break;
    case 155:
      columns = {"20|状态|L  |Value"};
      break;
    case 156:
      columns = {"0|Hint|   FH |Hint", "20|原因|LaZ|Value"};
      break;
    // An unknown id yields an empty array, not null.
    default:
      break;
  }
  for (const char* column : columns) specs.AddItem(column);
  return ComPtr<IStringArray>::Adopt(specs.DetachDispatch());
}
