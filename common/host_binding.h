// The zone's binding to the running host application object: the object
// and the dispatch identifiers of the methods the zone calls.
#pragma once
#include <array>
#include <initializer_list>
#include <string>

#include "platform/com/dispatch.h"

class HostApplicationDriver {
 public:
  // The names looked up, in this order.
  enum Method {
    kTagExecuteCmd,
    kShowWindow,
    kEditDocumentProperties,
    kSelectDocument,
    kAddNewDocument,
    kRefresh,
    kSelectContact,
    kMethodCount
  };
  static const std::array<const char*, kMethodCount> kMethodNames;

  HostApplicationDriver() { Forget(); }

  // Drops any earlier binding, binds the host by its display name and looks
  // up every method; the object is kept only when the host knows them all.
  // Never throws.
  bool Bind();
  // The same, looking up only `methods` (the others stay unknown).
  bool Bind(std::initializer_list<Method> methods);
  void Release();
  bool IsBound() const { return bool(app_); }
  DISPID Id(Method m) const { return ids_[m]; }

  // Each call does nothing (and answers FALSE or nothing) while unbound.
  BOOL TagExecuteCmd(const std::string& tag, const std::string& command) const;
  BOOL EditDocumentProperties(const std::string& documentGuid) const;
  // The new document's GUID; empty when the user cancelled.
  std::string AddNewDocument(const std::string& documentType) const;
  BOOL Refresh(SHORT flag) const;
  BOOL SelectContact(const std::string& contactGuid) const;

 private:
  void Forget();
  BOOL Call(Method m, std::initializer_list<Variant> args) const;

  DispatchDriver app_;
  std::array<DISPID, kMethodCount> ids_;
};
