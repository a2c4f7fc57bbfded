// The OLE control and property-page interfaces a host uses to place a
// control, give it a window, and list and show its property pages.
#pragma once
#include <string>
#include <vector>

#include "platform/com/dispatch.h"
#include "platform/win/window.h"

constexpr LONG OLEIVERB_PRIMARY = 0;
constexpr LONG OLEIVERB_SHOW = -1;
constexpr LONG OLEIVERB_INPLACEACTIVATE = -5;
constexpr LONG OLEIVERB_PROPERTIES = -7;

// OLEMISC bits.
constexpr DWORD OLEMISC_RECOMPOSEONRESIZE = 0x1;
constexpr DWORD OLEMISC_CANTLINKINSIDE = 0x10;
constexpr DWORD OLEMISC_INSIDEOUT = 0x80;
constexpr DWORD OLEMISC_ACTIVATEWHENVISIBLE = 0x100;
constexpr DWORD OLEMISC_SETCLIENTSITEFIRST = 0x20000;

struct IOleObject : IUnknown {
  static constexpr IID iid = MakeGuid("00000112-0000-0000-C000-000000000046");
  using Base = IUnknown;
  // OLEIVERB_INPLACEACTIVATE / OLEIVERB_SHOW create the control's window as a
  // child of `parent` at `pos`; OLEIVERB_PROPERTIES opens its property pages.
  virtual HRESULT DoVerb(LONG verb, HWND parent, const RECT* pos) = 0;
  // Destroys the control's window.
  virtual HRESULT Close(DWORD saveOption) = 0;
  virtual HRESULT GetMiscStatus(DWORD aspect, DWORD* status) = 0;

 protected:
  ~IOleObject() = default;
};

struct IOleInPlaceObject : IUnknown {
  static constexpr IID iid = MakeGuid("00000113-0000-0000-C000-000000000046");
  using Base = IUnknown;
  virtual HRESULT GetWindow(HWND* window) = 0;
  virtual HRESULT SetObjectRects(const RECT* pos, const RECT* clip) = 0;

 protected:
  ~IOleInPlaceObject() = default;
};

struct CAUUID {
  ULONG cElems;
  GUID* pElems;  // freed by the caller with CoTaskMemFree
};
PLATFORM_API void* CoTaskMemAlloc(size_t bytes);
PLATFORM_API void CoTaskMemFree(void* p);

struct ISpecifyPropertyPages : IUnknown {
  static constexpr IID iid = MakeGuid("B196B28B-BAB4-101A-B69C-00AA00341D07");
  using Base = IUnknown;
  virtual HRESULT GetPages(CAUUID* pages) = 0;

 protected:
  ~ISpecifyPropertyPages() = default;
};

struct PROPPAGEINFO {
  std::string title;
  SIZE size;
  std::string docString;
  std::string helpFile;
};

struct IPropertyPageSite : IUnknown {
  static constexpr IID iid = MakeGuid("B196B28C-BAB4-101A-B69C-00AA00341D07");
  using Base = IUnknown;
  virtual HRESULT OnStatusChange(DWORD flags) = 0;

 protected:
  ~IPropertyPageSite() = default;
};

struct MSG;

struct IPropertyPage : IUnknown {
  static constexpr IID iid = MakeGuid("B196B28D-BAB4-101A-B69C-00AA00341D07");
  using Base = IUnknown;
  virtual HRESULT SetPageSite(IPropertyPageSite* site) = 0;
  virtual HRESULT Activate(HWND parent, const RECT* rect, BOOL modal) = 0;
  virtual HRESULT Deactivate() = 0;
  virtual HRESULT GetPageInfo(PROPPAGEINFO* info) = 0;
  virtual HRESULT SetObjects(ULONG count, IUnknown** objects) = 0;
  virtual HRESULT Show(UINT cmdShow) = 0;
  virtual HRESULT Move(const RECT* rect) = 0;
  // S_OK when modified, S_FALSE otherwise.
  virtual HRESULT IsPageDirty() = 0;
  virtual HRESULT Apply() = 0;
  // Offers the page a message meant for it before it is dispatched: S_OK
  // when the page used it up, S_FALSE when it goes on to the page's window.
  // Not abstract, so that a page without such a filter need not answer it.
  virtual HRESULT TranslateAccelerator(MSG* /*msg*/) { return S_FALSE; }

 protected:
  ~IPropertyPage() = default;
};
