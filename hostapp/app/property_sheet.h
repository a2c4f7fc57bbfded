// A document's property sheet as the host shows it: a top-level window with
// the document's pages, each a COM property page created by class id, given
// a page site and the one document object, and activated in the sheet. The
// sheet is the active window while it is open, so that the pages' "OV
// Command" reaches it: command 4 is relayed at once as "OV Pass Address" to
// the other pages of the sheet, the others are traced. Before the pages are
// applied each gets "OV Validation"; a page that answers 0 keeps the sheet
// from applying. The host's messages reach a page through its message
// filter (IPropertyPage::TranslateAccelerator) and, when the filter does not
// eat them, its window.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "hostapp/host_context.h"
#include "platform/com/ole.h"

namespace hostapp {

class PropertySheet {
 public:
  // `document` is the object every page is given; `trace` receives the
  // sheet's trace lines (unset: none).
  PropertySheet(std::string caption, ComPtr<IUnknown> document, TraceFn trace);
  ~PropertySheet();
  PropertySheet(const PropertySheet&) = delete;
  PropertySheet& operator=(const PropertySheet&) = delete;

  // Run after every page applied; its failure keeps the sheet open. Unset:
  // nothing to save.
  void SetSaveHandler(std::function<HRESULT()> save) { save_ = std::move(save); }
  // A plain property frame (over an object that is no document) sends its
  // pages none of the host's "OV" messages.
  void SetHostPageMessages(bool on) { hostPageMessages_ = on; }

  // Creates the page of that class before the sheet opens; false, with
  // `error` set, when it cannot be created or is no property page.
  bool AddPage(REFCLSID clsid, std::string* error);

  // Opens the window, hands each page its site and the document, activates
  // every page in it and shows the first. False, with `error` set, when a
  // page cannot be activated (the sheet is closed again).
  bool Open(std::string* error);
  bool IsOpen() const { return window_ != nullptr; }
  // Deactivates and releases the pages and destroys the window; the window
  // that was active before becomes active again. `confirmed`: closed by OK.
  void Close(bool confirmed);
  bool Confirmed() const { return confirmed_; }
  // The window was asked to close (its close box): as Cancel.
  bool CloseRequested() const { return closeRequested_; }

  const std::string& Caption() const { return caption_; }
  HWND Window() const { return window_; }
  // The object every page is given.
  IUnknown* Document() const { return document_.Get(); }
  size_t PageCount() const { return pages_.size(); }
  // The page shown, from 0.
  size_t ShownPage() const { return shown_; }
  // The page's caption as its tab shows it (without the "&" of its
  // mnemonic).
  const std::string& PageTitle(size_t index) const { return pages_[index].title; }
  // The page's own window; null before the sheet opens.
  HWND PageWindow(size_t index) const { return pages_[index].window; }

  // Hides the page shown, shows this one and sends it "OV Page Info"; a
  // page shown in place of another first gets "OV Flush Dialog Data".
  void ShowPage(size_t index);

  // "OV Validation" to each page in order, then (when all answered 1) Apply
  // on each page, then the save handler.
  struct ApplyResult {
    enum Outcome { kApplied, kNotValid, kNotApplied, kNotSaved } outcome = kApplied;
    size_t page = 0;    // the page that refused or failed
    HRESULT hr = S_OK;  // its failure
  };
  ApplyResult Apply();

  // Delivers a message to the page: to its filter, then (when not eaten) to
  // its window. The answer: 1 when the filter ate it, else the window's.
  LRESULT SendToPage(size_t index, UINT message, WPARAM wParam, LPARAM lParam);
  // Delivers the posted messages, offering those for a page's windows to the
  // page's filter first, as the sheet's message loop does while it is open.
  void PumpMessages();

 private:
  struct Page {
    ComPtr<IPropertyPage> page;
    ComPtr<IPropertyPageSite> site;
    std::string title;
    SIZE size{0, 0};
    HWND window = nullptr;
  };
  // While the host calls into a page, what that page sends is from it.
  class CallScope;

  LRESULT OnSheetMessage(HWND w, UINT message, WPARAM wParam, LPARAM lParam);
  // "OV Command" 4: the lParam as "OV Pass Address" to every page but the
  // sender.
  void RelayPageDataAddress(LPARAM address);
  // The page whose call is running, else the page shown.
  size_t Sender() const;
  int PageOfWindow(HWND w) const;
  void Trace(const std::string& line) const {
    if (trace_) trace_(line);
  }

  std::string caption_;
  ComPtr<IUnknown> document_;
  TraceFn trace_;
  std::function<HRESULT()> save_;
  std::vector<Page> pages_;
  HWND window_ = nullptr;
  HWND previousActive_ = nullptr;
  size_t shown_ = 0;
  std::vector<size_t> calling_;
  bool hostPageMessages_ = true;
  bool confirmed_ = false;
  bool closeRequested_ = false;
};

}  // namespace hostapp
