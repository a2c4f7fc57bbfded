/*
 * Finds the running host by display name, resolves method names to dispatch identifiers once, and
 * sends later calls through those cached identifiers. Bind has to succeed before calls reach the
 * host; until then they return FALSE or an empty string. The object and its identifiers are
 * replaced and dropped together.
 */
#include "common/host_binding.h"

#include <exception>

#include "platform/com/bind.h"
#include "platform/host/host_interfaces.h"

// Indexed by Method, so the order must match the enum: kRefresh is 5 and picks "Refresh".
const std::array<const char*, HostApplicationDriver::kMethodCount>
    HostApplicationDriver::kMethodNames = {
        "TagExecuteCmd",  "ShowWindow", "EditDocumentProperties", "SelectDocument",
        "AddNewDocument", "Refresh",    "SelectContact"};

void HostApplicationDriver::Forget() {
  app_.Release();
  ids_.fill(DISPID_UNKNOWN);
}

void HostApplicationDriver::Release() { Forget(); }

bool HostApplicationDriver::Bind() {
  return Bind({kTagExecuteCmd, kShowWindow, kEditDocumentProperties, kSelectDocument,
               kAddNewDocument, kRefresh, kSelectContact});
}

bool HostApplicationDriver::Bind(std::initializer_list<Method> methods) {
  Forget();
  try {
    ComPtr<IDispatch> app;
    if (FAILED(BindRunningObject(kHostApplicationDisplayName, app.Put())) || !app) return false;
    DispatchDriver driver(app.Get());
    // Collected in locals, so a lookup that fails midway leaves the driver unbound, as Forget left
    // it.
    std::array<DISPID, kMethodCount> ids;
    ids.fill(DISPID_UNKNOWN);
    for (Method m : methods) {
      if (FAILED(driver.GetIdOfName(kMethodNames[size_t(m)], &ids[size_t(m)])) ||
          ids[size_t(m)] == DISPID_UNKNOWN)
        return false;
    }
    app_ = driver;
    // Methods not asked for keep DISPID_UNKNOWN here.
    ids_ = ids;
    return true;
  } catch (const std::exception&) {
    Forget();
    return false;
  }
}

BOOL HostApplicationDriver::Call(Method m, std::initializer_list<Variant> args) const {
  if (!app_) return FALSE;
  Variant answer;
  if (FAILED(app_.CallMethod(ids_[m], args, &answer))) return FALSE;
  bool value = false;
  // TRUE needs both a delivered call and an answer that converts to true; a host answer of false
  // looks the same as a failed call.
  return answer.ToBool(&value) && value ? TRUE : FALSE;
}

BOOL HostApplicationDriver::TagExecuteCmd(const std::string& tag,
                                          const std::string& command) const {
  return Call(kTagExecuteCmd, {Variant(tag), Variant(command)});
}

BOOL HostApplicationDriver::EditDocumentProperties(const std::string& documentGuid) const {
  return Call(kEditDocumentProperties, {Variant(documentGuid)});
}

std::string HostApplicationDriver::AddNewDocument(const std::string& documentType) const {
  if (!app_) return {};
  Variant answer;
  // A failed call also gives the empty text that stands for a cancelled document.
  if (FAILED(app_.CallMethod(
          ids_[kAddNewDocument],
          {Variant(documentType), Variant(SHORT(0)), Variant(SHORT(0)), Variant()}, &answer)))
    return {};
  return answer.Str();
}

BOOL HostApplicationDriver::Refresh(SHORT flag) const { return Call(kRefresh, {Variant(flag)}); }

BOOL HostApplicationDriver::SelectContact(const std::string& contactGuid) const {
  return Call(kSelectContact, {Variant(contactGuid)});
}
