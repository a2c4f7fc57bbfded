// The control's identity, its dispatch table and its framework overrides.
#include "funnel/funnel_ctrl.h"

#include "common/edition.h"
#include "common/zone_interface_table.h"
#include "funnel/t_chart.h"
#include "platform/mfc/dialog.h"
#include "platform/mfc/dialog_bar.h"
#include "funnel/funnel_resource_ids.h"

namespace {

// OLEMISC_SETCLIENTSITEFIRST asks the container to set the client site before it loads the state.
constexpr DWORD kMiscStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE |
                              OLEMISC_INSIDEOUT | OLEMISC_ACTIVATEWHENVISIBLE |
                              OLEMISC_SETCLIENTSITEFIRST;
constexpr DWORD kControlVersion = MakeVersion(1, 0);

}  // namespace

FUNNEL_CTRL_CLASS::FUNNEL_CTRL_CLASS()
    : COleControl(ThisModuleInstance(), ClassInfoOfEdition()) {}

// The window goes while this class is still whole: from the base destructor, virtual calls would
// no longer reach overrides such as OnDestroy.
FUNNEL_CTRL_CLASS::~FUNNEL_CTRL_CLASS() {
  // A host that lets go without closing the control leaves its window here.
  if (HasWindow()) DestroyWindow();
  host_.Release();
}

// Runs in the constructor's initializer list, before the base and the members exist, so it must
// stay static and touch no instance state.
ControlClassInfo FunnelCtrl::ClassInfoOfEdition() {
  ControlClassInfo info;
  info.clsid = edition::kFunnelCtrlClsid;
  info.dispatchIid = edition::kFunnelDispatchIid;
  info.eventsIid = edition::kFunnelEventsIid;
  info.typeLib = edition::kFunnelTypeLib;
  info.typeLibMajor = edition::kFunnelTypeLibMajor;
  info.typeLibMinor = edition::kFunnelTypeLibMinor;
  info.miscStatus = kMiscStatus;
  info.propertyPages = {edition::kFunnelPageClsid};
  return info;
}

const DispatchTable<FunnelCtrl>& FunnelCtrl::Dispatch() {
  // Built on the first call and shared by all instances; DispatchInvoke supplies the instance.
  static const DispatchTable<FunnelCtrl> table = zone_interface::MakeTable<FunnelCtrl>();
  return table;
}

HRESULT FunnelCtrl::DispatchGetIDsOfNames(const char** names, UINT count, DISPID* ids) {
  return Dispatch().GetIDsOfNames(names, count, ids);
}

HRESULT FunnelCtrl::DispatchInvoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result) {
  return Dispatch().Invoke(*this, id, flags, params, result);
}

DWORD FunnelCtrl::GetControlFlags() {
  // canOptimizeDraw fits because OnDraw leaves the device context alone.
  return COleControl::GetControlFlags() | noFlickerActivate | canOptimizeDraw;
}

void FunnelCtrl::DoPropExchange(CPropExchange* px) {
  // Only the version and the framework's stock state: the host keeps the
  // init string.
  ExchangeVersion(px, kControlVersion);
  // The version goes first, so that the state after it is exchanged under that version.
  COleControl::DoPropExchange(px);
}

void FunnelCtrl::OnDraw(CDC*, const RECT&, const RECT&) {
  // chart_ is null until a chart is made, and a draw request may come earlier.
  if (chart_) chart_->Refresh();
}

void FunnelCtrl::AboutBox() {
  CDialog about(funnel_res::kAboutDialog, GetSafeHwnd());
  about.DoModal();
}
