// Contacts read from the Contacts table.
#include "hostapp/objects/contact.h"

#include "hostapp/db/contact_db.h"
#include "hostapp/db/guid_text.h"
#include "hostapp/objects/dispatch_util.h"
#include "hostapp/objects/host_objects.h"

namespace hostapp {
namespace {

// A NULL column, like any value that is not a string, reads as empty text.
std::string TextOf(const Variant& v) { return v.vt == VT_BSTR ? BstrToString(v.bstrVal) : ""; }

// A 32-bit value is cut to 16 bits; NULL and other types read as 0.
SHORT ShortOf(const Variant& v) {
  if (v.vt == VT_I2) return v.iVal;
  if (v.vt == VT_I4) return SHORT(v.lVal);
  return 0;
}

HRESULT OutText(const std::string& text, BSTR* out) {
  if (!out) return E_POINTER;
  *out = SysAllocStdString(text);
  return *out ? S_OK : E_OUTOFMEMORY;
}

// Strips spaces only, at both ends. A text of nothing but spaces becomes empty.
std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  return s.substr(i);
}

// Trimming removes the joining space when one part is missing: "A" and "" give "A " and then "A".
// With both parts empty only the space is left, so the name is empty and the company stands in.
std::string NameOf(const ContactRecord& r) {
  std::string name = Trimmed(r.firstName + " " + r.lastName);
  return name.empty() ? r.company : name;
}

}  // namespace

std::string ContactName(const ContactRecord& record) { return NameOf(record); }

// Fills the record from the first matching row. On any failure the record is left as it was.
bool ReadContactRecord(HostContext* ctx, const std::string& guid, ContactRecord* out) {
  std::string literal;
  if (!ctx || !ctx->db || !NormalizeGuidLiteral(guid, &literal)) return false;
  std::vector<std::string> columns;
  std::vector<std::vector<Variant>> rows;
  // The literal was checked, so it can stand in the text.
  if (!ctx->db->Query("SELECT ConGUID, FirstName, LastName, Company, Branch, EntityType, "
                      "OutlineLevel FROM Contacts WHERE ConGUID = " +
                          literal,
                      &columns, &rows, nullptr) ||
      rows.empty())
    return false;
  const auto& row = rows[0];
  // The indexes follow the column order of the SELECT above, so a change to one needs the same
  // change in the other.
  out->guid = TextOf(row[0]);
  out->firstName = TextOf(row[1]);
  out->lastName = TextOf(row[2]);
  out->company = TextOf(row[3]);
  out->branch = TextOf(row[4]);
  out->entityType = ShortOf(row[5]);
  out->outlineLevel = ShortOf(row[6]);
  return true;
}

HRESULT Contact::GetGUID(BSTR* guid) { return OutText(r_.guid, guid); }
HRESULT Contact::GetName(BSTR* name) { return OutText(NameOf(r_), name); }
HRESULT Contact::GetCompany(BSTR* company) { return OutText(r_.company, company); }
HRESULT Contact::GetBranch(BSTR* branch) { return OutText(r_.branch, branch); }

HRESULT Contact::GetFullName(BSTR* name) {
  std::string full = NameOf(r_);
  // Name "A B" with company "C" gives "A B (C)". The company is not added for a company itself,
  // nor when it is already the name because both name parts are empty.
  if (r_.entityType != 1 && !r_.company.empty() && full != r_.company)
    full += " (" + r_.company + ")";
  return OutText(full, name);
}

HRESULT Contact::GetKind(SHORT* kind) {
  if (!kind) return E_POINTER;
  *kind = r_.entityType;
  return S_OK;
}

// Gives the stored outline level as it is, not reduced to 0 or 1.
HRESULT Contact::GetOutlineFlag(SHORT* flag) {
  if (!flag) return E_POINTER;
  *flag = r_.outlineLevel;
  return S_OK;
}

// Reads into a separate record first, so a failed load keeps the contact that was there.
bool Contact::LoadContact(HostContext* ctx, const std::string& guidLiteral) {
  ContactRecord record;
  if (!ReadContactRecord(ctx, guidLiteral, &record)) return false;
  r_ = std::move(record);
  return true;
}

namespace {

// Turns a BSTR getter into a dispatch table function. The getter is a template argument, so each
// one gives a plain function and the table needs no lambda for it. The string is handed on to
// AdoptBstr and not freed here.
template <HRESULT (Contact::*Get)(BSTR*)>
HRESULT TextGetter(Contact& self, const DispArgs&, Variant* r) {
  BSTR text = nullptr;
  HRESULT hr = (self.*Get)(&text);
  if (SUCCEEDED(hr)) *r = AdoptBstr(text);
  return hr;
}

template <HRESULT (Contact::*Get)(SHORT*)>
HRESULT ShortGetter(Contact& self, const DispArgs&, Variant* r) {
  SHORT value = 0;
  HRESULT hr = (self.*Get)(&value);
  if (SUCCEEDED(hr)) *r = Variant(value);
  return hr;
}

}  // namespace

const DispatchTable<Contact>& Contact::Dispatch() {
  using Self = Contact;
  // Built once, on the first call, and shared by all contacts. The numbers are dispatch ids, so
  // callers that stored one depend on it staying the same.
  static const DispatchTable<Self> table{
      Getter<Self>(1, "GetGUID", TextGetter<&Self::GetGUID>),
      Getter<Self>(2, "GetName", TextGetter<&Self::GetName>),
      Getter<Self>(3, "GetFullName", TextGetter<&Self::GetFullName>),
      Getter<Self>(4, "GetCompany", TextGetter<&Self::GetCompany>),
      Getter<Self>(5, "GetBranch", TextGetter<&Self::GetBranch>),
      Getter<Self>(6, "GetKind", ShortGetter<&Self::GetKind>),
      Getter<Self>(7, "GetOutlineFlag", ShortGetter<&Self::GetOutlineFlag>),
  };
  return table;
}

// Gives null, not an empty contact, when the GUID does not read or no row matches.
ComPtr<IContact> LoadContact(HostContext* ctx, const std::string& guid) {
  ContactRecord record;
  if (!ReadContactRecord(ctx, guid, &record)) return nullptr;
  return ComPtr<IContact>::Adopt(new Contact(std::move(record)));
}

// The contact starts with empty texts and zeros, and can be filled through Contact::LoadContact,
// which is given its own context.
ComPtr<IContact> CreateEmptyContact(HostContext*) { return ComPtr<IContact>::Adopt(new Contact()); }

}  // namespace hostapp
