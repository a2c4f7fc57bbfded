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

// Documents for property sheets. A loaded document reads its Doc row (null
// when there is none or the GUID does not read); its setters change it in
// memory until SaveDocument writes the changes to the row (E_INVALIDARG for a
// document of another host; a document the table does not hold is added).
ComPtr<IContactDocument> LoadDocument(HostContext* ctx, const std::string& guid);
HRESULT SaveDocument(IContactDocument* document);
// A document that is not stored yet: a fresh GUID, the given type and contact
// (empty: none), the current user, today's date (HostToday), no description,
// flags and template value 0, viewed and edited by everybody. Null when the
// type or the contact is not a GUID.
ComPtr<IContactDocument> CreateNewDocument(HostContext* ctx, const std::string& typeGuidLiteral,
                                           const std::string& contactGuid);
// The host's date of today (ctx->now, else the system clock) without a time.
DATE HostToday(HostContext* ctx);

// A zone window object; it shows its window through ctx->showZoneWindow.
ComPtr<IHostZoneWindow> CreateHostZoneWindow(HostContext* ctx);

// The host's product-name object over the context's short names.
ComPtr<IQNameGen> CreateQNameGen(HostContext* ctx);
// The page-registration object ("OVRegister.OVRegisterCtl.1").
ComPtr<IOVRegisterCtl> CreateOVRegister(HostContext* ctx);

// Why the last Open of a record set created here failed ("" when it did not).
std::string RecordsetLastError(IHostRecordset* recordset);

}  // namespace hostapp
