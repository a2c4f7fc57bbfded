// CTLXConnCmdTarget: the automation base (CTLXCmdTarget, which serves the
// dispatch part) of objects whose properties are bound. It keeps one
// connection point, for IPropertyNotifySink, through which
// BoundPropertyChanged tells every advised sink which property changed.
#pragma once
#include <utility>
#include <vector>

#include "platform/com/connection_points.h"
#include "platform/com/factory.h"
#include "platform/tlx/cmd_target.h"

class PLATFORM_API CTLXConnCmdTarget : public CTLXCmdTarget, public IConnectionPointContainer {
 public:
  ~CTLXConnCmdTarget() override;
  CTLXConnCmdTarget(const CTLXConnCmdTarget&) = delete;
  CTLXConnCmdTarget& operator=(const CTLXConnCmdTarget&) = delete;

  // CTLXCmdTarget's, and IConnectionPointContainer. Derived classes add theirs.
  void* GetInterface(REFIID riid) override;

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

  // Run by BoundPropertyChanged / BoundPropertyRequestEdit before the sinks.
  virtual void OnPropChanged(DISPID id);
  virtual BOOL OnPropRequestEdit(DISPID id);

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

  PropertyNotifyPoint point_{*this};
  std::vector<std::pair<DWORD, ComPtr<IPropertyNotifySink>>> sinks_;
  DWORD nextCookie_ = 1;
};
