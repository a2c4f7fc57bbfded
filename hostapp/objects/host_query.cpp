// The query object. A text is checked by translating it when it is given, so
// that a refused text is refused here and not only when it runs.
#include "hostapp/objects/host_query.h"

#include "hostapp/db/guid_text.h"
#include "hostapp/db/jet_sql.h"
#include "hostapp/objects/dispatch_util.h"
#include "hostapp/objects/host_objects.h"

namespace hostapp {

// The translation serves only as a test here: spec_ keeps the Jet text as it was given, and the
// translated text is dropped on return.
HRESULT HostQuery::SetSQL(BSTR sqlText) {
  const std::string sql = BstrToString(sqlText);
  ctx_->Trace("sql: " + sql);
  std::string translated, why;
  if (!TranslateJetSql(sql, &translated, &why)) {
    // A refused text also clears the query set before it, so Spec() then answers kNone. The two
    // GUID setters differ: a refused GUID leaves the earlier query standing.
    spec_ = HostQuerySpec{};
    return E_INVALIDARG;
  }
  spec_ = {HostQuerySpec::kSql, sql};
  return S_OK;
}

// Despite the name nothing accumulates: spec_ holds one query, so this replaces an earlier
// contact, document or SQL text. A caller may pass null for result; otherwise it reads 0 unless
// the GUID was accepted.
HRESULT HostQuery::AddContact(BSTR contactGuid, SHORT* result) {
  if (result) *result = 0;
  std::string literal;
  if (!NormalizeGuidLiteral(BstrToString(contactGuid), &literal)) return E_INVALIDARG;
  spec_ = {HostQuerySpec::kContact, literal};
  if (result) *result = 1;
  return S_OK;
}

HRESULT HostQuery::SetDocumentGUID(BSTR documentGuid) {
  std::string literal;
  if (!NormalizeGuidLiteral(BstrToString(documentGuid), &literal)) return E_INVALIDARG;
  spec_ = {HostQuerySpec::kDocument, literal};
  return S_OK;
}

const DispatchTable<HostQuery>& HostQuery::Dispatch() {
  using Self = HostQuery;
  // Built once, on the first call, and shared by every HostQuery; the entries therefore take the
  // object as an argument and capture nothing.
  static const DispatchTable<Self> table{
      Method<Self>(1, "SetSQL",
                   [](Self& s, const DispArgs& a, Variant*) {
                     Bstr sql;
                     HRESULT hr = ArgBstr(a, 0, &sql);
                     return FAILED(hr) ? hr : s.SetSQL(sql.Get());
                   }),
      Method<Self>(2, "AddContact",
                   [](Self& s, const DispArgs& a, Variant* r) {
                     Bstr guid;
                     HRESULT hr = ArgBstr(a, 0, &guid);
                     if (FAILED(hr)) return hr;
                     SHORT result = 0;
                     hr = s.AddContact(guid.Get(), &result);
                     // The answer is set only on success, so a refused GUID is reported by the
                     // HRESULT alone.
                     if (SUCCEEDED(hr)) *r = Variant(result);
                     return hr;
                   }),
      Method<Self>(3, "SetDocumentGUID",
                   [](Self& s, const DispArgs& a, Variant*) {
                     Bstr guid;
                     HRESULT hr = ArgBstr(a, 0, &guid);
                     return FAILED(hr) ? hr : s.SetDocumentGUID(guid.Get());
                   }),
  };
  return table;
}

ComPtr<IHostQuery> CreateHostQuery(HostContext* ctx) {
  return ComPtr<IHostQuery>::Adopt(new HostQuery(ctx));
}

}  // namespace hostapp
