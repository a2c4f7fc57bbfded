/*
 * Runs one property page on behalf of the frame that hosts it. The frame hands in a site and
 * objects, Activate builds the window that Show and Move need, and Apply saves through the
 * dialog's data exchange if the modified flag is set. That flag also decides when the site hears
 * that the page is dirty. Calls that use the module's resources or run the page's filter or
 * exchange first switch to the page's module.
 */
#include "platform/mfc/property_page.h"

#include "platform/mfc/exceptions.h"
#include "platform/mfc/module_state.h"
#include "platform/win/message_loop.h"

namespace {

// The size of a page without a template, in dialog units.
constexpr int kEmptyPageWidth = 250;
constexpr int kEmptyPageHeight = 62;

constexpr DWORD kPopupStyles = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;

// Dialog units to pixels, rounded to the nearest.
SIZE PageSize(const DialogTemplate& t) {
  // A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
  // height, so the width is doubled to share the divisor 8; adding 4 rounds. With a base width of
  // 6, 251 units give (3012 + 4) / 8 = 377 pixels for an exact 376.5.
  return SIZE{(t.cx * kDialogBaseUnitX * 2 + 4) / 8, (t.cy * kDialogBaseUnitY + 4) / 8};
}

// The template as a child page: no frame of its own, hidden until shown.
DialogTemplate ChildPage(const DialogTemplate* source, UINT id) {
  DialogTemplate page;
  if (source) {
    page = *source;
  } else {
    page.id = id;
    page.cx = kEmptyPageWidth;
    page.cy = kEmptyPageHeight;
  }
  // The popup style must go because a window cannot be both popup and child. DS_CONTROL lets
  // keyboard navigation move between the page and the dialog around it.
  page.style = (page.style & ~kPopupStyles) | WS_CHILD | DS_CONTROL;
  return page;
}

}  // namespace

COlePropertyPage::COlePropertyPage(HINSTANCE module, UINT templateId, UINT captionId)
    : CDialog(templateId), module_(module), captionId_(captionId) {
  SetMessageModule(module_);
}

COlePropertyPage::~COlePropertyPage() = default;

void* COlePropertyPage::GetInterface(REFIID riid) {
  // The cast matters because the result is a void pointer: a plain this would point at the start
  // of the object, not at its IPropertyPage part.
  if (riid == IUnknown::iid || riid == IPropertyPage::iid) return static_cast<IPropertyPage*>(this);
  return nullptr;
}

HRESULT COlePropertyPage::SetPageSite(IPropertyPageSite* site) {
  // A null site drops the current one, after which SetModifiedFlag notifies nobody.
  site_ = ComPtr<IPropertyPageSite>(site);
  return S_OK;
}

HRESULT COlePropertyPage::Activate(HWND parent, const RECT* rect, BOOL) {
  ModuleStateScope scope(module_);
  if (!rect) return E_POINTER;
  if (HasWindow()) return E_UNEXPECTED;
  if (!parent || !IsWindow(parent)) return E_INVALIDARG;
  const DialogTemplate page = ChildPage(FindDialogTemplate(module_, TemplateId()), TemplateId());
  if (!CreateIndirect(page, parent)) return E_FAIL;
  MoveWindow(*rect, FALSE);
  return S_OK;
}

HRESULT COlePropertyPage::Deactivate() {
  ModuleStateScope scope(module_);
  if (HasWindow()) DestroyWindow();
  return S_OK;
}

HRESULT COlePropertyPage::GetPageInfo(PROPPAGEINFO* info) {
  ModuleStateScope scope(module_);
  if (!info) return E_POINTER;
  info->title = LoadResourceString(module_, captionId_);
  // The size comes from the same ChildPage result that Activate uses, so it is available before
  // any window exists and covers the empty page too.
  info->size = PageSize(ChildPage(FindDialogTemplate(module_, TemplateId()), TemplateId()));
  info->docString.clear();
  info->helpFile.clear();
  return S_OK;
}

HRESULT COlePropertyPage::SetObjects(ULONG count, IUnknown** objects) {
  if (count > 0 && !objects) return E_POINTER;
  // Objects are gathered in a local list first, so one without IDispatch fails the call and leaves
  // the previous objects in place.
  std::vector<ComPtr<IDispatch>> taken;
  for (ULONG i = 0; i < count; ++i) {
    ComPtr<IDispatch> object = QueryAs<IDispatch>(objects[i]);
    if (!object) return E_NOINTERFACE;
    taken.push_back(std::move(object));
  }
  objects_ = std::move(taken);
  // The raw pointers are kept alive only by objects_, so both lists must change together. An array
  // obtained from GetObjectArray is good only until the next SetObjects.
  objectArray_.clear();
  for (const ComPtr<IDispatch>& object : objects_) objectArray_.push_back(object.Get());
  return S_OK;
}

IDispatch** COlePropertyPage::GetObjectArray(ULONG* count) {
  if (count) *count = ULONG(objectArray_.size());
  return objectArray_.empty() ? nullptr : objectArray_.data();
}

HRESULT COlePropertyPage::TranslateAccelerator(MSG* msg) {
  if (!msg) return E_POINTER;
  ModuleStateScope scope(module_);
  try {
    return PreTranslateMessage(msg) ? S_OK : S_FALSE;
  } catch (const CException& e) {
    // A framework error inside the filter ends its handling of the message.
    ReportException(e, GetSafeHwnd());
    return e.Code();
  }
}

BOOL COlePropertyPage::PreTranslateMessage(MSG*) { return FALSE; }

// Climbs from the message's window, often a control inside the page, to the nearest enclosing
// page, which alone decides. Any answer but S_OK, including an error code, counts as not eaten.
BOOL FilterPageMessage(MSG* msg) {
  if (!msg) return FALSE;
  for (HWND w = msg->hwnd; w && IsWindow(w); w = GetParent(w)) {
    if (auto* page = dynamic_cast<COlePropertyPage*>(CWnd::FromHandle(w)))
      return page->TranslateAccelerator(msg) == S_OK ? TRUE : FALSE;
  }
  return FALSE;
}

HRESULT COlePropertyPage::Show(UINT cmdShow) {
  if (!HasWindow()) return E_UNEXPECTED;
  ShowWindow(int(cmdShow));
  return S_OK;
}

HRESULT COlePropertyPage::Move(const RECT* rect) {
  if (!rect) return E_POINTER;
  if (!HasWindow()) return E_UNEXPECTED;
  MoveWindow(*rect, TRUE);
  return S_OK;
}

HRESULT COlePropertyPage::IsPageDirty() { return modified_ ? S_OK : S_FALSE; }

HRESULT COlePropertyPage::Apply() {
  ModuleStateScope scope(module_);
  if (!modified_) return S_OK;
  if (!UpdateData(TRUE)) return E_FAIL;
  // Cleared only after the exchange succeeds, so a failed Apply leaves the page dirty and can be
  // repeated.
  SetModifiedFlag(FALSE);
  return S_OK;
}

void COlePropertyPage::SetModifiedFlag(BOOL modified) {
  const bool now = modified != FALSE;
  const bool changed = now != modified_;
  modified_ = now;
  // Only the step from clean to dirty is reported, not further edits or clearing. The flag is
  // already stored, so a site that calls IsPageDirty from here gets S_OK.
  if (changed && now && site_) site_->OnStatusChange(PROPPAGESTATUS_DIRTY);
}

CDataExchange COlePropertyPage::MakeDataExchange(BOOL saveAndValidate) {
  // Without the page pointer, the DDP functions would find no objects to read or write.
  return CDataExchange(GetSafeHwnd(), saveAndValidate, this);
}

void COlePropertyPage::OnOK() {}

void COlePropertyPage::OnCancel() {}

void COlePropertyPage::SetPendingProperty(const std::string& name, const Variant& value) {
  // A repeated name replaces the value but keeps its place: setting A, B, then A again still puts
  // A first.
  for (auto& entry : pending_) {
    if (entry.first == name) {
      entry.second = value;
      return;
    }
  }
  pending_.emplace_back(name, value);
}

// Each value goes to all objects before the next value is tried, and a refusal does not stop the
// rest. The list is emptied either way, so refused values are not retried.
BOOL COlePropertyPage::CommitPendingProperties() {
  bool ok = true;
  for (const auto& [name, value] : pending_) {
    for (const ComPtr<IDispatch>& object : objects_) {
      DispatchDriver driver(object.Get());
      DISPID id = DISPID_UNKNOWN;
      if (FAILED(driver.GetIdOfName(name.c_str(), &id)) || FAILED(driver.PutProperty(id, value)))
        ok = false;
    }
  }
  pending_.clear();
  return ok ? TRUE : FALSE;
}
