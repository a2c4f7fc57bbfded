// CTLXConnCmdTarget: the automation base of objects whose properties are
// bound. It serves IDispatch through the derived class's dispatch table and
// keeps one connection point, for IPropertyNotifySink, through which
// BoundPropertyChanged tells every advised sink which property changed.
// IUnknown is left to the module's ComInstance, so that each module counts
// its own objects; the derived class names the interface part that stands
// for its IDispatch (its dual interface) and forwards that part's four
// IDispatch operations to the Tlx... members here.
#pragma once
#include <utility>
#include <vector>

#include "platform/com/connection_points.h"
#include "platform/com/factory.h"

class PLATFORM_API CTLXConnCmdTarget : public IConnectionPointContainer {
 public:
  virtual ~CTLXConnCmdTarget();
  CTLXConnCmdTarget(const CTLXConnCmdTarget&) = delete;
  CTLXConnCmdTarget& operator=(const CTLXConnCmdTarget&) = delete;

  // IUnknown, IDispatch and the dual interface (as the dispatch part), and
  // IConnectionPointContainer; null for others. Derived classes add theirs.
  virtual void* GetInterface(REFIID riid);

  // IConnectionPointContainer: the property-change point only.
  HRESULT FindConnectionPoint(REFIID riid, IConnectionPoint** point) override;

  // Tells every advised sink that the property `id` changed.
  void BoundPropertyChanged(DISPID id);
  // Asks every advised sink whether the property `id` may change; FALSE
  // when one refuses.
  BOOL BoundPropertyRequestEdit(DISPID id);

  // The number of sinks advised (for tests and the host's checks).
  size_t SinkCount() const { return sinks_.size(); }

 protected:
  explicit CTLXConnCmdTarget(HINSTANCE module);

  // Automation is on once the derived object enables it; before that the
  // dispatch part answers no member.
  void EnableAutomation() { automation_ = true; }
  HINSTANCE ModuleInstance() const { return module_; }

  // The derived class's dual interface, its identifier and its table.
  virtual IDispatch* GetDispatchPart() = 0;
  virtual const IID& GetDispatchIID() const = 0;
  virtual HRESULT DispatchGetIDsOfNames(const char** names, UINT count, DISPID* ids) = 0;
  virtual HRESULT DispatchInvoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result) = 0;

  // Run by BoundPropertyChanged / BoundPropertyRequestEdit before the sinks.
  virtual void OnPropChanged(DISPID id);
  virtual BOOL OnPropRequestEdit(DISPID id);

  // IDispatch of the dispatch part, in the object's module; a framework
  // error inside a member comes back as DISP_E_EXCEPTION with its code.
  HRESULT TlxGetTypeInfoCount(UINT* count);
  HRESULT TlxGetTypeInfo(UINT index, LCID lcid, ITypeInfo** info);
  HRESULT TlxGetIDsOfNames(const char** names, UINT count, DISPID* ids);
  HRESULT TlxInvoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* excep);

 private:
  // The connection point, a part of the object: its references are the
  // object's.
  class PropertyNotifyPoint : public IConnectionPoint {
   public:
    explicit PropertyNotifyPoint(CTLXConnCmdTarget& owner) : owner_(owner) {}
    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT GetConnectionInterface(IID* iid) override;
    HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) override;
    HRESULT Advise(IUnknown* sink, DWORD* cookie) override;
    HRESULT Unadvise(DWORD cookie) override;

   private:
    CTLXConnCmdTarget& owner_;
  };

  IUnknown* Identity();

  HINSTANCE module_;
  bool automation_ = false;
  PropertyNotifyPoint point_{*this};
  std::vector<std::pair<DWORD, ComPtr<IPropertyNotifySink>>> sinks_;
  DWORD nextCookie_ = 1;
};
