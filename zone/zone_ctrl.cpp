// The control's identity, its dispatch table and its framework overrides.
#include "zone/zone_ctrl.h"

#include "common/edition.h"
#include "common/zone_interface_table.h"

namespace {

constexpr DWORD kMiscStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE |
                              OLEMISC_INSIDEOUT | OLEMISC_ACTIVATEWHENVISIBLE |
                              OLEMISC_SETCLIENTSITEFIRST;
constexpr DWORD kControlVersion = MakeVersion(1, 0);

}  // namespace

ZONE_CTRL_CLASS::ZONE_CTRL_CLASS() : COleControl(ThisModuleInstance(), ClassInfoOfEdition()) {}

ZONE_CTRL_CLASS::~ZONE_CTRL_CLASS() {
  // A host that lets go without closing the control leaves its window here.
  if (HasWindow()) DestroyWindow();
  ownRecordsWindow_.Reset();
  host_.Release();
}

ControlClassInfo ZoneCtrl::ClassInfoOfEdition() {
  ControlClassInfo info;
  info.clsid = edition::kZoneCtrlClsid;
  info.dispatchIid = edition::kZoneDispatchIid;
  info.eventsIid = edition::kZoneEventsIid;
  info.typeLib = edition::kZoneTypeLib;
  info.typeLibMajor = edition::kZoneTypeLibMajor;
  info.typeLibMinor = edition::kZoneTypeLibMinor;
  info.miscStatus = kMiscStatus;
  info.propertyPages = {edition::kZonePageClsid};
  return info;
}

const DispatchTable<ZoneCtrl>& ZoneCtrl::Dispatch() {
  static const DispatchTable<ZoneCtrl> table = zone_interface::MakeTable<ZoneCtrl>();
  return table;
}

HRESULT ZoneCtrl::DispatchGetIDsOfNames(const char** names, UINT count, DISPID* ids) {
  return Dispatch().GetIDsOfNames(names, count, ids);
}

HRESULT ZoneCtrl::DispatchInvoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result) {
  return Dispatch().Invoke(*this, id, flags, params, result);
}

DWORD ZoneCtrl::GetControlFlags() {
  return COleControl::GetControlFlags() | noFlickerActivate | canOptimizeDraw;
}

void ZoneCtrl::DoPropExchange(CPropExchange* px) {
  // Only the version and the framework's stock state: the host keeps the
  // init string.
  ExchangeVersion(px, kControlVersion);
  COleControl::DoPropExchange(px);
}

void ZoneCtrl::OnDraw(CDC* dc, const RECT& bounds, const RECT&) {
  dc->FillSolidRect(bounds, GetSysColor(COLOR_BTNFACE));
}
