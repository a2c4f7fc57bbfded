/*
 * Shows one activity's description, date and contact as three static text lines on a property
 * page. SetObjects keeps the document, and Activate creates the page's window and reads the texts
 * from that document at that moment. SetObjects therefore has to come before Activate, since a
 * later change of document does not redraw the lines. Deactivate destroys the window, and the
 * lines go with it as its children.
 */
#include "hostapp/objects/activity_page.h"

#include "hostapp/objects/host_objects.h"
#include "platform/tlx/current_time.h"
#include "platform/win/message_loop.h"
#include "platform/win/window.h"

namespace hostapp {

namespace {

constexpr UINT kDescription = 1001;
constexpr UINT kDate = 1002;
constexpr UINT kContact = 1003;

class ActivityPage : public ComObject<IPropertyPage> {
 public:
  ActivityPage() = default;
  // Covers a page that is released while still active. After an explicit Deactivate the handle is
  // null and this does nothing.
  ~ActivityPage() override { Deactivate(); }

  HRESULT SetPageSite(IPropertyPageSite*) override { return S_OK; }
  HRESULT Activate(HWND parent, const RECT* rect, BOOL) override {
    if (!rect) return E_POINTER;
    window_ = CreateWindowEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, rect->left, rect->top,
                             rect->right - rect->left, rect->bottom - rect->top, parent, 0);
    if (!window_) return E_FAIL;
    Line(kDescription, "活动: " + Text(&IContactDocument::GetDescription), 0);
    DATE date = 0;
    std::string day;
    // Without a document or a date the day stays empty, and the line shows its label alone.
    if (document_ && SUCCEEDED(document_->GetDate(&date)))
      day = CQOleDateTime(date).GetDateOnlyString();
    Line(kDate, "日期: " + day, 1);
    Line(kContact, "联系人: " + Text(&IContactDocument::GetContactName), 2);
    return S_OK;
  }
  HRESULT Deactivate() override {
    // Destroying a parent window destroys its children too, so the handle may already be dead
    // here.
    if (window_ && IsWindow(window_)) DestroyWindow(window_);
    window_ = nullptr;
    return S_OK;
  }
  HRESULT GetPageInfo(PROPPAGEINFO* info) override {
    if (!info) return E_POINTER;
    info->title = "活动";
    info->size = SIZE{300, 120};
    return S_OK;
  }
  HRESULT SetObjects(ULONG count, IUnknown** objects) override {
    // The old document goes first, so any count other than one leaves the page without a document.
    document_.Reset();
    if (count == 1 && objects) document_ = QueryAs<IContactDocument>(objects[0]);
    return S_OK;
  }
  HRESULT Show(UINT cmd) override {
    ShowWindow(window_, int(cmd));
    return S_OK;
  }
  HRESULT Move(const RECT* rect) override {
    if (!rect) return E_POINTER;
    MoveWindow(window_, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top,
               TRUE);
    return S_OK;
  }
  HRESULT IsPageDirty() override { return S_FALSE; }
  // Nothing on the page can be wrong: it lets every validation pass.
  HRESULT TranslateAccelerator(MSG* msg) override {
    // Registering the same name gives the same message number throughout the session, so asking
    // once is enough.
    static const UINT validation = RegisterWindowMessage("OV Validation");
    return msg && msg->message == validation ? S_OK : S_FALSE;
  }
  HRESULT Apply() override { return S_OK; }

 private:
  std::string Text(HRESULT (IContactDocument::*getter)(BSTR*)) const {
    Bstr text;
    if (!document_ || FAILED((document_.Get()->*getter)(text.Put()))) return {};
    return text.Str();
  }
  void Line(UINT id, const std::string& text, int row) {
    // Rows are 16 pixels apart starting at 8, so row 2 sits at 8 + 2 * 16 = 40.
    CreateWindowEx(0, "STATIC", text.c_str(), WS_CHILD | WS_VISIBLE, 8, 8 + row * 16, 280, 14,
                   window_, id);
  }

  ComPtr<IContactDocument> document_;
  HWND window_ = nullptr;
};

}  // namespace

ComPtr<IPropertyPage> CreateActivityPage() {
  return ComPtr<IPropertyPage>::Adopt(new ActivityPage());
}

}  // namespace hostapp
