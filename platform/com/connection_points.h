// Connection points: how an object tells its clients that something changed.
// A client finds the object's connection point for an outgoing interface
// and advises it of a sink of that interface; the object then calls every
// advised sink. IPropertyNotifySink is the outgoing interface of bound
// properties: the object says which property changed by its DISPID.
#pragma once
#include "platform/com/dispatch.h"

constexpr HRESULT CONNECT_E_NOCONNECTION = MakeHr(0x80040200);
constexpr HRESULT CONNECT_E_ADVISELIMIT = MakeHr(0x80040201);
constexpr HRESULT CONNECT_E_CANNOTCONNECT = MakeHr(0x80040202);

struct IConnectionPointContainer;

struct IPropertyNotifySink : IUnknown {
  static constexpr IID iid = MakeGuid("9BFBBC02-EFF1-101A-84ED-00AA00341D07");
  using Base = IUnknown;
  // The property `id` has changed.
  virtual HRESULT OnChanged(DISPID id) = 0;
  // The property `id` is about to change: S_OK lets it, S_FALSE refuses.
  virtual HRESULT OnRequestEdit(DISPID id) = 0;

 protected:
  ~IPropertyNotifySink() = default;
};

struct IConnectionPoint : IUnknown {
  static constexpr IID iid = MakeGuid("B196B286-BAB4-101A-B69C-00AA00341D07");
  using Base = IUnknown;
  virtual HRESULT GetConnectionInterface(IID* iid) = 0;
  virtual HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) = 0;
  // Takes a reference on the sink (asked for the outgoing interface) and
  // gives the cookie that Unadvise takes.
  virtual HRESULT Advise(IUnknown* sink, DWORD* cookie) = 0;
  virtual HRESULT Unadvise(DWORD cookie) = 0;

 protected:
  ~IConnectionPoint() = default;
};

struct IConnectionPointContainer : IUnknown {
  static constexpr IID iid = MakeGuid("B196B284-BAB4-101A-B69C-00AA00341D07");
  using Base = IUnknown;
  // CONNECT_E_NOCONNECTION when the object has no point for `riid`.
  virtual HRESULT FindConnectionPoint(REFIID riid, IConnectionPoint** point) = 0;

 protected:
  ~IConnectionPointContainer() = default;
};
