// Documents the host hands to property sheets: loaded from the Doc table,
// created new for a record type, and saved back.
#include <cmath>
#include <ctime>

#include "hostapp/db/date_serial.h"
#include "hostapp/db/guid_text.h"
#include "hostapp/objects/host_document.h"
#include "hostapp/objects/host_objects.h"

namespace hostapp {
namespace {

DATE SystemNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  DateParts parts;
  parts.year = local.tm_year + 1900;
  parts.month = local.tm_mon + 1;
  parts.day = local.tm_mday;
  parts.hour = local.tm_hour;
  parts.minute = local.tm_min;
  parts.second = local.tm_sec;
  double serial = 0;
  return DateFromParts(parts, &serial) ? serial : 0;
}

// The current user's GUID literal as the workspace names it; empty when the
// workspace has no user.
std::string CurrentUserGuid(HostContext* ctx) {
  ComPtr<IUser> user;
  if (FAILED(CreateWorkSpace(ctx)->GetCurrentUser(user.Put())) || !user) return "";
  Bstr guid;
  return SUCCEEDED(user->GetGUID(guid.Put())) ? guid.Str() : "";
}

}  // namespace

DATE HostToday(HostContext* ctx) {
  const DATE now = ctx->now ? ctx->now() : SystemNow();
  // Serials before the epoch count the time forward from the day's start, so
  // the day is the whole part toward zero.
  return std::trunc(now);
}

ComPtr<IContactDocument> LoadDocument(HostContext* ctx, const std::string& guid) {
  DocumentRecord record;
  if (!ReadDocumentRecord(ctx, guid, &record)) return nullptr;
  return ComPtr<IContactDocument>::Adopt(new HostDocument(ctx, std::move(record), true));
}

HRESULT SaveDocument(IContactDocument* document) {
  ComPtr<IHostDocument> own = QueryAs<IHostDocument>(document);
  if (!own) return E_INVALIDARG;  // not a document of this host
  return own->Save();
}

ComPtr<IContactDocument> CreateNewDocument(HostContext* ctx, const std::string& typeGuidLiteral,
                                           const std::string& contactGuid) {
  DocumentRecord record;
  if (!NormalizeGuidLiteral(typeGuidLiteral, &record.typeGuid)) return nullptr;
  if (!contactGuid.empty() && !NormalizeGuidLiteral(contactGuid, &record.contactGuid))
    return nullptr;
  if (!ctx->nextDocumentGuid.empty()) {
    record.guid = ctx->nextDocumentGuid;
    ctx->nextDocumentGuid.clear();
  } else {
    record.guid = GuidToJetLiteral(NewGuid());
  }
  record.userGuid = CurrentUserGuid(ctx);
  record.date = HostToday(ctx);
  record.viewType = kSecurityEverybody;
  record.editType = kSecurityEverybody;
  return ComPtr<IContactDocument>::Adopt(new HostDocument(ctx, std::move(record), false));
}

}  // namespace hostapp
