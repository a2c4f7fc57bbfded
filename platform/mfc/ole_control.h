// COleControl: the base of an ActiveX control. It serves the control's
// dispatch interface from the derived control's dispatch table, places the
// control's window in its container (IOleObject, IOleInPlaceObject), lists
// its property pages, and keeps the modified flag, the control's rectangle
// in its container and its property exchange. IUnknown is left to the
// module's ComInstance, so that each module counts its own objects. Every
// interface method and window message switches to the control's module.
#pragma once
#include <vector>

#include "platform/com/ole.h"
#include "platform/com/typelib.h"
#include "platform/mfc/prop_exchange.h"
#include "platform/mfc/wnd.h"

// What the framework knows of a control class.
struct ControlClassInfo {
  CLSID clsid;
  IID dispatchIid;  // answered by QueryInterface as the control's IDispatch
  IID eventsIid;
  GUID typeLib;
  WORD typeLibMajor = 1;
  WORD typeLibMinor = 0;
  DWORD miscStatus = 0;
  std::vector<CLSID> propertyPages;
};

class PLATFORM_API COleControl : public CWnd,
                                 public IDispatch,
                                 public IOleObject,
                                 public IOleInPlaceObject,
                                 public ISpecifyPropertyPages {
 public:
  // GetControlFlags bits.
  enum ControlFlags : DWORD {
    fastBeginPaint = 0x01,
    clipPaintDC = 0x02,
    pointerInactive = 0x04,
    noFlickerActivate = 0x08,
    windowlessActivate = 0x10,
    canOptimizeDraw = 0x20,
  };

  ~COleControl() override;

  // The interfaces the control answers, without AddRef; null for others.
  virtual void* GetInterface(REFIID riid);

  // IDispatch, from the derived control's table.
  HRESULT GetTypeInfoCount(UINT* count) override;
  HRESULT GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
  HRESULT GetIDsOfNames(REFIID riid, const char** names, UINT count, LCID lcid,
                        DISPID* ids) override;
  HRESULT Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* excep, UINT* argErr) override;
  // IOleObject
  HRESULT DoVerb(LONG verb, HWND parent, const RECT* pos) override;
  HRESULT Close(DWORD saveOption) override;
  HRESULT GetMiscStatus(DWORD aspect, DWORD* status) override;
  // IOleInPlaceObject
  HRESULT GetWindow(HWND* window) override;
  HRESULT SetObjectRects(const RECT* pos, const RECT* clip) override;
  // ISpecifyPropertyPages
  HRESULT GetPages(CAUUID* pages) override;

  const ControlClassInfo& ClassInfo() const { return info_; }
  HINSTANCE ModuleInstance() const { return module_; }
  HRESULT GetClassID(CLSID* clsid) const;
  // The control's type library, loaded by GUID and version for `lcid` and
  // kept once loaded.
  HRESULT GetTypeLib(LCID lcid, ITypeLib** typeLib);

  // The framework's flags; controls add their own.
  virtual DWORD GetControlFlags();

  void SetModifiedFlag(BOOL modified = TRUE) { modified_ = modified != FALSE; }
  BOOL IsModified() const { return modified_ ? TRUE : FALSE; }

  // The control's place in its container; setting it moves the window.
  BOOL GetRectInContainer(RECT* rect) const;
  BOOL SetRectInContainer(const RECT* rect);

  // Property exchange. ResetState loads every property at its default.
  virtual void DoPropExchange(CPropExchange* px);
  void LoadState(PropertyStore* store);
  void SaveState(PropertyStore* store);
  void ResetState();
  // Exchanges the version word "_Version": loading keeps the stored one
  // (the default when none is stored); saving writes `currentVersion` when
  // `convert` (so an older stored version is brought up to date), else the
  // version that was loaded.
  BOOL ExchangeVersion(CPropExchange* px, DWORD currentVersion, BOOL convert = TRUE);
  // The framework keeps no stock property of its own to exchange.
  BOOL ExchangeStockProps(CPropExchange* px);
  DWORD LoadedVersion() const { return loadedVersion_; }

  // Paints the control; the framework's drawing leaves it as it is.
  virtual void OnDraw(CDC* dc, const RECT& bounds, const RECT& invalid);

 protected:
  COleControl(HINSTANCE module, ControlClassInfo info);

  // The derived control's dispatch table.
  virtual HRESULT DispatchGetIDsOfNames(const char** names, UINT count, DISPID* ids) = 0;
  virtual HRESULT DispatchInvoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result) = 0;
  // OLEIVERB_PROPERTIES; the framework shows nothing yet.
  virtual HRESULT OnProperties(HWND parent);

  void OnPaint() override;
  // Creates the control's window as a child of `parent` at `pos`, shown.
  BOOL CreateControlWindow(HWND parent, const RECT& pos);

 private:
  HINSTANCE module_;
  ControlClassInfo info_;
  bool modified_ = false;
  RECT rectInContainer_{0, 0, 0, 0};
  DWORD loadedVersion_ = 0;
  ComPtr<ITypeLib> typeLib_;
};
