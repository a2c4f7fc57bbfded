// The host's COM objects over the contact database, for the host program
// and its tests. The objects the host hands to zones (WorkSpace, ContactSet,
// ContactDatabase, Contact) are created through hostapp/host_context.h.
#pragma once
#include <string>

#include "hostapp/host_context.h"

namespace hostapp {

// The host's contact class: created empty and filled by
// HostContactResult::ReadContact.
inline constexpr CLSID CLSID_HostContact = MakeGuid("C72B0CD3-2E37-11CF-9A45-00AA00200D20");

ComPtr<IHostRecordset> CreateHostRecordset(HostContext* ctx);
ComPtr<IHostQuery> CreateHostQuery(HostContext* ctx);
ComPtr<IHostContactResult> CreateHostContactResult(HostContext* ctx);
ComPtr<IHostCollection> CreateHostCollection();
ComPtr<IStringArray> CreateStringArray();
ComPtr<IUserDatabase> CreateUserDatabase(HostContext* ctx);
// The user with that GUID (any GUID form); null when there is none.
ComPtr<IUser> LoadUser(HostContext* ctx, const std::string& guid);
// A contact object that holds no contact yet.
ComPtr<IContact> CreateEmptyContact(HostContext* ctx);

// Why the last Open of a record set created here failed ("" when it did not).
std::string RecordsetLastError(IHostRecordset* recordset);

}  // namespace hostapp
