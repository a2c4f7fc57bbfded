// Windows a zone opens with a further zone in them (a zone's own records):
// each is placed as a zone of its own, under the tag "windowN", so that the
// script reads and drives it as any other zone.
#include "hostapp/app/host_session.h"

namespace hostapp {

bool HostSession::ShowZoneWindow(const ZoneWindowSpec& spec, std::string* name,
                                 std::string* why) {
  if (!ctx_.db) {
    *why = "no database is open";
    return false;
  }
  const std::string tag = "window" + std::to_string(++zoneWindowCount_);
  try {
    PlaceZone(tag, spec);
  } catch (const ScriptError& e) {
    *why = e.what();
    return false;
  }
  *name = tag;
  return true;
}

bool HostSession::ReactivateZoneWindow(const std::string& name) {
  HostedZone* zone = zones_.FindByTag(name);
  if (!zone || !zone->frame || !IsWindow(zone->frame)) return false;
  ShowWindow(zone->frame, SW_SHOW);
  SetActiveWindow(zone->frame);
  return true;
}

}  // namespace hostapp
