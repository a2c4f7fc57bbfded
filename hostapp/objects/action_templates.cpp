/*
 * Finds action templates by GUID and hands them to callers as COM objects. FindActionTemplates
 * takes the text out of the criteria VARIANT, has ParseTemplateCriteria reduce it to a GUID
 * literal, and puts that literal into the query on the ActionTemplate table. The rows are copied
 * into records owned by a HostTemplateList, so reading the list later does not touch the database.
 * GetItem makes a separate HostTemplate from one record, and the two dispatch tables offer the
 * same data to late-bound callers.
 */
#include "hostapp/objects/action_templates.h"

#include <string_view>

#include "hostapp/db/contact_db.h"
#include "hostapp/db/guid_text.h"
#include "hostapp/objects/dispatch_util.h"

namespace hostapp {
namespace {

// Compared character by character, so a different case or spacing in this part makes the criteria
// unreadable.
constexpr std::string_view kCriteriaStart = "(ActionTemplateGUID) = ";

// Only A to Z in the text is folded, so the prefix must be given in lower case: "{GUID" matches
// "{guid", but a prefix of "{GUID" would match nothing.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    const char a = text[i] >= 'A' && text[i] <= 'Z' ? char(text[i] + 32) : text[i];
    if (a != prefix[i]) return false;
  }
  return true;
}

// Anything but a string, a database NULL included, reads as empty text.
std::string TextOf(const Variant& v) { return v.vt == VT_BSTR ? BstrToString(v.bstrVal) : ""; }

// The text a criteria argument holds, also by reference; false otherwise.
bool CriteriaText(const VARIANT& v, std::string* text) {
  // A script may pass a variable as a reference to another VARIANT. One such level is followed
  // before the type is looked at.
  const VARIANT* p = &v;
  if (p->vt == (VT_VARIANT | VT_BYREF)) p = p->pvarVal;
  if (!p) return false;
  if (p->vt == VT_BSTR) {
    *text = BstrToString(p->bstrVal);
    return true;
  }
  if (p->vt == (VT_BSTR | VT_BYREF) && p->pbstrVal) {
    *text = BstrToString(*p->pbstrVal);
    return true;
  }
  return false;
}

}  // namespace

bool ParseTemplateCriteria(const std::string& criteria, std::string* literal) {
  std::string_view text = criteria;
  if (text.substr(0, kCriteriaStart.size()) != kCriteriaStart) return false;
  text.remove_prefix(kCriteriaStart.size());
  // Only a Jet GUID literal may follow, so that nothing else reaches the query.
  if (!StartsWithNoCase(text, "{guid")) return false;
  return NormalizeGuidLiteral(text, literal);
}

HRESULT FindActionTemplates(HostContext* ctx, const VARIANT& criteria, IDispatch** list) {
  if (!list) return E_POINTER;
  *list = nullptr;
  std::string text, literal;
  // Criteria of the wrong type and text that does not parse end alike, before the database is
  // needed.
  if (!CriteriaText(criteria, &text) || !ParseTemplateCriteria(text, &literal)) return E_INVALIDARG;
  if (!ctx->db) return E_FAIL;
  std::vector<std::string> columns;
  std::vector<std::vector<Variant>> rows;
  // The literal was checked, so it can stand in the text.
  if (!ctx->db->Query("SELECT ActionTemplateGUID, TemplateDesc, TemplateValue FROM ActionTemplate "
                      "WHERE ActionTemplateGUID = " +
                          literal,
                      &columns, &rows, nullptr))
    return E_FAIL;
  // No match is reported as a failure, so a list that is handed out holds at least one template.
  if (rows.empty()) return E_FAIL;
  std::vector<TemplateRecord> templates;
  for (const auto& row : rows) {
    TemplateRecord r;
    r.guid = TextOf(row[0]);
    r.description = TextOf(row[1]);
    LONG value = 0;
    // A value that is NULL or does not convert leaves the record's default of 0.
    if (!row[2].IsNull() && row[2].ToLong(&value)) r.value = value;
    templates.push_back(std::move(r));
  }
  *list = new HostTemplateList(std::move(templates));
  return S_OK;
}

HRESULT HostTemplate::GetValue(LONG* value) {
  if (!value) return E_POINTER;
  *value = r_.value;
  return S_OK;
}

HRESULT HostTemplateList::GetItem(LONG index, IDispatch** item) {
  if (!item) return E_POINTER;
  *item = nullptr;
  const LONG count = LONG(templates_.size());
  // Positions count from 1, and -1 stands for the first. With three templates, -1 and 1 both give
  // element 0 and 3 gives element 2, while 0 and 4 are DISP_E_BADINDEX.
  const LONG position = index == -1 ? 1 : index;
  if (position < 1 || position > count) return DISP_E_BADINDEX;
  *item = new HostTemplate(templates_[size_t(position - 1)]);
  return S_OK;
}

const DispatchTable<HostTemplate>& HostTemplate::Dispatch() {
  using Self = HostTemplate;
  static const DispatchTable<Self> table{
      Getter<Self>(1, "GetValue",
                   [](Self& s, const DispArgs&, Variant* r) {
                     *r = Variant(s.r_.value);
                     return S_OK;
                   }),
      Getter<Self>(2, "GetGUID",
                   [](Self& s, const DispArgs&, Variant* r) {
                     *r = Variant(s.r_.guid);
                     return S_OK;
                   }),
      Getter<Self>(3, "GetDescription",
                   [](Self& s, const DispArgs&, Variant* r) {
                     *r = Variant(s.r_.description);
                     return S_OK;
                   }),
  };
  return table;
}

const DispatchTable<HostTemplateList>& HostTemplateList::Dispatch() {
  using Self = HostTemplateList;
  static const DispatchTable<Self> table{
      Method<Self>(1, "GetItem",
                   [](Self& s, const DispArgs& a, Variant* r) {
                     // A call without an index keeps -1, which GetItem takes as the first
                     // template.
                     LONG index = -1;
                     if (!a.IsMissing(0)) {
                       HRESULT hr = a.GetLong(0, &index);
                       if (FAILED(hr)) return hr;
                     }
                     IDispatch* item = nullptr;
                     HRESULT hr = s.GetItem(index, &item);
                     if (SUCCEEDED(hr)) *r = Variant(item);
                     if (item) item->Release();
                     return hr;
                   }),
  };
  return table;
}

}  // namespace hostapp
