// The control's identity, its dispatch table and its framework overrides.
#include "zone/zone_ctrl.h"

#include "common/edition.h"
#include "zone/zone_dispids.h"

namespace {

constexpr DWORD kMiscStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE |
                              OLEMISC_INSIDEOUT | OLEMISC_ACTIVATEWHENVISIBLE |
                              OLEMISC_SETCLIENTSITEFIRST;
constexpr DWORD kControlVersion = MakeVersion(1, 0);

using Handler = DispatchMember<ZoneCtrl>::Handler;

// The object a property put carries; false for a value that is no object
// (an empty or null value is a missing object).
bool ObjectOfValue(const VARIANT* v, IUnknown** object) {
  *object = nullptr;
  if (v->vt == (VT_VARIANT | VT_BYREF)) {
    if (!v->pvarVal) return true;
    v = v->pvarVal;
  }
  switch (v->vt) {
    case VT_EMPTY:
    case VT_NULL:
      return true;
    case VT_DISPATCH:
      *object = v->pdispVal;
      return true;
    case VT_UNKNOWN:
      *object = v->punkVal;
      return true;
    case VT_DISPATCH | VT_BYREF:
      *object = v->ppdispVal ? *v->ppdispVal : nullptr;
      return true;
    case VT_UNKNOWN | VT_BYREF:
      *object = v->ppunkVal ? *v->ppunkVal : nullptr;
      return true;
    default:
      return false;
  }
}

Handler PutObject(void (ZoneCtrl::*setter)(IUnknown*)) {
  return [setter](ZoneCtrl& self, const DispArgs& args, Variant*) {
    const VARIANT* value = args.Value();
    if (!value) return DISP_E_PARAMNOTFOUND;
    IUnknown* object = nullptr;
    if (!ObjectOfValue(value, &object)) return DISP_E_TYPEMISMATCH;
    (self.*setter)(object);
    return S_OK;
  };
}

HRESULT NoObject(ZoneCtrl&, const DispArgs&, Variant* result) {
  *result = Variant(static_cast<IDispatch*>(nullptr));
  return S_OK;
}

HRESULT PutString(const DispArgs& args, std::string* text) {
  const VARIANT* value = args.Value();
  if (!value) return DISP_E_PARAMNOTFOUND;
  return Variant(*value).ToString(text) ? S_OK : DISP_E_TYPEMISMATCH;
}

// The two size arguments, which the method writes.
Handler SizeMethod(BOOL (ZoneCtrl::*method)(SHORT*, SHORT*) const) {
  return [method](ZoneCtrl& self, const DispArgs& args, Variant* result) {
    if (args.Count() < 2) return DISP_E_BADPARAMCOUNT;
    SHORT* width = args.RefShort(0);
    SHORT* height = args.RefShort(1);
    if (!width || !height) return DISP_E_TYPEMISMATCH;
    *result = Variant::Bool((self.*method)(width, height) != FALSE);
    return S_OK;
  };
}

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
  using namespace zone_dispid;
  static const DispatchTable<ZoneCtrl> table{
      {kWorkSpace, "WorkSpace", nullptr,
       [](ZoneCtrl& self, const DispArgs&, Variant* result) {
         *result = Variant(self.GetWorkSpace().Get());
         return S_OK;
       },
       PutObject(&ZoneCtrl::SetWorkSpace), PutObject(&ZoneCtrl::SetWorkSpace)},
      {kContactSet, "ContactSet", nullptr, NoObject, PutObject(&ZoneCtrl::SetContactSet),
       PutObject(&ZoneCtrl::SetContactSet)},
      {kContact, "Contact", nullptr, NoObject, PutObject(&ZoneCtrl::SetContact),
       PutObject(&ZoneCtrl::SetContact)},
      {kInitString, "InitString", nullptr,
       [](ZoneCtrl& self, const DispArgs&, Variant* result) {
         *result = Variant(self.GetInitString());
         return S_OK;
       },
       [](ZoneCtrl& self, const DispArgs& args, Variant*) {
         std::string text;
         HRESULT hr = PutString(args, &text);
         if (SUCCEEDED(hr)) self.SetInitString(text);
         return hr;
       },
       nullptr},
      {kDescriptiveName, "DescriptiveName", nullptr,
       [](ZoneCtrl& self, const DispArgs&, Variant* result) {
         *result = Variant(self.GetDescriptiveName());
         return S_OK;
       },
       [](ZoneCtrl& self, const DispArgs& args, Variant*) {
         std::string text;
         HRESULT hr = PutString(args, &text);
         if (SUCCEEDED(hr)) self.SetDescriptiveName(text);
         return hr;
       },
       nullptr},
      {kResizeToPix, "ResizeToPix",
       [](ZoneCtrl& self, const DispArgs& args, Variant*) {
         SHORT width = 0;
         SHORT height = 0;
         HRESULT hr = args.GetShort(0, &width);
         if (SUCCEEDED(hr)) hr = args.GetShort(1, &height);
         if (SUCCEEDED(hr)) self.ResizeToPix(width, height);
         return hr;
       },
       nullptr, nullptr, nullptr},
      {kExecuteCmd, "ExecuteCmd",
       [](ZoneCtrl& self, const DispArgs& args, Variant* result) {
         std::string command;
         if (BSTR* byRef = args.RefBstr(0)) {
           command = BstrToString(*byRef);
         } else {
           HRESULT hr = args.GetString(0, &command);
           if (FAILED(hr)) return hr;
         }
         *result = Variant::Bool(self.ExecuteCmd(command) != FALSE);
         return S_OK;
       },
       nullptr, nullptr, nullptr},
      {kGetMinimumSize, "GetMinimumSize", SizeMethod(&ZoneCtrl::GetMinimumSize), nullptr, nullptr,
       nullptr},
      {kGetPreferredSize, "GetPreferredSize", SizeMethod(&ZoneCtrl::GetPreferredSize), nullptr,
       nullptr, nullptr},
      {kGetMaximumSize, "GetMaximumSize", SizeMethod(&ZoneCtrl::GetMaximumSize), nullptr, nullptr,
       nullptr},
      {kAboutBox, "AboutBox",
       [](ZoneCtrl& self, const DispArgs&, Variant*) {
         self.AboutBox();
         return S_OK;
       },
       nullptr, nullptr, nullptr},
  };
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
