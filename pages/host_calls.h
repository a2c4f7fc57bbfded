// Calls on the host's objects that give a text or an object: a failed call
// or a missing object gives an empty text or null, so that the page never
// calls an object it does not have.
#pragma once
#include <string>

#include "platform/host/host_interfaces.h"

template <class I>
std::string HostText(I* object, HRESULT (I::*getter)(BSTR*)) {
  if (!object) return {};
  Bstr text;
  if (FAILED((object->*getter)(text.Put()))) return {};
  return text.Str();
}

template <class I, class Out>
ComPtr<Out> HostObject(I* object, HRESULT (I::*getter)(Out**)) {
  ComPtr<Out> out;
  if (!object || FAILED((object->*getter)(out.Put()))) return nullptr;
  return out;
}

// The workspace's current user, through the document's contact database.
inline ComPtr<IUser> CurrentUserOf(IDocumentData* data) {
  ComPtr<IContactDatabase> database = HostObject(data, &IDocumentData::GetContactDatabase);
  ComPtr<IWorkSpace> workspace = HostObject(database.Get(), &IContactDatabase::GetWorkSpace);
  return HostObject(workspace.Get(), &IWorkSpace::GetCurrentUser);
}
