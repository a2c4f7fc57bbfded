#include "pages/record_page.h"

#include <strings.h>

#include "common/database_probe.h"
#include "pages/page_resource_ids.h"
#include "platform/tlx/page_commands.h"

namespace {

constexpr const char* kNoDatabase = "Error";

// The host's messages this page filters, registered when the module loads.
struct RecordPageMessages {
  UINT command;
  OvPageMessages filtered;
};

RecordPageMessages RegisterRecordPageMessages() {
  RecordPageMessages m{};
  m.command = RegisterWindowMessage("OV Command");
  m.filtered.setPropertyPageModified = RegisterWindowMessage("OV Set Property Page Modified");
  m.filtered.validation = RegisterWindowMessage("OV Validation");
  m.filtered.pageInfo = RegisterWindowMessage("OV Page Info");
  m.filtered.docInfo = RegisterWindowMessage("OV Doc Info");
  m.filtered.disablePropertyPage = RegisterWindowMessage("OV Disable Property Page");
  m.filtered.passAddress = RegisterWindowMessage("OV Pass Address");
  m.filtered.flushDialogData = RegisterWindowMessage("OV Flush Dialog Data");
  return m;
}

const RecordPageMessages kMessages = RegisterRecordPageMessages();

}  // namespace

RECORD_PAGE_CLASS::RECORD_PAGE_CLASS()
    : COVOleGenPropertyPage(ThisModuleInstance(), pages_res::kRecordPageTemplate,
                            pages_res::kRecordPageCaption, nullptr, 0) {
  // The one place in the module that asks the host for its database; the
  // other pages read what it found.
  FindContactDatabase();
}

RECORD_PAGE_CLASS::~RECORD_PAGE_CLASS() {
  if (titleFont_) DeleteObject(titleFont_);
}

BOOL RECORD_PAGE_CLASS::GetClassID(CLSID* clsid) {
  if (!clsid) return FALSE;
  *clsid = pages_id::kRecordPageClsid;
  return TRUE;
}

const OvPageMessages& RECORD_PAGE_CLASS::FilteredMessages() const { return kMessages.filtered; }

void RECORD_PAGE_CLASS::OnPageInfo(WPARAM field) {
  SendPageDataAddress(GetSafeHwnd(), reinterpret_cast<LPARAM>(&data_));
  SetModifiedFlag(TRUE);
  COVOleGenPropertyPage::OnPageInfo(field);
}

// The record page owns the block it would be given: nothing to attach.
BOOL RECORD_PAGE_CLASS::OnPassAddress(LPARAM) { return TRUE; }

BOOL RECORD_PAGE_CLASS::OnFlushDialogData() {
  if (edition::kContract) UpdatePaymentTotals();
  return TRUE;
}

ComPtr<IContactDocument> RECORD_PAGE_CLASS::Document() {
  ULONG count = 0;
  IDispatch** objects = GetObjectArray(&count);
  if (count != 1) return nullptr;
  return QueryAs<IContactDocument>(objects[0]);
}

ComPtr<IDocumentData> RECORD_PAGE_CLASS::DocumentData() {
  ULONG count = 0;
  IDispatch** objects = GetObjectArray(&count);
  if (count != 1) return nullptr;
  return QueryAs<IDocumentData>(objects[0]);
}

void RECORD_PAGE_CLASS::DoDataExchange(CDataExchange* dx) {
  const bool saving = dx->m_bSaveAndValidate != FALSE;
  if (saving) ExchangeControls(dx);
  if ((saving || data_.loadPending == 1) && data_.skipOnce == 0) {
    databaseFlag_ = strcasecmp(GetDatabaseName().c_str(), kNoDatabase) == 0 ? 0 : 1;
    ComPtr<IContactDocument> document = Document();
    if (document && databaseFlag_ == 1) {
      if (!saving) {
        LoadRecord(document.Get());
      } else if (data_.loadPending == 0) {
        // A block whose load never completed holds no record: writing it
        // would blank the row's columns. A save that fails fails the apply:
        // the user is told, and the sheet keeps what was typed.
        try {
          SaveRecord(document.Get());
        } catch (const CException& e) {
          data_.skipOnce = 0;
          ReportSaveFailure(SaveFailureReason(e));
          dx->Fail();
        }
      }
    }
  }
  if (!saving) ExchangeControls(dx);
  DDP_PostProcessing(dx);
  SetModifiedFlag(TRUE);
  data_.skipOnce = 0;
}
