// The zone-control interface: the host objects and texts the host puts, and
// the zone sizes it asks for.
#include "common/edition.h"
#include "common/zone_sizes.h"
#include "platform/mfc/module_state.h"
#include "zone/zone_ctrl.h"
#include "zone/zone_resource_ids.h"

namespace {

constexpr const char* kDescriptiveName = "My Opportunities";

}  // namespace

ComPtr<IDispatch> ZoneCtrl::GetWorkSpace() const {
  return ComPtr<IDispatch>(static_cast<IDispatch*>(workSpace_.Get()));
}

void ZoneCtrl::SetWorkSpace(IUnknown* object) {
  // Whatever happens, the former workspace and its user are let go.
  workSpace_.Reset();
  user_.Reset();
  userGuid_.clear();
  workSpace_ = QueryAs<IWorkSpace>(object);
  // An object without IWorkSpace leaves the control with no workspace and no user, and the
  // modified flag is not set.
  if (!workSpace_) return;
  ComPtr<IUser> user;
  if (SUCCEEDED(workSpace_->GetCurrentUser(user.Put())) && user) {
    SHORT level = 0;
    Bstr guid;
    // The user is taken over only when level and GUID can both be read; otherwise user_ and
    // userGuid_ stay empty as cleared above.
    if (SUCCEEDED(user->GetLevel(&level)) && SUCCEEDED(user->GetGUID(guid.Put()))) {
      user_ = user;
      userLevel_ = level;
      userGuid_ = guid.Str();
    }
  }
  SetModifiedFlag();
}

void ZoneCtrl::SetContactSet(IUnknown* object) {
  // Null keeps the former contact set and filter text, whereas SetContact takes null as letting
  // the contact go.
  if (!object) return;
  contactSet_.Reset();
  contactDatabase_.Reset();
  contactSet_ = QueryAs<IContactSet>(object);
  if (contactSet_) {
    ComPtr<IContactDatabase> db;
    if (SUCCEEDED(contactSet_->GetDatabase(db.Put()))) contactDatabase_ = db;
  }
  if (useFilter_) {
    ReadFilterText();
  } else {
    filterText_.clear();
  }
}

// Clears the text first, so a missing contact set, a missing filter or a failing call leaves it
// empty.
void ZoneCtrl::ReadFilterText() {
  filterText_.clear();
  if (!contactSet_) return;
  ComPtr<IContactFilter> filter;
  if (FAILED(contactSet_->GetFilter(filter.Put())) || !filter) return;
  Bstr text;
  if (SUCCEEDED(filter->GetFilterText(text.Put()))) filterText_ = text.Str();
}

void ZoneCtrl::SetContact(IUnknown* object) {
  // Stops a timer started for the former contact before that contact is released.
  KillReloadTimer();
  contact_.Reset();
  if (!object) return;
  contact_ = QueryAs<IContact>(object);
  if (!contact_) return;
  Bstr guid;
  if (FAILED(contact_->GetGUID(guid.Put()))) return;
  // While all records are listed a change of contact changes nothing; a
  // hidden zone waits until the host asks (OnUpdate).
  const bool hadContact = !contactGuid_.empty();
  // hadContact must be read before contactGuid_ is overwritten below. With viewAll_ set and
  // contactGuid_ still empty, the first contact starts a reload; the next one finds the GUID
  // filled and starts none.
  if ((!viewAll_ || !hadContact) && (IsVisible() || ownRecords_)) {
    StartReloadTimer();
    // With ownRecords_ set this can run without a window, where StartReloadTimer does nothing; the
    // flag then lets OnCreate start the timer.
    reloadPending_ = true;
  }
  contactGuid_ = guid.Str();
}

void ZoneCtrl::SetInitString(const std::string& text) {
  initString_ = text;
  // Empty text stands for the defaults, tool bar string before columns string, and initString_
  // keeps the joined text.
  if (initString_.empty()) {
    initString_ =
        LoadModuleString(zone_res::kDefaultToolBar) + LoadModuleString(zone_res::kDefaultColumns);
  }
  ExecuteCmd(initString_);
  SetModifiedFlag();
}

std::string ZoneCtrl::GetDescriptiveName() const { return kDescriptiveName; }

// The given text is dropped, as GetDescriptiveName answers a constant.
void ZoneCtrl::SetDescriptiveName(const std::string&) { SetModifiedFlag(); }

void ZoneCtrl::ResizeToPix(SHORT width, SHORT height) {
  zone_sizes::ResizeToPix(*this, width, height);
}

BOOL ZoneCtrl::GetMinimumSize(SHORT* width, SHORT* height) const {
  return zone_sizes::Answer(width, height, kMinimumWidth, kMinimumHeight);
}

BOOL ZoneCtrl::GetPreferredSize(SHORT* width, SHORT* height) const {
  return zone_sizes::Answer(width, height, kPreferredWidth, kPreferredHeight);
}

// FALSE reports no maximum, and neither output is written.
BOOL ZoneCtrl::GetMaximumSize(SHORT*, SHORT*) const { return FALSE; }
