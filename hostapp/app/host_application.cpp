/*
 * Exposes the host application to automation callers: a table ties each method name and number to
 * a member function, which unpacks its arguments and hands the work to services_. Without services
 * every method returns E_UNEXPECTED. Argument errors come back as the HRESULT, while the outcome
 * of the work itself goes into the result value.
 */
#include "hostapp/app/host_application.h"

namespace hostapp {

namespace {

// Binds a member function as a method handler that needs the services.
template <HRESULT (HostApplication::*Method)(const DispArgs&, Variant*)>
DispatchMember<HostApplication>::Handler Call() {
  // The method is a template argument, so the lambda captures nothing and each method gets a
  // handler of its own.
  return [](HostApplication& self, const DispArgs& args, Variant* result) {
    return (self.*Method)(args, result);
  };
}

}  // namespace

const DispatchTable<HostApplication>& HostApplication::Dispatch() {
  // Built at the first call and then shared by all instances, so it must hold nothing that belongs
  // to one object.
  static const DispatchTable<HostApplication> table{
      {1,
       "GetCurrentContactDatabase",
       Call<&HostApplication::GetCurrentContactDatabase>(),
       {},
       {},
       {}},
      {2, "TagExecuteCmd", Call<&HostApplication::TagExecuteCmd>(), {}, {}, {}},
      {3, "ShowWindow", Call<&HostApplication::ShowWindow>(), {}, {}, {}},
      {4, "EditDocumentProperties", Call<&HostApplication::EditDocumentProperties>(), {}, {}, {}},
      {5, "SelectDocument", Call<&HostApplication::SelectDocument>(), {}, {}, {}},
      {6, "AddNewDocument", Call<&HostApplication::AddNewDocument>(), {}, {}, {}},
      {7, "Refresh", Call<&HostApplication::Refresh>(), {}, {}, {}},
      {8, "SelectContact", Call<&HostApplication::SelectContact>(), {}, {}, {}},
  };
  return table;
}

// Hands the database to the caller through its first argument and reports in the result whether
// there is one. With no database the call still succeeds: the caller gets a null object and False.
HRESULT HostApplication::GetCurrentContactDatabase(const DispArgs& args, Variant* result) {
  if (!services_) return E_UNEXPECTED;
  // The out parameter is an object by reference, or a VARIANT by reference.
  IDispatch** target = args.RefDispatch(0);
  // The VARIANT form is tried only when the argument is no object reference, so exactly one of the
  // two pointers is set past the check below.
  VARIANT* variant = target ? nullptr : args.RefVariant(0);
  if (!target && !variant) return args.Count() == 0 ? DISP_E_BADPARAMCOUNT : DISP_E_TYPEMISMATCH;
  ComPtr<IContactDatabase> db = services_->CurrentContactDatabase();
  ComPtr<IDispatch> object;
  // Takes a separate reference for the caller, which Detach passes on without releasing; db gives
  // up its own at the end of the method.
  if (db) db.As(&object);
  if (target) {
    // An in-out reference: what the caller left there is released.
    if (*target) (*target)->Release();
    *target = object.Detach();
  } else {
    // Frees what the caller's variant held before its type and pointer are overwritten, since a
    // string or object in it would otherwise leak.
    VariantClear(variant);
    variant->vt = VT_DISPATCH;
    variant->pdispVal = object.Detach();
  }
  *result = Variant::Bool(bool(db));
  return S_OK;
}

// Needs two strings, the tag and then the command. The second is read only if the first succeeded,
// so the first error is the one returned.
HRESULT HostApplication::TagExecuteCmd(const DispArgs& args, Variant* result) {
  if (!services_) return E_UNEXPECTED;
  std::string tag, command;
  HRESULT hr = args.GetString(0, &tag);
  if (SUCCEEDED(hr)) hr = args.GetString(1, &command);
  if (FAILED(hr)) return hr;
  // Traced before the relay, so the line appears even if the command is not carried out and comes
  // ahead of anything the command traces.
  services_->Trace("tag: " + tag + " " + command);
  *result = Variant::Bool(services_->RelayCommand(tag, command) != FALSE);
  return S_OK;
}

// The service's BOOL is compared with FALSE, so any nonzero answer becomes True. A document that
// cannot be edited is a False result, not a failed call.
HRESULT HostApplication::EditDocumentProperties(const DispArgs& args, Variant* result) {
  if (!services_) return E_UNEXPECTED;
  std::string guid;
  HRESULT hr = args.GetString(0, &guid);
  if (FAILED(hr)) return hr;
  services_->Trace("edit: " + guid);
  *result = Variant::Bool(services_->EditDocument(guid) != FALSE);
  return S_OK;
}

// Unlike its neighbours, it passes on the value AddDocument returns and does not reduce it to True
// or False.
HRESULT HostApplication::AddNewDocument(const DispArgs& args, Variant* result) {
  if (!services_) return E_UNEXPECTED;
  std::string type;
  HRESULT hr = args.GetString(0, &type);
  if (FAILED(hr)) return hr;
  services_->Trace("new: " + type);
  *result = Variant(services_->AddDocument(type));
  return S_OK;
}

// Ignores its arguments, and its True says only that the views were told to refresh, as
// RefreshViews gives no result to pass on.
HRESULT HostApplication::Refresh(const DispArgs&, Variant* result) {
  if (!services_) return E_UNEXPECTED;
  services_->Trace("refresh");
  services_->RefreshViews();
  *result = Variant::Bool(true);
  return S_OK;
}

// Follows the same pattern as EditDocumentProperties: a missing or unsuitable argument fails the
// call before anything is traced or selected.
HRESULT HostApplication::SelectContact(const DispArgs& args, Variant* result) {
  if (!services_) return E_UNEXPECTED;
  std::string guid;
  HRESULT hr = args.GetString(0, &guid);
  if (FAILED(hr)) return hr;
  services_->Trace("select-contact: " + guid);
  *result = Variant::Bool(services_->SelectContact(guid) != FALSE);
  return S_OK;
}

HRESULT HostApplication::ShowWindow(const DispArgs&, Variant* result) {
  if (!services_) return E_UNEXPECTED;
  *result = Variant::Bool(true);
  return S_OK;
}

HRESULT HostApplication::SelectDocument(const DispArgs&, Variant* result) {
  if (!services_) return E_UNEXPECTED;
  *result = Variant::Bool(true);
  return S_OK;
}

}  // namespace hostapp
