/*
 * Creates the host's query object and opens and reads contact results. A failed creation, open or
 * field read becomes a null pointer or an empty value, so callers test what they get back instead
 * of an HRESULT.
 */
#include "common/host_queries.h"

#include "platform/com/creation.h"

namespace {

constexpr LONG kResultMode = 4;
constexpr LONG kQueryOption = 0;

}  // namespace

ComPtr<IHostQuery> CreateHostQueryObject() {
  ComPtr<IHostQuery> query;
  if (FAILED(CoCreateInstance(CLSID_HostQuery, nullptr, CLSCTX_INPROC_SERVER, IHostQuery::iid,
                              query.PutVoid())))
    query.Reset();
  return query;
}

ComPtr<IHostContactResult> OpenListResult(IContactDatabase* database) {
  ComPtr<IHostContactResult> result;
  if (!database) return result;
  const Variant none = Variant::Missing();
  if (FAILED(database->OpenResult(none, none, none, result.Put()))) result.Reset();
  if (!result) return result;
  result->SetMode(kResultMode);
  // A result that does not offer the options interface is still returned, with only its mode set.
  if (ComPtr<IQueryOptions> options = QueryAs<IQueryOptions>(result.Get()))
    options->SetOption(kQueryOption);
  return result;
}

Variant ResultField(IHostContactResult* result, const char* field) {
  VARIANT value;
  VariantInit(&value);
  if (FAILED(result->GetField(Bstr(field).Get(), &value))) {
    // Frees whatever a failing GetField may have left in the value.
    VariantClear(&value);
    return Variant();
  }
  return Variant::Adopt(&value);
}
