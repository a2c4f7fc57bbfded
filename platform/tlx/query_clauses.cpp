/*
 * Both functions ask the host object they are given for a further interface, exchange text with it
 * as BSTRs, and hand the result to the caller only on success. A missing interface gives
 * E_NOINTERFACE.
 */
#include "platform/tlx/query_clauses.h"

#include <cstring>

#include "platform/tlx/host_hooks.h"

namespace {

constexpr HRESULT kInsufficientBuffer = MakeHr(0x8007007A);

}  // namespace

HRESULT TLX_GetUserSecurityClauseHook(IWorkSpace* workSpace, const char* table, std::string* sql) {
  if (!workSpace || !table || !sql) return E_POINTER;
  ComPtr<ISecurityClauseProvider> provider = QueryAs<ISecurityClauseProvider>(workSpace);
  if (!provider) return E_NOINTERFACE;
  Bstr tableName(table);
  // An in-out text: the provider may replace the string it is given.
  BSTR text = SysAllocStdString(*sql);
  HRESULT hr = provider->AppendSecurityClause(tableName.Get(), &text);
  // Adopted before the result is tested, so that whichever string the provider left is freed on
  // failure too.
  Bstr extended = Bstr::Adopt(text);
  if (SUCCEEDED(hr)) *sql = extended.Str();
  return hr;
}

HRESULT TLX_GetWhereClause(const char* filterText, char* buffer, int* length,
                           IContactDatabase* connection) {
  if (!buffer || !length || *length <= 0) return E_INVALIDARG;
  std::string text;
  // An empty filter needs no connection, so a null one is accepted here.
  if (filterText && *filterText) {
    if (!connection) return E_POINTER;
    ComPtr<IFilterClauseProvider> provider = QueryAs<IFilterClauseProvider>(connection);
    if (!provider) return E_NOINTERFACE;
    Bstr filter(filterText);
    Bstr fromWhere;
    HRESULT hr = provider->GetWhereClause(filter.Get(), fromWhere.Put());
    if (FAILED(hr)) return hr;
    text = fromWhere.Str();
  }
  const size_t needed = text.size() + 1;
  // A text of 10 bytes needs 11: a length of 11 succeeds and comes back as 10, while 10 fails and
  // comes back as 11.
  if (needed > size_t(*length)) {
    *length = int(needed);
    return kInsufficientBuffer;
  }
  std::memcpy(buffer, text.c_str(), needed);
  *length = int(text.size());
  return S_OK;
}
