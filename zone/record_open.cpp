// Opening and creating records through the host, showing a row's contact in
// the host, and the host's refresh. After the host's sheet closes the
// funnel chart is told the states and the list is loaded again at once,
// unless a window of the user's own records is held.
#include "zone/zone_ctrl.h"

namespace {

constexpr const char* kGuidField = "GUID";
constexpr const char* kContactField = "ContactGUID";

}  // namespace

void ZoneCtrl::OnOpenRecord() {
  if (!list_ || !list_->HasWindow()) return;
  const int row = list_->GetCurrentRow();
  if (row < 0) return;
  const std::string guid = list_->GetString(kGuidField, row);
  EditDocument(guid);
  // Set only now: the loading inside EditDocument has run already.
  guidToReselect_ = guid;
}

BOOL ZoneCtrl::EditDocument(const std::string& recordGuid) {
  const BOOL answer = host_.EditDocumentProperties(recordGuid);
  SendStates();
  if (!ownRecordsWindow_) LoadList();
  return answer;
}

BOOL ZoneCtrl::AddDocument(const std::string& documentType) {
  // Empty when the user cancelled: then no row is selected by GUID.
  guidToReselect_ = host_.AddNewDocument(documentType);
  SendStates();
  if (!ownRecordsWindow_) LoadList();
  return TRUE;
}

BOOL ZoneCtrl::RefreshHost(SHORT flag) { return host_.Refresh(flag); }

void ZoneCtrl::OnGoToContact() {
  if (!list_) return;
  const int row = list_->GetCurrentRow();
  if (row < 0) return;
  const std::string contact = list_->GetString(kContactField, row);
  if (!contact.empty()) host_.SelectContact(contact);
}
