// Dialog and property-page data exchange: one pass that either fills the
// controls from the data (loading) or takes the data from the controls
// (saving and validating).
#pragma once
#include <string>

#include "platform/com/types.h"
#include "platform/win/window.h"

class COlePropertyPage;

class PLATFORM_API CDataExchange {
 public:
  CDataExchange(HWND dialog, BOOL saveAndValidate, COlePropertyPage* page = nullptr);

  BOOL m_bSaveAndValidate;
  HWND m_hDialog;
  // The property page the exchange runs for; null in a plain dialog.
  COlePropertyPage* m_pPage;

  // The dialog's control with this id; null when the dialog has no window
  // yet or no such control, in which case the exchange helpers leave the
  // value alone.
  HWND PrepareCtrl(int id) const;
  // Ends the exchange as failed: the data stays where it was.
  [[noreturn]] void Fail();
};

// Thrown by CDataExchange::Fail and caught by the pass that started it.
struct DataExchangeFailure {};

// The text of an edit, a static or any other window with a text.
PLATFORM_API void DDX_Text(CDataExchange* dx, int id, std::string& value);
// The check state of a check box: 0 unchecked, 1 checked, 2 indeterminate.
PLATFORM_API void DDX_Check(CDataExchange* dx, int id, int& value);
// A combo box's text. Saving takes the text it shows (a drop-down list's
// selected item). Loading selects the item whose whole text is the value
// (letter case aside) and, when there is none, clears the selection and puts
// the value into the box's edit (a drop-down list, having no edit, then
// shows nothing).
PLATFORM_API void DDX_CBString(CDataExchange* dx, int id, std::string& value);

// The property page's last step of a saving pass: the changes the page's
// exchange collected are put to the page's objects.
PLATFORM_API void DDP_PostProcessing(CDataExchange* dx);

class CWnd;
// Ties `control` to the dialog's control `id` (subclassing it) the first
// time; a control tied already, or an id the dialog lacks, is left alone.
PLATFORM_API void DDX_Control(CDataExchange* dx, int id, CWnd& control);
