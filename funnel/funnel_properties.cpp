// The zone-control interface: the host objects and texts the host puts, and
// the zone sizes it asks for.
#include "common/zone_sizes.h"
#include "funnel/funnel_ctrl.h"
#include "funnel/funnel_resource_ids.h"
#include "platform/mfc/module_state.h"

ComPtr<IDispatch> FunnelCtrl::GetWorkSpace() const {
  // The caller gets a reference of its own, as from any property get.
  return ComPtr<IDispatch>(static_cast<IDispatch*>(workSpace_.Get()));
}

void FunnelCtrl::SetWorkSpace(IUnknown* object) {
  // Whatever happens, the former workspace and its user are let go.
  workSpace_.Reset();
  user_.Reset();
  userGuid_.clear();
  workSpace_ = QueryAs<IWorkSpace>(object);
  if (!workSpace_) return;
  ComPtr<IUser> user;
  if (SUCCEEDED(workSpace_->GetCurrentUser(user.Put())) && user) {
    Bstr guid;
    if (SUCCEEDED(user->GetGUID(guid.Put()))) userGuid_ = guid.Str();
    user_ = user;
  }
  SetModifiedFlag();
}

void FunnelCtrl::SetContactSet(IUnknown* object) {
  if (!object) return;
  contactSet_.Reset();
  contactDatabase_.Reset();
  contactSet_ = QueryAs<IContactSet>(object);
  if (contactSet_) {
    ComPtr<IContactDatabase> db;
    if (SUCCEEDED(contactSet_->GetDatabase(db.Put()))) contactDatabase_ = db;
  }
  RefreshFilterText();
}

std::string FunnelCtrl::GetFilterText() const {
  if (!contactSet_) return {};
  ComPtr<IContactFilter> filter;
  if (FAILED(contactSet_->GetFilter(filter.Put())) || !filter) return {};
  Bstr text;
  return SUCCEEDED(filter->GetFilterText(text.Put())) ? text.Str() : std::string();
}

void FunnelCtrl::RefreshFilterText() {
  if (useFilter_) {
    filterText_ = GetFilterText();
  } else {
    filterText_.clear();
  }
}

void FunnelCtrl::SetContact(IUnknown* object) {
  KillRebuildTimer();
  contact_.Reset();
  // With the timer stopped no rebuild is due until one is scheduled again;
  // a pending flag left set would make the chart ignore its clicks.
  pending_ = false;
  if (!object) return;
  contact_ = QueryAs<IContact>(object);
  if (!contact_) return;
  Bstr guid;
  if (FAILED(contact_->GetGUID(guid.Put()))) return;
  // While all contacts or only the user's records are charted, a change of
  // contact rebuilds only the first time or when forced.
  if ((!mine_ && !allContacts_) || contactGuid_.empty() || force_) {
    force_ = false;
    ScheduleRebuild();
  }
  contactGuid_ = guid.Str();
}

void FunnelCtrl::SetInitString(const std::string& text) {
  initString_ = text;
  ExecuteCmd(initString_);
  SetModifiedFlag();
}

std::string FunnelCtrl::GetDescriptiveName() const {
  return LoadModuleString(funnel_res::kDescriptiveName);
}

void FunnelCtrl::SetDescriptiveName(const std::string&) { SetModifiedFlag(); }

void FunnelCtrl::ResizeToPix(SHORT width, SHORT height) {
  zone_sizes::ResizeToPix(*this, width, height);
}

BOOL FunnelCtrl::GetMinimumSize(SHORT* width, SHORT* height) const {
  return zone_sizes::Answer(width, height, kMinimumWidth, kMinimumHeight);
}

BOOL FunnelCtrl::GetPreferredSize(SHORT* width, SHORT* height) const {
  return zone_sizes::Answer(width, height, kPreferredWidth, kPreferredHeight);
}

BOOL FunnelCtrl::GetMaximumSize(SHORT*, SHORT*) const { return FALSE; }
