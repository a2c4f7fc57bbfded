#include "hostapp/app/zone_set.h"

namespace hostapp {

namespace {
// Zones may answer a relayed command with one of their own (the funnel asks
// the list zone for its states, which it sends back); beyond this depth the
// relays are taken to loop and are dropped rather than exhaust the stack.
constexpr int kMaxRelayDepth = 16;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }
}  // namespace

bool SameTextIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

BOOL ExecuteZoneCommand(IDispatch* control, DISPID executeCmdId, const std::string& command,
                        HRESULT* hrOut) {
  if (!control) {
    if (hrOut) *hrOut = E_POINTER;
    return FALSE;
  }
  DispatchDriver driver(control);
  // The control may reallocate the string it gets by reference.
  BSTR text = SysAllocStdString(command);
  Variant result;
  HRESULT hr = driver.CallMethod(executeCmdId, {Variant::ByRef(&text)}, &result);
  SysFreeString(text);
  if (hrOut) *hrOut = hr;
  if (FAILED(hr)) return FALSE;
  bool answer = false;
  if (!result.ToBool(&answer)) return FALSE;
  return answer ? TRUE : FALSE;
}

HostedZone& ZoneSet::Add(std::unique_ptr<HostedZone> zone) {
  zones_.push_back(std::move(zone));
  return *zones_.back();
}

std::unique_ptr<HostedZone> ZoneSet::Remove(const std::string& tag) {
  for (auto it = zones_.begin(); it != zones_.end(); ++it) {
    if (SameTextIgnoringCase((*it)->tag, tag)) {
      std::unique_ptr<HostedZone> zone = std::move(*it);
      zones_.erase(it);
      return zone;
    }
  }
  return nullptr;
}

HostedZone* ZoneSet::FindByTag(const std::string& tag) const {
  for (const auto& z : zones_)
    if (SameTextIgnoringCase(z->tag, tag)) return z.get();
  return nullptr;
}

HostedZone* ZoneSet::FindForRelay(const std::string& tag) const {
  for (const auto& z : zones_)
    if (SameTextIgnoringCase(z->tag, tag) || SameTextIgnoringCase(z->progId, tag)) return z.get();
  return nullptr;
}

std::vector<HostedZone*> ZoneSet::All() const {
  std::vector<HostedZone*> all;
  for (const auto& z : zones_) all.push_back(z.get());
  return all;
}

BOOL ZoneSet::Relay(const std::string& tag, const std::string& command) {
  HostedZone* zone = FindForRelay(tag);
  if (!zone || relayDepth_ >= kMaxRelayDepth) return FALSE;
  // The zone may be closed while its command runs: keep what the call needs.
  ComPtr<IDispatch> control = zone->control;
  DISPID id = zone->executeCmdId;
  ++relayDepth_;
  BOOL answer = ExecuteZoneCommand(control.Get(), id, command);
  --relayDepth_;
  return answer;
}

}  // namespace hostapp
