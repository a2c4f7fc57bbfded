// What the host does while a zone reads its rows. A loading peeks at the
// keyboard once per row without fetching any other message, so at each such
// peek the host lets the clock run on by the cost of a row, types the next
// key the script queued (as a user typing ahead), and reports a modeless
// dialog a zone has opened meanwhile (the progress of a long loading).
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/win/window.h"

namespace hostapp {

class ZoneSet;

class LoadWatch {
 public:
  // `trace` receives the dialog lines; `zones` are searched for dialogs.
  LoadWatch(const ZoneSet& zones, std::function<void(const std::string&)> trace);
  ~LoadWatch();
  LoadWatch(const LoadWatch&) = delete;
  LoadWatch& operator=(const LoadWatch&) = delete;

  // Installs (or removes) the peek hook of the message queue.
  void Install();
  void Remove();

  // The clock time each peek of a loading costs; 0: none.
  void SetRowCost(DWORD ms) { rowCostMs_ = ms; }
  DWORD RowCost() const { return rowCostMs_; }
  // Keys wait here, not in the thread's queue (where the host's own message
  // pump would deliver them), until a loading peeks: then one is posted to
  // its window per peek.
  void QueueKey(HWND window, UINT virtualKey);
  size_t QueuedKeys() const { return keys_.size(); }
  void DropQueuedKeys() { keys_.clear(); }

  // Dispatches every posted message, as PumpPostedMessages does; its own
  // peeks are the host's, not a loading's, and cost nothing.
  void PumpPostedMessages();
  // Reports the dialogs shown earlier that are gone now (the host asks
  // before each line it traces, so that a closing is told in its place).
  void ReportClosedDialogs();

 private:
  struct PendingKey {
    HWND window;
    UINT virtualKey;
  };
  struct ShownDialog {
    HWND window;
    std::string caption;
  };

  void OnLoadingPeek();
  void ReportNewDialogs();

  const ZoneSet& zones_;
  std::function<void(const std::string&)> trace_;
  bool installed_ = false;
  bool hostPeeking_ = false;
  DWORD rowCostMs_ = 0;
  std::deque<PendingKey> keys_;
  std::vector<ShownDialog> shown_;
};

// The virtual key a script names ("esc", "enter", "down"...); false when it
// names none. With `alt`, "alt+KEY" names KEY held with Alt and sets it.
// KeyNames lists the names for messages.
bool VirtualKeyByName(const std::string& name, UINT* virtualKey, bool* alt = nullptr);
std::string KeyNames();

}  // namespace hostapp
