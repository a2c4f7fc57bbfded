// A contact of the database: a snapshot of its Contacts row. Its name is
// "FirstName LastName" (a company's is its company name); its full name adds
// the company in parentheses.
#pragma once
#include <string>

#include "hostapp/host_context.h"
#include "hostapp/objects/internal_interfaces.h"

namespace hostapp {

struct ContactRecord {
  std::string guid;  // Jet literal
  std::string firstName, lastName, company, branch;
  SHORT entityType = 0;    // 1 for a company
  SHORT outlineLevel = 0;  // not 0: the company's contacts point to it by ParentGUID
};

class Contact : public DispatchObject<Contact, IContact, IContactLoader> {
 public:
  Contact() = default;
  explicit Contact(ContactRecord record) : r_(std::move(record)) {}
  static const DispatchTable<Contact>& Dispatch();

  HRESULT GetGUID(BSTR* guid) override;
  HRESULT GetName(BSTR* name) override;
  HRESULT GetFullName(BSTR* name) override;
  HRESULT GetCompany(BSTR* company) override;
  HRESULT GetBranch(BSTR* branch) override;
  HRESULT GetKind(SHORT* kind) override;
  HRESULT GetOutlineFlag(SHORT* flag) override;
  bool LoadContact(HostContext* ctx, const std::string& guidLiteral) override;

 private:
  ContactRecord r_;
};

// The contact's name: "FirstName LastName", a company's its company name.
std::string ContactName(const ContactRecord& record);

// Reads a contact by GUID (any GUID form); false when there is none.
bool ReadContactRecord(HostContext* ctx, const std::string& guid, ContactRecord* out);

}  // namespace hostapp
