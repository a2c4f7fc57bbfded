#include "platform/mfc/data_exchange.h"

#include "platform/mfc/property_page.h"

CDataExchange::CDataExchange(HWND dialog, BOOL saveAndValidate, COlePropertyPage* page)
    : m_bSaveAndValidate(saveAndValidate), m_hDialog(dialog), m_pPage(page) {}

void CDataExchange::Fail() { throw DataExchangeFailure{}; }

void DDP_PostProcessing(CDataExchange* dx) {
  if (!dx || !dx->m_pPage || !dx->m_bSaveAndValidate) return;
  dx->m_pPage->CommitPendingProperties();
}
