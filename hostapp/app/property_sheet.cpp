/*
 * Hosts COM property pages in one top-level window and carries the host's registered messages
 * between them. AddPage collects the pages, Open activates them all at once, ShowPage switches
 * between them, and Apply runs validation, applying and saving in that order. Messages to a page
 * go through its filter before its window. While a page is being called its index lies on the
 * calling_ stack, which is how a command arriving at the sheet window is traced back to its
 * sender. Close releases the pages, so a sheet has to be filled again before it can reopen.
 */
#include "hostapp/app/property_sheet.h"

#include <algorithm>

#include "hostapp/app/script_arguments.h"
#include "platform/com/creation.h"
#include "platform/tlx/page_commands.h"
#include "platform/win/message_loop.h"

namespace hostapp {

namespace {

// Room around the pages: the tab row above, the buttons below.
constexpr int kMargin = 7;
constexpr int kTabRowHeight = 28;
constexpr int kButtonRowHeight = 40;

constexpr DWORD kSheetStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | WS_CLIPCHILDREN;

// The host's messages the sheet sends and the one it answers.
struct SheetMessages {
  // RegisterWindowMessage gives the same number for the same text, so a page that registers these
  // strings itself agrees with the sheet on the values. The texts must therefore match exactly.
  UINT command = RegisterWindowMessage("OV Command");
  UINT pageInfo = RegisterWindowMessage("OV Page Info");
  UINT validation = RegisterWindowMessage("OV Validation");
  UINT passAddress = RegisterWindowMessage("OV Pass Address");
  UINT flushDialogData = RegisterWindowMessage("OV Flush Dialog Data");
};

const SheetMessages& Messages() {
  static const SheetMessages messages;
  return messages;
}

// A tab's text: "&" marks the mnemonic, "&&" stands for one "&".
std::string TabText(const std::string& caption) {
  std::string text;
  for (size_t i = 0; i < caption.size(); ++i) {
    // Skipping one "&" and copying whatever follows handles both cases: "&Terms && Fees" becomes
    // "Terms & Fees". A lone "&" at the very end has nothing to mark and is kept.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    text += caption[i];
  }
  return text;
}

// Transcripts show an address only as being there, so that they stay the
// same from run to run.
std::string AddressText(LPARAM address) { return address ? "address" : "0"; }

// The frame's side of one page: the page tells it that it changed.
class PageSite : public ComObject<IPropertyPageSite> {
 public:
  HRESULT OnStatusChange(DWORD) override { return S_OK; }
};

}  // namespace

// Marks a page as the one being called for as long as the scope lives. Scopes nest: when a call
// into page 0 leads to a call into page 2, the stack reads 0, 2 and returns to 0 afterwards, on
// early returns too.
class PropertySheet::CallScope {
 public:
  CallScope(PropertySheet& sheet, size_t page) : sheet_(sheet) { sheet_.calling_.push_back(page); }
  ~CallScope() { sheet_.calling_.pop_back(); }
  CallScope(const CallScope&) = delete;
  CallScope& operator=(const CallScope&) = delete;

 private:
  PropertySheet& sheet_;
};

PropertySheet::PropertySheet(std::string caption, ComPtr<IUnknown> document, TraceFn trace)
    : caption_(std::move(caption)), document_(std::move(document)), trace_(std::move(trace)) {}

PropertySheet::~PropertySheet() {
  if (IsOpen()) Close(false);
}

bool PropertySheet::AddPage(REFCLSID clsid, std::string* error) {
  ComPtr<IPropertyPage> page;
  HRESULT hr =
      CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IPropertyPage::iid, page.PutVoid());
  if (FAILED(hr) || !page) {
    *error = "cannot create the page " + GuidToString(clsid) + ": " + HresultText(hr);
    return false;
  }
  Page entry;
  entry.page = std::move(page);
  PROPPAGEINFO info{};
  // Page info is optional here: without it the page is still added, with an empty title and a size
  // of 0 by 0.
  if (SUCCEEDED(entry.page->GetPageInfo(&info))) {
    entry.title = TabText(info.title);
    entry.size = info.size;
  }
  pages_.push_back(std::move(entry));
  return true;
}

bool PropertySheet::Open(std::string* error) {
  if (IsOpen()) return true;
  if (pages_.empty()) {
    *error = "the sheet has no pages";
    return false;
  }
  // The window fits the widest and the tallest page, which may be different ones. Pages of 200x100
  // and 180x150 give a room of 200x150, hence a window of 214 (200 + 2 * 7) by 218 (150 + 28 +
  // 40).
  SIZE room{0, 0};
  for (const Page& p : pages_) {
    room.cx = std::max(room.cx, p.size.cx);
    room.cy = std::max(room.cy, p.size.cy);
  }
  window_ = CreateWindowEx(
      0, "ContactHostPropertySheet", caption_.c_str(), kSheetStyle, 0, 0,
      int(room.cx) + 2 * kMargin, int(room.cy) + kTabRowHeight + kButtonRowHeight, nullptr, 0,
      [this](HWND w, UINT msg, WPARAM wp, LPARAM lp) { return OnSheetMessage(w, msg, wp, lp); });
  if (!window_) {
    *error = "cannot create the sheet's window";
    return false;
  }
  // The pages speak to the active window.
  previousActive_ = SetActiveWindow(window_);
  Trace("sheet: " + caption_);
  const RECT pageRect{kMargin, kTabRowHeight, kMargin + room.cx, kTabRowHeight + room.cy};
  IUnknown* objects[] = {document_.Get()};
  for (size_t i = 0; i < pages_.size(); ++i) {
    Page& p = pages_[i];
    // A page may send a command while it is being set up, when shown_ still names the first page;
    // the scope attributes it correctly.
    CallScope scope(*this, i);
    p.site = ComPtr<IPropertyPageSite>::Adopt(new PageSite());
    p.page->SetPageSite(p.site.Get());
    HRESULT hr = p.page->SetObjects(document_ ? 1 : 0, document_ ? objects : nullptr);
    // The page's window is the child it adds to the sheet.
    const std::vector<HWND> before = GetChildWindows(window_);
    if (SUCCEEDED(hr)) hr = p.page->Activate(window_, &pageRect, TRUE);
    for (HWND child : GetChildWindows(window_))
      if (std::find(before.begin(), before.end(), child) == before.end()) p.window = child;
    // A page that reports success but adds no child window counts as failed, since messages could
    // not be delivered to it and it could not be recognised as a message's target.
    if (FAILED(hr) || !p.window) {
      *error = "the page " + p.title + " could not be activated: " + HresultText(hr);
      // This also undoes the pages activated before this one and empties the list of pages.
      Close(false);
      return false;
    }
  }
  ShowPage(0);
  return true;
}

void PropertySheet::Close(bool confirmed) {
  confirmed_ = confirmed;
  for (size_t i = 0; i < pages_.size(); ++i) {
    Page& p = pages_[i];
    if (!p.page) continue;
    CallScope scope(*this, i);
    // Only a page whose window was found is deactivated, but every page gives up its objects and
    // site, so that it holds no reference back into the host after the sheet is gone.
    if (p.window) p.page->Deactivate();
    p.page->SetObjects(0, nullptr);
    p.page->SetPageSite(nullptr);
    p.window = nullptr;
  }
  pages_.clear();
  document_ = nullptr;
  if (window_) {
    // window_ is cleared first, so IsOpen already answers false to whatever runs while the window
    // is being destroyed.
    HWND window = std::exchange(window_, nullptr);
    DestroyWindow(window);
  }
  SetActiveWindow(previousActive_ && IsWindow(previousActive_) ? previousActive_ : nullptr);
  previousActive_ = nullptr;
}

void PropertySheet::ShowPage(size_t index) {
  if (!IsOpen() || index >= pages_.size()) return;
  // Open calls this with page 0 while shown_ is already 0, so the first showing hides nothing and
  // sends no flush message.
  const bool switching = shown_ != index;
  if (switching) {
    CallScope scope(*this, shown_);
    pages_[shown_].page->Show(SW_HIDE);
  }
  // Set before the messages below, because Sender falls back on shown_ when no page call is
  // running.
  shown_ = index;
  // A page the user returns to refreshes what the other pages may have
  // changed (the contract's payment totals).
  if (switching && hostPageMessages_) SendToPage(index, Messages().flushDialogData, 0, 0);
  {
    CallScope scope(*this, index);
    pages_[index].page->Show(SW_SHOW);
  }
  Trace("page: " + std::to_string(index + 1) + " " + pages_[index].title);
  if (hostPageMessages_) SendToPage(index, Messages().pageInfo, 0, 0);
}

PropertySheet::ApplyResult PropertySheet::Apply() {
  ApplyResult result;
  // All pages are validated before the first one applies, so a refusal on the last page leaves
  // every page unapplied. A page without a window answers 0 through SendToPage and so counts as
  // not valid.
  for (size_t i = 0; hostPageMessages_ && i < pages_.size(); ++i) {
    const bool valid = SendToPage(i, Messages().validation, 0, 0) != 0;
    Trace("validation: " + pages_[i].title + " -> " + (valid ? "1" : "0"));
    if (!valid) {
      result.outcome = ApplyResult::kNotValid;
      result.page = i;
      return result;
    }
  }
  for (size_t i = 0; i < pages_.size(); ++i) {
    CallScope scope(*this, i);
    HRESULT hr = pages_[i].page->Apply();
    // Stops at the first failure: the pages before this one have already applied, those after it
    // have not, and the save handler does not run.
    if (FAILED(hr)) {
      result.outcome = ApplyResult::kNotApplied;
      result.page = i;
      result.hr = hr;
      return result;
    }
  }
  if (save_) {
    HRESULT hr = save_();
    if (FAILED(hr)) {
      // No single page is to blame here, so result.page keeps its default of 0 and means nothing
      // for this outcome.
      result.outcome = ApplyResult::kNotSaved;
      result.hr = hr;
    }
  }
  return result;
}

LRESULT PropertySheet::SendToPage(size_t index, UINT message, WPARAM wParam, LPARAM lParam) {
  if (index >= pages_.size() || !pages_[index].window) return 0;
  CallScope scope(*this, index);
  MSG msg{pages_[index].window, message, wParam, lParam, GetTickCount()};
  // S_OK means that the filter consumed the message. It must not reach the window as well, or the
  // page would handle it twice.
  if (pages_[index].page->TranslateAccelerator(&msg) == S_OK) return 1;
  // The filter may have closed the sheet meanwhile.
  if (index >= pages_.size() || !IsWindow(msg.hwnd)) return 0;
  return SendMessage(msg.hwnd, message, wParam, lParam);
}

void PropertySheet::PumpMessages() {
  // Only a queue that holds something is looked at: an empty look would
  // count as a loading's peek at the keyboard.
  MSG msg;
  while (PostedMessageCount() > 0 && PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // Messages for the sheet itself or for foreign windows give -1 and go straight to dispatch,
    // without any page's filter.
    const int page = PageOfWindow(msg.hwnd);
    if (page >= 0) {
      CallScope scope(*this, size_t(page));
      if (pages_[size_t(page)].page->TranslateAccelerator(&msg) == S_OK) continue;
    }
    DispatchMessage(&msg);
  }
}

int PropertySheet::PageOfWindow(HWND w) const {
  // Focus usually lies on a control inside the page, so the walk climbs from the message's window
  // through its parents until it meets a page's window.
  for (; w && IsWindow(w); w = GetParent(w)) {
    for (size_t i = 0; i < pages_.size(); ++i)
      if (pages_[i].window == w) return int(i);
  }
  return -1;
}

size_t PropertySheet::Sender() const { return calling_.empty() ? shown_ : calling_.back(); }

LRESULT PropertySheet::OnSheetMessage(HWND w, UINT message, WPARAM wParam, LPARAM lParam) {
  // The close box cancels; the sheet's runner closes it once the call is done.
  if (message == WM_CLOSE) {
    closeRequested_ = true;
    return 0;
  }
  if (message != Messages().command) return DefWindowProc(w, message, wParam, lParam);
  // Handled inside the page's own SendMessage call, so the other pages receive the address before
  // the sender continues.
  if (wParam == kCommandPageDataAddress) {
    Trace("command: 4 " + AddressText(lParam));
    RelayPageDataAddress(lParam);
  } else {
    Trace("command: " + std::to_string(wParam));
  }
  return 0;
}

void PropertySheet::RelayPageDataAddress(LPARAM address) {
  // The sender is left out so that it does not get its own address back: with three pages and page
  // 1 calling, pages 0 and 2 receive it.
  const size_t sender = Sender();
  for (size_t i = 0; i < pages_.size(); ++i) {
    if (i == sender) continue;
    Trace("pass-address: " + pages_[i].title + " " + AddressText(address));
    SendToPage(i, Messages().passAddress, 0, address);
  }
}

}  // namespace hostapp
