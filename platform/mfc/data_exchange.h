// Dialog and property-page data exchange: one pass that either fills the
// controls from the data (loading) or takes the data from the controls
// (saving and validating).
#pragma once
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

  // Ends the exchange as failed: the data stays where it was.
  [[noreturn]] void Fail();
};

// Thrown by CDataExchange::Fail and caught by the pass that started it.
struct DataExchangeFailure {};

// The property page's last step of a saving pass: the changes the page's
// exchange collected are put to the page's objects.
PLATFORM_API void DDP_PostProcessing(CDataExchange* dx);
