// The time of day the host and the modules it loads see: the system's, or
// one a script pins so that the stamps written meanwhile come out the same
// on every run.
#pragma once
#include <string>
#include <vector>

#include "hostapp/host_context.h"

namespace hostapp {

class HostClock {
 public:
  explicit HostClock(HostContext& ctx) : ctx_(ctx) {}
  ~HostClock() { Release(); }
  HostClock(const HostClock&) = delete;
  HostClock& operator=(const HostClock&) = delete;

  // From now on the host's objects (HostContext::now) and the platform's
  // current time (TLX_GetCurrentTime) both give `now`.
  void Pin(DATE now);
  // Back to the system's time.
  void Release();
  bool Pinned() const { return pinned_; }

 private:
  HostContext& ctx_;
  bool pinned_ = false;
};

// The DATE of "YYYY/M/D" with an optional "H:MM" or "H:MM:SS" as a second
// word; throws ScriptError for a text that names no such moment.
DATE ClockArgument(const std::vector<std::string>& words);

}  // namespace hostapp
