// Doc rows to and from DocumentRecord. Rows are found by their GUID, which is
// checked before it stands in a query text; values are written through bound
// parameters.
#include "hostapp/objects/document_record.h"

#include <iterator>
#include <memory>
#include <vector>

#include "hostapp/db/contact_db.h"
#include "hostapp/db/guid_text.h"

namespace hostapp {
namespace {

// A column and the record member it holds: a text (GUIDs too), a number
// with its value for NULL, or, with neither, the date.
struct DocColumn {
  const char* name;
  ColumnType type;
  std::string DocumentRecord::*text;
  LONG DocumentRecord::*number;
  LONG ifNull;
};

using R = DocumentRecord;
using T = ColumnType;

// In the order of DocField.
// clang-format off
const DocColumn kDocColumns[] = {
    {"DocGUID",            T::kGuid, &R::guid,         nullptr, 0},
    {"FollowUpGUID",       T::kGuid, &R::followUpGuid, nullptr, 0},
    {"ActionTemplateGUID", T::kGuid, &R::typeGuid,     nullptr, 0},
    {"ConGUID",            T::kGuid, &R::contactGuid,  nullptr, 0},
    {"UserGUID",           T::kGuid, &R::userGuid,     nullptr, 0},
    {"SDate",              T::kDate, nullptr,          nullptr, 0},
    {"DocDesc",            T::kText, &R::description,  nullptr, 0},
    {"DocFlags",           T::kLong, nullptr,          &R::flags, 0},
    {"TemplateValue",      T::kLong, nullptr,          &R::templateValue, 0},
    {"ViewSecType",        T::kLong, nullptr,          &R::viewType, kSecurityEverybody},
    {"EditSecType",        T::kLong, nullptr,          &R::editType, kSecurityEverybody},
    {"ViewGUID",           T::kGuid, &R::viewGuid,     nullptr, 0},
    {"EditGUID",           T::kGuid, &R::editGuid,     nullptr, 0},
    {"ContactName",        T::kText, &R::contactName,  nullptr, 0},
};
// clang-format on
static_assert(std::size(kDocColumns) == size_t(DocField::kCount));

std::string SelectText(const std::string& literal) {
  std::string sql = "SELECT ";
  for (size_t i = 0; i < std::size(kDocColumns); ++i)
    sql += std::string(i ? ", " : "") + kDocColumns[i].name;
  // The literal was checked, so it can stand in the text.
  return sql + " FROM Doc WHERE DocGUID = " + literal;
}

std::string TextOf(const Variant& v) { return v.vt == VT_BSTR ? BstrToString(v.bstrVal) : ""; }

void ReadColumn(const DocColumn& c, const Variant& v, DocumentRecord* r) {
  if (c.text) {
    std::string literal;
    // GUIDs in their normal form, whatever form the row holds.
    const bool guid = c.type == T::kGuid && NormalizeGuidLiteral(TextOf(v), &literal);
    r->*c.text = guid ? literal : TextOf(v);
  } else if (c.number) {
    LONG n = 0;
    r->*c.number = v.IsNull() || v.IsEmpty() || !v.ToLong(&n) ? c.ifNull : n;
  } else {
    r->date = v.vt == VT_DATE ? v.date : 0;
  }
}

// Empty GUIDs and contact names are stored as NULL, the description as it is.
Variant ColumnValue(const DocColumn& c, const DocumentRecord& r) {
  if (c.text) {
    const std::string& text = r.*c.text;
    return text.empty() && c.text != &R::description ? Variant::Null() : Variant(text);
  }
  if (c.number) return Variant(r.*c.number);
  return Variant::Date(r.date);
}

// The rowid of the Doc row of `literal`; 0 when there is none.
bool FindRow(HostContext* ctx, const std::string& literal, int64_t* rowId, std::string* error) {
  std::unique_ptr<DbCursor> cursor =
      ctx->db->OpenCursor("SELECT DocGUID FROM Doc WHERE DocGUID = " + literal, "Doc", error);
  if (!cursor) return false;
  *rowId = cursor->AtEnd() ? 0 : cursor->RowId();
  return true;
}

}  // namespace

bool ReadDocumentRecord(HostContext* ctx, const std::string& guid, DocumentRecord* out) {
  std::string literal;
  if (!ctx || !ctx->db || !NormalizeGuidLiteral(guid, &literal)) return false;
  std::vector<std::string> columns;
  std::vector<std::vector<Variant>> rows;
  if (!ctx->db->Query(SelectText(literal), &columns, &rows, nullptr) || rows.empty()) return false;
  DocumentRecord r;
  for (size_t i = 0; i < std::size(kDocColumns); ++i) ReadColumn(kDocColumns[i], rows[0][i], &r);
  *out = std::move(r);
  return true;
}

bool WriteDocumentRecord(HostContext* ctx, const DocumentRecord& record, const DocFieldSet& fields,
                         bool* added, std::string* error) {
  std::string literal;
  if (!ctx || !ctx->db) {
    if (error) *error = "no contact database";
    return false;
  }
  if (!NormalizeGuidLiteral(record.guid, &literal)) {
    if (error) *error = "the document has no GUID";
    return false;
  }
  int64_t rowId = 0;
  if (!FindRow(ctx, literal, &rowId, error)) return false;
  const bool adding = rowId == 0;
  std::vector<std::string> names;
  std::vector<Variant> values;
  for (size_t i = 0; i < std::size(kDocColumns); ++i) {
    if (!adding && !fields.test(i)) continue;
    names.push_back(kDocColumns[i].name);
    Variant stored;
    const HRESULT hr =
        ConvertForColumn(kDocColumns[i].type, ColumnValue(kDocColumns[i], record), &stored);
    if (FAILED(hr)) {
      if (error) *error = std::string("value of ") + kDocColumns[i].name + " cannot be stored";
      return false;
    }
    values.push_back(std::move(stored));
  }
  if (added) *added = adding;
  return adding ? ctx->db->InsertRow("Doc", names, values, nullptr, error)
                : ctx->db->UpdateRow("Doc", rowId, names, values, error);
}

}  // namespace hostapp
