#include "hostapp/app/load_watch.h"

#include <algorithm>

#include "hostapp/app/modal_frames.h"
#include "hostapp/app/zone_set.h"
#include "platform/win/dialog.h"
#include "platform/win/message_loop.h"

namespace hostapp {

namespace {

struct KeyName {
  const char* name;
  UINT key;
};

constexpr KeyName kKeyNames[] = {
    {"esc", VK_ESCAPE}, {"enter", VK_RETURN}, {"tab", VK_TAB},   {"space", VK_SPACE},
    {"up", VK_UP},      {"down", VK_DOWN},    {"left", VK_LEFT}, {"right", VK_RIGHT},
    {"home", VK_HOME},  {"end", VK_END},      {"back", VK_BACK}, {"delete", VK_DELETE},
    {"insert", VK_INSERT}, {"f5", VK_F5},
};

// Visible dialogs below `root`, depth first.
void CollectDialogs(HWND root, std::vector<HWND>* dialogs) {
  for (HWND child : GetChildWindows(root)) {
    if (!IsWindowVisible(child)) continue;
    // A dialog that is a child window (a bar of controls) is part of its
    // zone, not a dialog of its own.
    const bool childWindow = (DWORD(GetWindowLong(child, GWL_STYLE)) & WS_CHILD) != 0;
    if (GetClassName(child) == kDialogClassName && !childWindow) dialogs->push_back(child);
    CollectDialogs(child, dialogs);
  }
}

// The texts of the dialog's static controls, as one line.
std::string StaticTexts(HWND dialog) {
  std::string text;
  for (HWND child : GetChildWindows(dialog)) {
    if (GetClassName(child) != "STATIC") continue;
    const std::string own = GetWindowText(child);
    if (own.empty()) continue;
    if (!text.empty()) text += " ";
    text += ShowLineBreaks(own);
  }
  return text;
}

}  // namespace

bool VirtualKeyByName(const std::string& name, UINT* virtualKey, bool* alt) {
  // "alt+KEY": the key held with Alt, where the caller takes it.
  constexpr char kAlt[] = "alt+";
  if (alt) *alt = false;
  if (alt && name.size() > 4 && name.compare(0, 4, kAlt) == 0) {
    *alt = true;
    return VirtualKeyByName(name.substr(4), virtualKey, nullptr);
  }
  // A letter is its capital's key.
  if (name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= 'A' && name[0] <= 'Z'))) {
    *virtualKey = UINT(name[0] & ~0x20);
    return true;
  }
  for (const KeyName& k : kKeyNames) {
    if (name == k.name) {
      *virtualKey = k.key;
      return true;
    }
  }
  return false;
}

std::string KeyNames() {
  std::string names;
  for (const KeyName& k : kKeyNames) names += (names.empty() ? "" : ", ") + std::string(k.name);
  return names + ", a to z";
}

LoadWatch::LoadWatch(const ZoneSet& zones, std::function<void(const std::string&)> trace)
    : zones_(zones), trace_(std::move(trace)) {}

LoadWatch::~LoadWatch() { Remove(); }

void LoadWatch::Install() {
  SetPeekMessageHook([this] {
    if (!hostPeeking_) OnLoadingPeek();
  });
  installed_ = true;
}

void LoadWatch::Remove() {
  if (!installed_) return;
  SetPeekMessageHook({});
  installed_ = false;
}

void LoadWatch::QueueKey(HWND window, UINT virtualKey) {
  keys_.push_back(PendingKey{window, virtualKey});
}

void LoadWatch::PumpPostedMessages() {
  MSG msg{};
  for (;;) {
    hostPeeking_ = true;
    const BOOL got = PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE);
    hostPeeking_ = false;
    if (!got) break;
    if (!PreTranslateModalMessage(&msg)) DispatchMessage(&msg);
  }
}

void LoadWatch::OnLoadingPeek() {
  if (rowCostMs_ > 0) ElapseClock(rowCostMs_);
  // One key per row, as a user types ahead while the rows are read; a key
  // whose window is gone is lost.
  while (!keys_.empty()) {
    const PendingKey key = keys_.front();
    keys_.pop_front();
    if (!IsWindow(key.window)) continue;
    PostKeyDown(key.window, key.virtualKey);
    break;
  }
  ReportClosedDialogs();
  ReportNewDialogs();
}

void LoadWatch::ReportNewDialogs() {
  std::vector<HWND> dialogs;
  for (HostedZone* zone : zones_.All())
    if (zone->frame && IsWindow(zone->frame)) CollectDialogs(zone->frame, &dialogs);
  for (HWND dialog : dialogs) {
    const bool known = std::any_of(shown_.begin(), shown_.end(),
                                   [dialog](const ShownDialog& d) { return d.window == dialog; });
    if (known) continue;
    const std::string caption = GetWindowText(dialog);
    shown_.push_back(ShownDialog{dialog, caption});
    const std::string text = StaticTexts(dialog);
    trace_("dialog shown: " + caption + (text.empty() ? "" : ": " + text));
  }
}

void LoadWatch::ReportClosedDialogs() {
  // Taken out before they are told: telling may come back here.
  std::vector<ShownDialog> closed;
  std::erase_if(shown_, [&closed](const ShownDialog& d) {
    if (IsWindow(d.window) && IsWindowVisible(d.window)) return false;
    closed.push_back(d);
    return true;
  });
  for (const ShownDialog& d : closed) trace_("dialog closed: " + d.caption);
}

}  // namespace hostapp
