// The window of the user's own records: a host window with a second list
// zone of this control's class, whose init string turns its own records on.
// It is made once and brought back on every later request.
#include "platform/com/creation.h"
#include "zone/zone_ctrl.h"

BOOL ZoneCtrl::OnViewMyContracts() {
  if (ownRecordsWindow_) {
    ownRecordsWindow_->Reactivate(0);
    return TRUE;
  }
  ComPtr<IHostZoneWindow> window;
  if (FAILED(CoCreateInstance(CLSID_HostZoneWindow, nullptr, CLSCTX_INPROC_SERVER,
                              IHostZoneWindow::iid, window.PutVoid())) ||
      !window)
    return FALSE;
  window->SetProgID(Bstr(edition::kZoneCtrlProgId).Get());
  // The init string of this control, with its own records on.
  ownRecords_ = true;
  const std::string initString = GetInitString();
  ownRecords_ = false;
  window->SetInitString(Bstr(initString).Get());
  if (workSpace_) window->SetWorkSpace(workSpace_.Get());
  if (contactSet_) window->SetContactSet(contactSet_.Get());
  if (contact_) window->SetContact(contact_.Get());
  window->SetFlags(0);
  // A window the host could not show is not kept: a later request tries anew.
  if (FAILED(window->Show())) return FALSE;
  ownRecordsWindow_ = window;
  return TRUE;
}
