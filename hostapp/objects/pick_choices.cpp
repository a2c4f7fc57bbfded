/*
 * Serves a picker's entries by index from a list that is filled on first use. Count, Entry and
 * Name each go through Load, which runs the reader they are given and keeps its result. The two
 * readers query the database, turn rows into entries and sort them by the text shown.
 */
#include "hostapp/objects/pick_choices.h"

#include <algorithm>

#include "hostapp/db/contact_db.h"
#include "hostapp/db/guid_text.h"
#include "hostapp/objects/contact.h"

namespace hostapp {

namespace {

// A Null or any other value that is not a string becomes an empty text.
std::string TextOf(const Variant& v) { return v.vt == VT_BSTR ? BstrToString(v.bstrVal) : ""; }

// Compares bytes, not language order: "Zed" comes before "adam".
bool ByText(const PickChoiceEntry& a, const PickChoiceEntry& b) { return a.text < b.text; }

}  // namespace

// The list is kept only after a successful read, so a failed one is tried again at the next call.
// An empty list counts as loaded. Later calls ignore their reader, so one object must be used with
// one reader only.
bool PickChoiceList::Load(HostContext* ctx, Reader read) {
  if (entries_) return true;
  std::vector<PickChoiceEntry> entries;
  if (!read(ctx, &entries)) return false;
  entries_ = std::move(entries);
  return true;
}

HRESULT PickChoiceList::Count(HostContext* ctx, Reader read, LONG* count) {
  if (!count) return E_POINTER;
  *count = 0;
  if (!Load(ctx, read)) return E_FAIL;
  *count = LONG(entries_->size());
  return S_OK;
}

HRESULT PickChoiceList::Entry(HostContext* ctx, Reader read, LONG index, BSTR* key, BSTR* text) {
  if (!key || !text) return E_POINTER;
  *key = *text = nullptr;
  if (!Load(ctx, read)) return E_FAIL;
  // Indexes count from 0: with two entries, 0 and 1 are valid.
  if (index < 0 || size_t(index) >= entries_->size()) return E_INVALIDARG;
  const PickChoiceEntry& entry = (*entries_)[size_t(index)];
  *key = SysAllocStdString(entry.key);
  *text = SysAllocStdString(entry.text);
  // The caller gets both strings or neither; freeing the null one is harmless.
  if (!*key || !*text) {
    SysFreeString(*key);
    SysFreeString(*text);
    *key = *text = nullptr;
    return E_OUTOFMEMORY;
  }
  return S_OK;
}

HRESULT PickChoiceList::Name(HostContext* ctx, Reader read, LONG index, BSTR* name) {
  if (!name) return E_POINTER;
  *name = nullptr;
  if (!Load(ctx, read)) return E_FAIL;
  if (index < 0 || size_t(index) >= entries_->size()) return E_INVALIDARG;
  *name = SysAllocStdString((*entries_)[size_t(index)].name);
  return *name ? S_OK : E_OUTOFMEMORY;
}

bool ReadContactChoices(HostContext* ctx, std::vector<PickChoiceEntry>* out) {
  if (!ctx || !ctx->db) return false;
  std::vector<std::string> columns;
  std::vector<std::vector<Variant>> rows;
  // The picker offers what the user may see: a private contact only to its owner.
  const std::string& user =
      ctx->currentUserGuid.empty() ? ctx->db->DefaultUserGuid() : ctx->currentUserGuid;
  // When the user's id does not normalize as a GUID, the owner condition is left out and only
  // contacts that are not private are listed.
  std::string owner;
  std::string sql = "SELECT ConGUID, FirstName, LastName, Company FROM Contacts WHERE "
                    "Contacts.Private = False";
  // The literal was checked, so it can stand in the text.
  if (NormalizeGuidLiteral(user, &owner)) sql += " OR Contacts.OwnerGUID = " + owner;
  if (!ctx->db->Query(sql, &columns, &rows, nullptr)) return false;
  // Cleared only once the query has succeeded, so a failure leaves the caller's list untouched.
  out->clear();
  for (const auto& row : rows) {
    // The record only carries the fields to ContactName; the row positions follow the order of the
    // SELECT.
    ContactRecord record;
    record.guid = TextOf(row[0]);
    record.firstName = TextOf(row[1]);
    record.lastName = TextOf(row[2]);
    record.company = TextOf(row[3]);
    out->push_back({record.guid, ContactName(record), ""});
  }
  // Contacts with equal names keep the order in which the query gave them.
  std::stable_sort(out->begin(), out->end(), ByText);
  return true;
}

bool ReadUserChoices(HostContext* ctx, std::vector<PickChoiceEntry>* out) {
  if (!ctx || !ctx->db) return false;
  std::vector<std::string> columns;
  std::vector<std::vector<Variant>> rows;
  if (!ctx->db->Query("SELECT UserGUID, DisplayName, UserName FROM Users", &columns, &rows, nullptr))
    return false;
  out->clear();
  for (const auto& row : rows) out->push_back({TextOf(row[0]), TextOf(row[1]), TextOf(row[2])});
  std::stable_sort(out->begin(), out->end(), ByText);
  return true;
}

}  // namespace hostapp
