// Running a query and reading its rows; a found document can be taken as an
// object and deleted.
#include "hostapp/objects/contact_result.h"

#include "hostapp/db/guid_text.h"
#include "hostapp/objects/dispatch_util.h"
#include "hostapp/objects/field_name.h"
#include "hostapp/objects/host_objects.h"
#include "hostapp/objects/internal_interfaces.h"

namespace hostapp {

// A null or foreign query is turned away before anything is reset, so the rows of an earlier run
// stay readable then. Past that point the old cursor and error text are gone, and a run that fails
// leaves no cursor, which GetEnd reports as the end. After a successful run the cursor already
// stands on the first row, so callers read first and call MoveNext afterwards.
HRESULT HostContactResult::Run(IHostQuery* query) {
  if (!query) return E_POINTER;
  ComPtr<IHostQueryData> data = QueryAs<IHostQueryData>(query);
  if (!data) return E_INVALIDARG;  // not a query of this host
  cursor_.reset();
  lastError_.clear();
  const HostQuerySpec spec = data->Spec();
  std::string sql;
  switch (spec.kind) {
    case HostQuerySpec::kSql:
      sql = spec.text;
      break;
    case HostQuerySpec::kContact:
      // Every column is selected, so GetField can read any of them and CurrentText finds the
      // ConGUID that ReadContact needs. With a kSql query, ReadContact works only if the query's
      // own columns include ConGUID, and GetDocument likewise needs DocGUID.
      sql = "SELECT * FROM Contacts WHERE ConGUID = " + spec.text;
      break;
    case HostQuerySpec::kDocument:
      sql = "SELECT * FROM Doc WHERE DocGUID = " + spec.text;
      break;
    case HostQuerySpec::kNone:
      lastError_ = "the query holds no text";
      return E_INVALIDARG;
  }
  if (!ctx_->db) {
    lastError_ = "no contact database";
    return E_FAIL;
  }
  // A query that matches no row still succeeds: the cursor exists but is at its end. Only a cursor
  // that could not be opened gives E_FAIL, with the reason left in lastError_.
  cursor_ = ctx_->db->OpenCursor(sql, "", &lastError_);
  return cursor_ ? S_OK : E_FAIL;
}

// Calling this with no cursor, or once the end is reached, is an error and not a quiet no-op, so
// loops should test GetEnd before each step.
HRESULT HostContactResult::MoveNext() {
  if (!cursor_ || cursor_->AtEnd()) return E_FAIL;
  return cursor_->Next(&lastError_) ? S_OK : E_FAIL;
}

// Having no cursor counts as the end, so a loop on GetEnd stops at once before the first Run,
// after a failed one and after Close.
HRESULT HostContactResult::GetEnd(VARIANT_BOOL* end) {
  if (!end) return E_POINTER;
  *end = cursor_ && !cursor_->AtEnd() ? VARIANT_FALSE : VARIANT_TRUE;
  return S_OK;
}

// The mode is kept across Run and Close, and reading rows here does not depend on it. The option
// below behaves the same way.
HRESULT HostContactResult::SetMode(LONG mode) {
  mode_ = mode;
  return S_OK;
}

HRESULT HostContactResult::GetOption(LONG* value) {
  if (!value) return E_POINTER;
  *value = option_;
  return S_OK;
}

HRESULT HostContactResult::SetOption(LONG value) {
  option_ = value;
  return S_OK;
}

// The column is looked up before the row is checked, so an unknown name gives E_INVALIDARG even on
// an empty result, while a known name with no current row gives E_FAIL.
HRESULT HostContactResult::GetField(BSTR name, VARIANT* value) {
  if (!value) return E_POINTER;
  // The value is emptied on each failure; a value read overwrites it.
  const auto fail = [value](HRESULT hr) {
    // VariantInit and not VariantClear, because the caller may pass an uninitialised VARIANT, as
    // the dispatch handler below does, and clearing that would free garbage.
    VariantInit(value);
    return hr;
  };
  const DbCursor* const cursor = cursor_.get();
  if (!cursor) return fail(E_FAIL);
  const int i =
      cursor->FindColumn(name ? std::string_view(name, SysStringLen(name)) : std::string_view());
  if (i < 0) return fail(E_INVALIDARG);
  if (cursor->AtEnd()) return fail(E_FAIL);
  return cursor->CopyValue(size_t(i), value);
}

std::string HostContactResult::CurrentText(const char* column) const {
  if (!cursor_ || cursor_->AtEnd()) return "";
  const int i = cursor_->FindColumn(column);
  if (i < 0) return "";
  const Variant& v = cursor_->Value(size_t(i));
  return v.vt == VT_BSTR ? BstrToString(v.bstrVal) : "";
}

// The result is zeroed first, so it is 1 only after a full load. Just the GUID is taken from the
// row and the contact loads itself from it, so a query selecting ConGUID alone is enough. The flag
// has no effect.
HRESULT HostContactResult::ReadContact(IDispatch* contact, LONG /*flag*/, SHORT* result) {
  if (result) *result = 0;
  if (!contact) return E_POINTER;
  ComPtr<IContactLoader> loader = QueryAs<IContactLoader>(contact);
  if (!loader) return E_INVALIDARG;
  const std::string guid = CurrentText("ConGUID");
  if (guid.empty()) return E_FAIL;  // the current row is not a contact
  if (!loader->LoadContact(ctx_, guid)) return E_FAIL;
  if (result) *result = 1;
  return S_OK;
}

// Only the cursor is dropped; the error text stays readable and Run can be called again.
HRESULT HostContactResult::Close() {
  cursor_.reset();
  return S_OK;
}

// This works on the table directly and needs neither a cursor nor an earlier Run. A GUID that
// matches no document is not an error: the call returns S_OK with a result of 0, against 1 when a
// row was removed.
HRESULT HostContactResult::DeleteDocument(VARIANT documentGuid, SHORT* result) {
  if (result) *result = 0;
  std::string text, literal;
  if (!FieldNameOf(documentGuid, &text) || !NormalizeGuidLiteral(text, &literal))
    return E_INVALIDARG;
  if (!ctx_->db) return E_FAIL;
  // The literal is checked above, so it can stand in the text.
  if (!ctx_->db->Execute("DELETE FROM Doc WHERE DocGUID = " + literal, &lastError_)) return E_FAIL;
  // Execute also succeeds when nothing matched, so the change count decides the result. It must be
  // read before another statement runs on the database.
  const bool deleted = ctx_->db->LastChanges() > 0;
  if (deleted) ctx_->Trace("document: deleted " + literal);
  if (result) *result = deleted ? 1 : 0;
  return S_OK;
}

// The document comes from the current row whatever the index says. The out pointer is cleared
// first, so a caller can test it for null after a failure, as the dispatch handler does before
// releasing.
HRESULT HostContactResult::GetDocument(LONG /*index*/, IDispatch** document) {
  if (!document) return E_POINTER;
  *document = nullptr;
  const std::string guid = CurrentText("DocGUID");
  if (guid.empty()) return E_FAIL;  // no current document row
  ComPtr<IContactDocument> found = LoadDocument(ctx_, guid);
  if (!found) return E_FAIL;  // deleted since the query ran
  *document = static_cast<IDispatch*>(found.Detach());
  return S_OK;
}

const DispatchTable<HostContactResult>& HostContactResult::Dispatch() {
  using Self = HostContactResult;
  // The table is built on the first call and shared by all instances, so the handlers capture
  // nothing and get their object as an argument. Callers may bind to the numbers, so an existing
  // id should keep its meaning.
  static const DispatchTable<Self> table{
      Method<Self>(1, "MoveNext", [](Self& s, const DispArgs&, Variant*) { return s.MoveNext(); }),
      Getter<Self>(2, "GetEnd",
                   [](Self& s, const DispArgs&, Variant* r) {
                     VARIANT_BOOL end = VARIANT_TRUE;
                     HRESULT hr = s.GetEnd(&end);
                     if (SUCCEEDED(hr)) *r = Variant::Bool(end != VARIANT_FALSE);
                     return hr;
                   }),
      Method<Self>(3, "SetMode",
                   [](Self& s, const DispArgs& a, Variant*) {
                     LONG mode = 0;
                     HRESULT hr = a.GetLong(0, &mode);
                     return FAILED(hr) ? hr : s.SetMode(mode);
                   }),
      Method<Self>(4, "ReadContact",
                   [](Self& s, const DispArgs& a, Variant* r) {
                     ComPtr<IDispatch> contact = ArgObject<IDispatch>(a, 0);
                     // An omitted flag is passed on as -1.
                     LONG flag = -1;
                     if (!a.IsMissing(1)) a.GetLong(1, &flag);
                     SHORT result = 0;
                     HRESULT hr = s.ReadContact(contact.Get(), flag, &result);
                     if (SUCCEEDED(hr)) *r = Variant(result);
                     return hr;
                   }),
      Method<Self>(5, "GetField",
                   [](Self& s, const DispArgs& a, Variant* r) {
                     Bstr name;
                     HRESULT hr = ArgBstr(a, 0, &name);
                     if (FAILED(hr)) return hr;
                     // This needs no initialising, since GetField writes to it before any read. On
                     // success Adopt takes over its contents, so it must not be cleared here as
                     // well.
                     VARIANT v;
                     hr = s.GetField(name.Get(), &v);
                     if (SUCCEEDED(hr)) *r = Variant::Adopt(&v);
                     return hr;
                   }),
      Method<Self>(6, "Run",
                   [](Self& s, const DispArgs& a, Variant*) {
                     ComPtr<IHostQuery> query = ArgObject<IHostQuery>(a, 0);
                     // An argument that is absent or of another type arrives as null and is
                     // reported as E_INVALIDARG, not as the E_POINTER that Run itself would give.
                     return query ? s.Run(query.Get()) : E_INVALIDARG;
                   }),
      Method<Self>(7, "Close", [](Self& s, const DispArgs&, Variant*) { return s.Close(); }),
      Method<Self>(8, "DeleteDocument",
                   [](Self& s, const DispArgs& a, Variant* r) {
                     SHORT result = 0;
                     // The temporary Variant owns its copy of the argument and lives until the
                     // call returns, so the string inside stays valid throughout.
                     HRESULT hr = s.DeleteDocument(ArgOrMissing(a, 0), &result);
                     if (SUCCEEDED(hr)) *r = Variant(result);
                     return hr;
                   }),
      Method<Self>(9, "GetDocument",
                   [](Self& s, const DispArgs& a, Variant* r) {
                     LONG index = -1;
                     if (!a.IsMissing(0)) a.GetLong(0, &index);
                     IDispatch* document = nullptr;
                     HRESULT hr = s.GetDocument(index, &document);
                     if (SUCCEEDED(hr)) *r = Variant(document);
                     // The returned Variant holds its own reference, so the one GetDocument handed
                     // out is released here; without this the document would leak.
                     if (document) document->Release();
                     return hr;
                   }),
      Method<Self>(10, "SetOption",
                   [](Self& s, const DispArgs& a, Variant*) {
                     LONG value = 0;
                     HRESULT hr = a.GetLong(0, &value);
                     // A bad argument returns before SetOption is called, so the previous option
                     // stays.
                     return FAILED(hr) ? hr : s.SetOption(value);
                   }),
  };
  return table;
}

ComPtr<IHostContactResult> CreateHostContactResult(HostContext* ctx) {
  // Adopt takes over the reference the new object starts with; adding another would keep the
  // object alive for good.
  return ComPtr<IHostContactResult>::Adopt(new HostContactResult(ctx));
}

}  // namespace hostapp
