// The company roll-up: besides a company's own records, those of the
// contacts that belong to it and, depth first, to its child companies. Each
// query carries the user's security clause for contacts; each company's
// child companies are walked once per loading, so that a hierarchy that
// loops back on itself ends.
#include "common/sql_literal.h"
#include "platform/tlx/query_clauses.h"
#include "platform/win/modal.h"
#include "zone/host_queries.h"
#include "zone/zone_ctrl.h"

namespace {

constexpr const char* kContactsTable = "Contacts";
constexpr SHORT kCompanyKind = 1;

class WaitCursor {
 public:
  WaitCursor() { BeginWaitCursor(); }
  ~WaitCursor() { EndWaitCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

Variant FieldOf(IHostContactResult* result, const char* field) {
  VARIANT value;
  VariantInit(&value);
  if (FAILED(result->GetField(Bstr(field).Get(), &value))) {
    VariantClear(&value);
    return Variant();
  }
  return Variant::Adopt(&value);
}

// A child company's contacts are found by its GUID when its OutlineLevel is
// a non-zero integer, by its name otherwise.
bool MatchedByGuid(const Variant& outlineLevel) {
  if (outlineLevel.vt == VT_I4) return outlineLevel.lVal != 0;
  if (outlineLevel.vt == VT_I2) return outlineLevel.iVal != 0;
  return false;
}

// The key under which a company's child companies are walked.
std::string CompanyKey(const std::string& guid) {
  std::string literal;
  return SqlGuidLiteral(guid, &literal) ? literal : guid;
}

}  // namespace

void ZoneCtrl::RollUpCurrentCompany(const std::string& selectList, IHostCollection* collection,
                                    std::span<const std::string> columnFields) {
  SHORT kind = 0;
  if (!contact_ || FAILED(contact_->GetKind(&kind)) || kind != kCompanyKind) return;
  SHORT outline = 0;
  contact_->GetOutlineFlag(&outline);
  const bool byGuid = outline != 0;
  std::string key = contactGuid_;
  if (!byGuid) {
    Bstr company;
    key = SUCCEEDED(contact_->GetCompany(company.Put())) ? company.Str() : std::string();
  }
  companiesVisited_.insert(CompanyKey(contactGuid_));
  RollUpCompany(selectList, byGuid, key, collection, columnFields);
  RollUpChildCompanies(selectList, contactGuid_, byGuid, collection, columnFields);
}

BOOL ZoneCtrl::RollUpCompany(const std::string& selectList, bool byGuid, const std::string& key,
                             IHostCollection* collection,
                             std::span<const std::string> columnFields) {
  WaitCursor wait;
  if (key.empty() || !contactDatabase_) return FALSE;
  ComPtr<IHostQuery> query = CreateHostQueryObject();
  if (!query) return FALSE;
  const std::string table = edition::kRecordTable;
  std::string test = "Contacts.ConGUID = " + table + ".ContactGUID AND ";
  if (byGuid) {
    std::string guid;
    if (!SqlGuidLiteral(key, &guid)) return FALSE;
    test += "Contacts.ParentGUID = " + guid;
  } else {
    test += "Contacts.Company = " + SqlTextLiteral(key, SqlQuote::kDouble);
  }
  const std::string condition =
      "Contacts.ConGUID IN (SELECT Contacts.ConGUID FROM Contacts WHERE " + test;
  std::string sql = BuildWhereClause(condition, filterText_, selectList);
  // The security clause lands inside the inner selection of contacts.
  if (FAILED(TLX_GetUserSecurityClauseHook(workSpace_.Get(), kContactsTable, &sql))) return FALSE;
  sql += ")";
  sql += " AND Contacts.EntityType >= 0";
  query->SetSQL(Bstr(sql).Get());
  if (ComPtr<IHostContactResult> result = OpenListResult(contactDatabase_.Get())) {
    if (SUCCEEDED(result->Run(query.Get())))
      FillListFromRecordset(result.Get(), collection, columnFields);
  }
  return TRUE;
}

void ZoneCtrl::RollUpChildCompanies(const std::string& selectList, const std::string& parentGuid,
                                    bool parentByGuid, IHostCollection* collection,
                                    std::span<const std::string> columnFields) {
  WaitCursor wait;
  std::string parent;
  if (!contactDatabase_ || cancelled_ || !SqlGuidLiteral(parentGuid, &parent)) return;
  ComPtr<IHostQuery> query = CreateHostQueryObject();
  ComPtr<IHostContactResult> result = OpenListResult(contactDatabase_.Get());
  if (!query || !result) return;
  std::string sql = "Select * From Contacts Where (Contacts.ParentGUID = " + parent +
                    ") AND Contacts.EntityType = 1";
  if (!parentByGuid) sql += " AND Contacts.OutlineLevel = 0";
  if (FAILED(TLX_GetUserSecurityClauseHook(workSpace_.Get(), kContactsTable, &sql))) return;
  if (FAILED(query->SetSQL(Bstr(sql).Get())) || FAILED(result->Run(query.Get()))) return;

  while (!cancelled_) {
    VARIANT_BOOL end = VARIANT_TRUE;
    if (FAILED(result->GetEnd(&end)) || end != VARIANT_FALSE) break;
    if (!NextRowAllowed()) break;
    const Variant guid = FieldOf(result.Get(), "ConGUID");
    // A company already walked in this loading (the hierarchy loops back,
    // or a company is its own parent) is not walked again.
    if (guid.vt == VT_BSTR && companiesVisited_.insert(CompanyKey(guid.Str())).second) {
      const std::string child = guid.Str();
      const bool byGuid = MatchedByGuid(FieldOf(result.Get(), "OutlineLevel"));
      const std::string key = byGuid ? child : FieldOf(result.Get(), "Company").Str();
      RollUpCompany(selectList, byGuid, key, collection, columnFields);
      RollUpChildCompanies(selectList, child, byGuid, collection, columnFields);
    }
    if (FAILED(result->MoveNext())) break;
  }
}
