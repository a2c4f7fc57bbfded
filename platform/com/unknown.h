// IUnknown, a smart pointer, and reference-counted implementations whose
// QueryInterface is generated from the list of interfaces they implement.
#pragma once
#include <atomic>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/com/guid.h"
#include "platform/com/hresult.h"

// Every interface names its IID as `iid` and its parent interface as `Base`;
// QueryInterface walks that chain, so an object implementing IFoo : IDispatch
// also answers IDispatch and IUnknown.
struct IUnknown {
  static constexpr IID iid = MakeGuid("00000000-0000-0000-C000-000000000046");
  virtual HRESULT QueryInterface(REFIID riid, void** ppv) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

 protected:
  ~IUnknown() = default;
};

template <class I>
constexpr const IID& IidOf() {
  return I::iid;
}

template <class T>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(std::nullptr_t) {}
  explicit ComPtr(T* p) : p_(p) {
    if (p_) p_->AddRef();
  }
  ComPtr(const ComPtr& o) : p_(o.p_) {
    if (p_) p_->AddRef();
  }
  ComPtr(ComPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  ~ComPtr() { Reset(); }
  ComPtr& operator=(const ComPtr& o) {
    if (this != &o) {
      if (o.p_) o.p_->AddRef();
      Reset();
      p_ = o.p_;
    }
    return *this;
  }
  ComPtr& operator=(ComPtr&& o) noexcept {
    if (this != &o) {
      Reset();
      p_ = std::exchange(o.p_, nullptr);
    }
    return *this;
  }
  ComPtr& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }

  // Takes an already-counted reference.
  static ComPtr Adopt(T* p) {
    ComPtr r;
    r.p_ = p;
    return r;
  }
  void Attach(T* p) {
    Reset();
    p_ = p;
  }
  T* Detach() { return std::exchange(p_, nullptr); }
  void Reset() {
    if (T* p = std::exchange(p_, nullptr)) p->Release();
  }
  // Releases what is held and gives the address for an out parameter.
  T** Put() {
    Reset();
    return &p_;
  }
  void** PutVoid() { return reinterpret_cast<void**>(Put()); }

  T* Get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }

  // QueryInterface into another smart pointer.
  template <class U>
  HRESULT As(ComPtr<U>* out) const {
    if (!p_) return E_POINTER;
    return p_->QueryInterface(U::iid, out->PutVoid());
  }
  // Hands a new reference to an out parameter.
  HRESULT CopyTo(T** out) const {
    if (!out) return E_POINTER;
    *out = p_;
    if (p_) p_->AddRef();
    return S_OK;
  }

 private:
  T* p_ = nullptr;
};

template <class U, class T>
ComPtr<U> QueryAs(T* p) {
  ComPtr<U> r;
  if (p) p->QueryInterface(U::iid, r.PutVoid());
  return r;
}

// Live objects and server locks of the module (the shared library) that the
// code is compiled into: hidden, so each module counts its own.
MODULE_LOCAL inline std::atomic<long>& ModuleObjectCount() {
  static std::atomic<long> count{0};
  return count;
}
MODULE_LOCAL inline std::atomic<long>& ModuleLockCount() {
  static std::atomic<long> count{0};
  return count;
}
MODULE_LOCAL inline bool ModuleCanUnload() {
  return ModuleObjectCount().load() == 0 && ModuleLockCount().load() == 0;
}

namespace com_detail {
template <class I>
bool Matches(REFIID riid) {
  if (riid == I::iid) return true;
  if constexpr (std::is_same_v<I, IUnknown>) {
    return false;
  } else {
    return Matches<typename I::Base>(riid);
  }
}

template <class Self, class First, class... Rest>
void* Find(Self* self, REFIID riid) {
  if (Matches<First>(riid)) return static_cast<First*>(self);
  if constexpr (sizeof...(Rest) > 0) {
    return Find<Self, Rest...>(self, riid);
  } else {
    return nullptr;
  }
}
}  // namespace com_detail

// A heap object implementing Interfaces...; starts with a reference count of
// 1 and deletes itself when it falls to 0. It counts as a live object of its
// module while it exists.
template <class... Interfaces>
class ComObject : public Interfaces... {
 public:
  ComObject() { ++ModuleObjectCount(); }
  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;
  virtual ~ComObject() { --ModuleObjectCount(); }

  HRESULT QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    void* p = com_detail::Find<ComObject, Interfaces...>(this, riid);
    if (!p) p = QueryExtra(riid);
    *ppv = p;
    if (!p) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ULONG(++refs_); }
  ULONG Release() override {
    long n = --refs_;
    if (n == 0) delete this;
    return ULONG(n);
  }

  long RefCount() const { return refs_.load(); }

 protected:
  // Derived classes may answer further interfaces (without AddRef).
  virtual void* QueryExtra(REFIID) { return nullptr; }
  // The object's own IUnknown (the first interface's).
  IUnknown* Identity() {
    return static_cast<IUnknown*>(
        static_cast<std::tuple_element_t<0, std::tuple<Interfaces...>>*>(this));
  }

 private:
  std::atomic<long> refs_{1};
};

// Creates a ComObject-derived T and hands it out as a smart pointer (count 1).
template <class T, class... Args>
ComPtr<T> MakeCom(Args&&... args) {
  return ComPtr<T>::Adopt(new T(std::forward<Args>(args)...));
}
