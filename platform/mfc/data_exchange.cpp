/*
 * Moves values between a dialog's controls and variables, with m_bSaveAndValidate fixing the
 * direction for a whole pass. Each DDX_ helper looks its control up through PrepareCtrl and
 * returns early when there is none, so an exchange can also run before the window exists.
 */
#include "platform/mfc/data_exchange.h"

#include "platform/mfc/property_page.h"
#include "platform/mfc/wnd.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"

CDataExchange::CDataExchange(HWND dialog, BOOL saveAndValidate, COlePropertyPage* page)
    : m_bSaveAndValidate(saveAndValidate), m_hDialog(dialog), m_pPage(page) {}

HWND CDataExchange::PrepareCtrl(int id) const {
  if (!m_hDialog || !IsWindow(m_hDialog)) return nullptr;
  return GetDlgItem(m_hDialog, id);
}

// The throw unwinds out of DoDataExchange to CDialog::UpdateData, which answers FALSE; the helpers
// listed after the failing one do not run.
void CDataExchange::Fail() { throw DataExchangeFailure{}; }

void DDX_Text(CDataExchange* dx, int id, std::string& value) {
  HWND control = dx->PrepareCtrl(id);
  if (!control) return;
  if (dx->m_bSaveAndValidate) {
    value = GetWindowText(control);
  } else {
    SetWindowText(control, value.c_str());
  }
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
  HWND control = dx->PrepareCtrl(id);
  if (!control) return;
  if (dx->m_bSaveAndValidate) {
    value = int(SendMessage(control, BM_GETCHECK, 0, 0));
  } else {
    SendMessage(control, BM_SETCHECK, WPARAM(value), 0);
  }
}

void DDX_CBString(CDataExchange* dx, int id, std::string& value) {
  HWND control = dx->PrepareCtrl(id);
  if (!control) return;
  if (dx->m_bSaveAndValidate) {
    value = GetWindowText(control);
    return;
  }
  // The whole text must match: selecting a longer item that merely begins
  // with the value would change the value at the next save.
  const LRESULT index =
      SendMessage(control, CB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>(value.c_str()));
  // Without a match index is CB_ERR, that is -1, and setting selection -1 clears the box's edit
  // too. The text must therefore be written after this call, not before.
  SendMessage(control, CB_SETCURSEL, WPARAM(index), 0);
  if (index == CB_ERR) SetWindowText(control, value.c_str());
}

void DDP_PostProcessing(CDataExchange* dx) {
  if (!dx || !dx->m_pPage || !dx->m_bSaveAndValidate) return;
  dx->m_pPage->CommitPendingProperties();
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  // Loading and saving passes both come through here, so without this test the second pass would
  // subclass the window again.
  if (control.HasWindow()) return;
  if (HWND window = dx->PrepareCtrl(id)) control.SubclassWindow(window);
}
