// The script's commands on zones: placing a zone control as the host does,
// handing it the current contact, running its commands, reading it back.
#include <algorithm>

#include "hostapp/app/host_session.h"
#include "hostapp/app/script_arguments.h"
#include "hostapp/app/zone_window.h"
#include "platform/com/creation.h"
#include "platform/com/ole.h"
#include "platform/win/message_loop.h"

namespace hostapp {

namespace {

// Asks for one name per call, so a failure concerns exactly that name and AttachZone can say which
// member is missing. The id starts as DISPID_UNKNOWN.
HRESULT LookUp(IDispatch* control, const char* name, DISPID* id) {
  *id = DISPID_UNKNOWN;
  const char* names[] = {name};
  return control->GetIDsOfNames(GUID_NULL, names, 1, LOCALE_SYSTEM_DEFAULT, id);
}

// How `get` shows a property value.
std::string PropertyText(const Variant& v) {
  switch (v.vt) {
    // An object has no text to show, so only its presence is told. These types must be caught
    // before the default, which asks for a string.
    case VT_DISPATCH:
    case VT_UNKNOWN:
      return v.Unknown() ? "(object)" : "(none)";
    case VT_BOOL:
      return v.boolVal ? "TRUE" : "FALSE";
    case VT_NULL:
      return "(null)";
    default:
      return v.Str();
  }
}

}  // namespace

// Why a zone control could not be created, with the fix when the host can
// name it: a module named as the ProgID's first part registers the class.
std::string HostSession::CreationFailure(const std::string& progId, HRESULT hr) const {
  // Without a dot, find gives npos and substr takes the whole ProgID. For "Lists.Zone.1" the
  // module looked for is "Lists".
  std::string module = progId.substr(0, progId.find('.'));
  std::string fix;
  if (modules_.Has(module)) fix = "; `register " + module + "` registers it";
  // In this case and the next, the advice to register a known module replaces the HRESULT text.
  // Other failures show the HRESULT text and drop the advice, since registering would not cure
  // them.
  if (hr == CO_E_CLASSSTRING)
    return "no class is registered under the ProgID " + progId +
           (fix.empty() ? " (" + HresultText(hr) + ")" : fix);
  if (hr == REGDB_E_CLASSNOTREG)
    return "the class of the ProgID " + progId + " is not registered" +
           (fix.empty() ? " (" + HresultText(hr) + ")" : fix);
  return "cannot create " + progId + ": " + HresultText(hr);
}

// Makes each object on first need and keeps it, so the zones made by CreateZone share one
// workspace and one contact set. After a failure, the next call tries again only for what is still
// missing.
void HostSession::EnsureHostObjects() {
  if (!workSpace_) workSpace_ = CreateWorkSpace(&ctx_);
  if (!contactSet_) contactSet_ = CreateContactSet(&ctx_);
  if (!workSpace_ || !contactSet_) throw ScriptError("the host cannot make its workspace objects");
}

HRESULT HostSession::PutContact(HostedZone& zone) {
  // S_FALSE is a success code, so a caller that tests FAILED does not take a missing contact for
  // an error.
  if (!contact_) return S_FALSE;
  DispatchDriver driver(zone.control.Get());
  return driver.PutProperty(zone.contactId, Variant(static_cast<IDispatch*>(contact_.Get())));
}

// Resolves the five member ids before the zone joins the set, so later puts and ExecuteCmd need no
// lookup by name. If a member is missing, the throw frees the record and leaves the set unchanged.
// On success the set owns the record and the returned reference points into it.
HostedZone& HostSession::AttachZone(const std::string& tag, const std::string& progId,
                                    ComPtr<IDispatch> control) {
  // PlaceZone makes no check of its own, so the tag is tested here as well as in CreateZone.
  if (zones_.FindByTag(tag)) throw ScriptError("the tag " + tag + " is already in use");
  auto zone = std::make_unique<HostedZone>();
  zone->tag = tag;
  zone->progId = progId;
  zone->control = std::move(control);
  struct Member {
    const char* name;
    DISPID* id;
  };
  for (Member m :
       {Member{"WorkSpace", &zone->workSpaceId}, Member{"ContactSet", &zone->contactSetId},
        Member{"Contact", &zone->contactId}, Member{"InitString", &zone->initStringId},
        Member{"ExecuteCmd", &zone->executeCmdId}}) {
    if (FAILED(LookUp(zone->control.Get(), m.name, m.id)))
      throw ScriptError(progId + " is not a zone control: it has no member " + m.name);
  }
  return zones_.Add(std::move(zone));
}

void HostSession::CreateZone(const std::string& tag, const std::string& progId,
                             const std::string& initString) {
  Db();
  // Tested before anything is made, so a repeated tag is refused without creating a control.
  if (zones_.FindByTag(tag)) throw ScriptError("the tag " + tag + " is already in use");
  EnsureHostObjects();
  ZoneWindowSpec spec;
  spec.progId = progId;
  spec.initString = initString;
  spec.workSpace = QueryAs<IDispatch>(workSpace_.Get());
  spec.contactSet = QueryAs<IDispatch>(contactSet_.Get());
  spec.contact = QueryAs<IDispatch>(contact_.Get());
  PlaceZone(tag, spec);
}

// Takes a zone from creation to an activated control. The order is: create, attach, put the
// properties, make and place the frame, activate, put the contact. A ScriptError raised after
// attaching removes the zone again, so the tag becomes free.
void HostSession::PlaceZone(const std::string& tag, const ZoneWindowSpec& spec) {
  const std::string& progId = spec.progId;
  ComPtr<IDispatch> control;
  HRESULT hr = CreateObjectByName(progId.c_str(), IDispatch::iid, control.PutVoid());
  // A call may succeed and still give no pointer. E_NOINTERFACE then stands in, because
  // CreationFailure needs a failing code to report.
  if (FAILED(hr) || !control) throw ScriptError(CreationFailure(progId, FAILED(hr) ? hr : E_NOINTERFACE));
  // In the set from the start: while it is being set up the zone may already
  // be asked for (or send) relayed commands.
  HostedZone& zone = AttachZone(tag, progId, control);
  try {
    DispatchDriver driver(control.Get());
    struct Put {
      const char* name;
      DISPID id;
      Variant value;
    };
    // The list is worked through in order, so the control has its workspace and contact set before
    // InitString arrives. The null test applies to object values only, so an empty InitString is
    // still put.
    for (const Put& put :
         {Put{"WorkSpace", zone.workSpaceId, Variant(spec.workSpace.Get())},
          Put{"ContactSet", zone.contactSetId, Variant(spec.contactSet.Get())},
          Put{"InitString", zone.initStringId, Variant(spec.initString)}}) {
      if (put.value.vt == VT_DISPATCH && !put.value.pdispVal) continue;  // none given
      hr = driver.PutProperty(put.id, put.value);
      if (FAILED(hr))
        throw ScriptError("putting " + std::string(put.name) + " on " + progId +
                          " failed: " + HresultText(hr));
    }
    ComPtr<IOleObject> ole = QueryAs<IOleObject>(control.Get());
    if (!ole) throw ScriptError(progId + " is not an OLE control: it has no IOleObject");
    // Stored in the zone at once, so that DestroyZone finds the window if a later step throws.
    zone.frame = CreateZoneFrame(tag);
    if (!zone.frame) throw ScriptError("cannot create the zone window for " + tag);
    // Zones stand side by side in the host's window, each right of the last.
    LONG right = 0;
    // The new zone is already in the set and has a frame, so it must be skipped. The farthest
    // right edge counts: with frames ending at 300 and 600 the new one starts at 600, and a gap
    // left by a closed zone is not filled.
    for (HostedZone* other : zones_.All()) {
      RECT placed{0, 0, 0, 0};
      if (other != &zone && other->frame && GetWindowRect(other->frame, &placed))
        right = std::max(right, placed.right);
    }
    MoveWindow(zone.frame, int(right), 0, kZoneWidth, kZoneHeight, FALSE);
    // The rectangle is relative to the frame, so it starts at 0,0 wherever the frame was moved.
    RECT rect{0, 0, kZoneWidth, kZoneHeight};
    hr = ole->DoVerb(OLEIVERB_INPLACEACTIVATE, zone.frame, &rect);
    if (FAILED(hr))
      throw ScriptError(progId + " could not be activated in place: " + HresultText(hr));
    // The contact follows activation, so the control is already in place when it receives one. A
    // spec without a contact skips the put.
    if (spec.contact) {
      hr = driver.PutProperty(zone.contactId, Variant(spec.contact.Get()));
      if (FAILED(hr))
        throw ScriptError("putting Contact on " + progId + " failed: " + HresultText(hr));
    }
  } catch (const ScriptError&) {
    DestroyZone(zones_.Remove(tag));
    throw;
  }
}

// Takes ownership and accepts null. The control is closed while its frame still exists, then the
// frame goes, then the reference. IsWindow guards against a frame that went away during Close, and
// a zone that failed early has no frame at all.
void HostSession::DestroyZone(std::unique_ptr<HostedZone> zone) {
  if (!zone) return;
  if (ComPtr<IOleObject> ole = QueryAs<IOleObject>(zone->control.Get())) ole->Close(0);
  if (zone->frame && IsWindow(zone->frame)) DestroyWindow(zone->frame);
  zone->control = nullptr;
}

void HostSession::CloseZone(const std::string& tag) {
  // Called only for its check of the tag: DestroyZone would accept a null zone from Remove without
  // a word.
  Zone(tag);
  DestroyZone(zones_.Remove(tag));
}

void HostSession::SetContact(const std::string& guid) {
  std::string literal = GuidArgument(guid);
  Db();
  ComPtr<IContact> contact = LoadContact(&ctx_, literal);
  if (!contact) throw ScriptError("there is no contact " + literal);
  // Replaced only after the load succeeded, so an unknown GUID leaves the current contact as it
  // was. It stays replaced even if some zones refuse it below.
  contact_ = contact;
  std::string failed;
  // A zone that fails does not stop the rest. The failures are gathered as "tag (reason)" and
  // thrown as one error after each zone had its turn.
  for (HostedZone* zone : zones_.All()) {
    HRESULT hr = PutContact(*zone);
    if (FAILED(hr))
      failed += (failed.empty() ? "" : ", ") + zone->tag + " (" + HresultText(hr) + ")";
  }
  if (!failed.empty()) throw ScriptError("putting Contact failed on " + failed);
}

void HostSession::SetVisible(const std::string& tag, const std::string& flag) {
  HostedZone& zone = Zone(tag);
  bool visible = SwitchArgument(flag, "the visibility");
  // A zone joins the set before PlaceZone makes its frame, so it can be found here without one.
  if (!zone.frame) throw ScriptError("the zone " + tag + " has no window");
  ShowWindow(zone.frame, visible ? SW_SHOW : SW_HIDE);
}

void HostSession::Execute(const std::string& tag, const std::string& command) {
  HostedZone& zone = Zone(tag);
  // The name and a reference of our own are taken before the call, because the command runs the
  // control's code and the zone's record may not outlast it. After the call only these copies are
  // used.
  std::string name = zone.tag;
  ComPtr<IDispatch> control = zone.control;
  HRESULT hr = S_OK;
  BOOL answer = ExecuteZoneCommand(control.Get(), zone.executeCmdId, command, &hr);
  // Printed before the failure is thrown, so the script's output has an answer line in either
  // case.
  script_.Print("exec " + name + ": " + (answer ? "TRUE" : "FALSE"));
  if (FAILED(hr)) throw ScriptError("ExecuteCmd of " + name + " failed: " + HresultText(hr));
}

void HostSession::PrintProperty(const std::string& tag, const std::string& name) {
  HostedZone& zone = Zone(tag);
  DISPID id = DISPID_UNKNOWN;
  // The name comes from the script, so it is looked up on each call instead of using the ids
  // AttachZone stored.
  if (FAILED(LookUp(zone.control.Get(), name.c_str(), &id)))
    throw ScriptError(zone.progId + " has no property " + name);
  DispatchDriver driver(zone.control.Get());
  Variant value;
  HRESULT hr = driver.GetProperty(id, &value);
  if (FAILED(hr))
    throw ScriptError("reading " + name + " of " + tag + " failed: " + HresultText(hr));
  script_.Print(name + " = " + PropertyText(value));
}

void HostSession::ShowAboutBox(const std::string& tag) {
  HostedZone& zone = Zone(tag);
  // Holds the control for the length of the call, even if its zone is removed meanwhile.
  ComPtr<IDispatch> control = zone.control;
  DISPID id = DISPID_UNKNOWN;
  // A control that does not know the name is called through the standard dispatch id. The failed
  // lookup left DISPID_UNKNOWN in id, so it must be set here.
  if (FAILED(LookUp(control.Get(), "AboutBox", &id))) id = DISPID_ABOUTBOX;
  HRESULT hr = DispatchDriver(control.Get()).CallMethod(id, {});
  if (FAILED(hr)) throw ScriptError("AboutBox of " + tag + " failed: " + HresultText(hr));
}

void HostSession::Wait(const std::string& ms) {
  // The upper bound is one day, 86,400,000 ms, which fits a DWORD, so the cast loses nothing.
  AdvanceClock(DWORD(NumberArgument(ms, 0, 24L * 3600 * 1000, "the time to wait")));
}

void HostSession::PrintList(const std::string& tag) {
  HostedZone& zone = Zone(tag);
  std::vector<std::string> rows;
  std::string error;
  // The rows are read in full before the first is printed, so a failed read prints no rows.
  // PrintView and PrintTotals work the same way.
  if (!ReadListRows(ControlWindow(zone.control.Get()), &rows, &error))
    throw ScriptError(tag + ": " + error);
  for (const std::string& row : rows) script_.Print("row: " + row);
}

void HostSession::PrintView(const std::string& tag) {
  HostedZone& zone = Zone(tag);
  ListView view;
  std::string error;
  if (!ReadListView(ControlWindow(zone.control.Get()), &view, &error))
    throw ScriptError(tag + ": " + error);
  for (const std::string& line : LayOutListView(view)) script_.Print(line);
}

void HostSession::PrintTotals(const std::string& tag) {
  HostedZone& zone = Zone(tag);
  std::vector<std::string> lines;
  std::string error;
  if (!ReadTotalsLines(ControlWindow(zone.control.Get()), &lines, &error))
    throw ScriptError(tag + ": " + error);
  for (const std::string& line : lines) script_.Print("totals: " + line);
}

}  // namespace hostapp
