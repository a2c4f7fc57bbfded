// Interfaces the host's objects use among themselves: a result reads what a
// query carries, and fills a contact object it is given; the host saves a
// document it handed out.
#pragma once
#include <string>

#include "hostapp/host_context.h"

namespace hostapp {

// What a HostQuery carries: one SQL text, a contact GUID or a document GUID.
struct HostQuerySpec {
  enum Kind { kNone, kSql, kContact, kDocument } kind = kNone;
  std::string text;  // the Jet SQL text, or the GUID as a Jet literal
};

struct IHostQueryData : IUnknown {
  static constexpr IID iid = MakeGuid("5A1D0201-0000-4000-8000-0000C05D0001");
  using Base = IUnknown;
  virtual HostQuerySpec Spec() = 0;

 protected:
  ~IHostQueryData() = default;
};

struct IContactLoader : IUnknown {
  static constexpr IID iid = MakeGuid("5A1D0202-0000-4000-8000-0000C05D0001");
  using Base = IUnknown;
  // Fills the contact from its Contacts row; false when there is none.
  virtual bool LoadContact(HostContext* ctx, const std::string& guidLiteral) = 0;

 protected:
  ~IContactLoader() = default;
};

// The host's own side of a document object.
struct IHostDocument : IUnknown {
  static constexpr IID iid = MakeGuid("5A1D0203-0000-4000-8000-0000C05D0001");
  using Base = IUnknown;
  // Writes what changed since the document was loaded or last saved to its
  // Doc row; a document the table does not hold is added with every field.
  virtual HRESULT Save() = 0;
  // Whether the Doc table held the document when it was loaded or last saved.
  virtual bool IsStored() = 0;
  // The collection last given to SetCollection (null when none).
  virtual ComPtr<IHostCollection> Collection() = 0;

 protected:
  ~IHostDocument() = default;
};

}  // namespace hostapp
