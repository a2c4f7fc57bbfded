// The zone controls the host has placed, each under its relay tag, and the
// relay of commands between them.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/com/dispatch.h"
#include "platform/win/window.h"

namespace hostapp {

struct HostedZone {
  std::string tag;     // the relay tag the script gave it
  std::string progId;  // what it was created from
  ComPtr<IDispatch> control;
  // Members of the zone-control interface, looked up by name.
  DISPID workSpaceId = DISPID_UNKNOWN;
  DISPID contactSetId = DISPID_UNKNOWN;
  DISPID contactId = DISPID_UNKNOWN;
  DISPID initStringId = DISPID_UNKNOWN;
  DISPID executeCmdId = DISPID_UNKNOWN;
  HWND frame = nullptr;  // the host's window around the control
};

// Runs a zone command string through the control's ExecuteCmd (the string
// passed by reference, as the interface declares it). FALSE when the
// control answers FALSE or the call fails (`hr` tells).
BOOL ExecuteZoneCommand(IDispatch* control, DISPID executeCmdId, const std::string& command,
                        HRESULT* hr = nullptr);

class ZoneSet {
 public:
  ZoneSet() = default;
  ZoneSet(const ZoneSet&) = delete;
  ZoneSet& operator=(const ZoneSet&) = delete;

  // Takes a zone; its tag must not be in use (see FindByTag).
  HostedZone& Add(std::unique_ptr<HostedZone> zone);
  // Takes the zone with that tag out of the set, or null.
  std::unique_ptr<HostedZone> Remove(const std::string& tag);
  // The zone whose tag is `tag` (without regard to case), or null.
  HostedZone* FindByTag(const std::string& tag) const;
  // The zone that a relayed tag names: the first (in creation order) whose
  // tag or ProgID equals it without regard to case; null when none does.
  HostedZone* FindForRelay(const std::string& tag) const;
  // Every zone in creation order.
  std::vector<HostedZone*> All() const;
  bool Empty() const { return zones_.empty(); }

  // Passes `command` to the zone that `tag` names (FindForRelay). FALSE
  // when no zone is named, or when relays nest too deep (zones that keep
  // relaying to each other).
  BOOL Relay(const std::string& tag, const std::string& command);

 private:
  std::vector<std::unique_ptr<HostedZone>> zones_;
  int relayDepth_ = 0;
};

bool SameTextIgnoringCase(const std::string& a, const std::string& b);

}  // namespace hostapp
