#include <strings.h>

#include "common/database_probe.h"
#include "pages/page_messages.h"
#include "pages/page_resource_ids.h"
#include "pages/sibling_pages.h"
#include "platform/mfc/module_state.h"

#if !defined(EDITION_KVR)
CQPlxStrategyPage::CQPlxStrategyPage()
    : COVOleGenPropertyPage(ThisModuleInstance(), pages_res::kStrategyPageTemplate,
                            pages_res::kStrategyPageCaption, nullptr, 0) {}

CQPlxStrategyPage::~CQPlxStrategyPage() = default;

BOOL CQPlxStrategyPage::GetClassID(CLSID* clsid) {
  if (!clsid) return FALSE;
  *clsid = pages_id::kStrategyPageClsid;
  return TRUE;
}

const OvPageMessages& CQPlxStrategyPage::FilteredMessages() const {
  return SiblingPageMessages();
}

BOOL CQPlxStrategyPage::OnInitDialog() {
  COVOleGenPropertyPage::OnInitDialog();
  if (strcasecmp(GetDatabaseName().c_str(), "Error") == 0) DisablePage();
  return FALSE;
}

void CQPlxStrategyPage::DoDataExchange(CDataExchange* dx) {
  if (block_) {
    DDX_Text(dx, int(strategy_ctl::kObjectives), block_->Objectives);
    DDX_Text(dx, int(strategy_ctl::kCompetition), block_->Competition);
  }
  DDP_PostProcessing(dx);
}

// 0 asks for the edits in the block (the record page is about to write it);
// an address attaches the page to that block. The record page sends its
// block again on every return to it: what was typed goes into the block
// before the edits show the block again, so that nothing typed is lost.
BOOL CQPlxStrategyPage::OnPassAddress(LPARAM address) {
  RecordData* block = reinterpret_cast<RecordData*>(address);
  if (!block) {
    if (block_) UpdateData(TRUE);
    return TRUE;
  }
  if (block == block_) UpdateData(TRUE);
  block_ = block;
  UpdateData(FALSE);
  return TRUE;
}

void CQPlxStrategyPage::DisablePage() {
  HWND page = GetSafeHwnd();
  ::EnableWindow(GetDlgItem(page, int(strategy_ctl::kObjectives)), FALSE);
  ::EnableWindow(GetDlgItem(page, int(strategy_ctl::kCompetition)), FALSE);
}
#endif
