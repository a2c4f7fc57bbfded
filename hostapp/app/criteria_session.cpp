/*
 * Keeps one criteria object, its property-change connection and the list of typed terms between
 * script lines. New must succeed first, because the other verbs reach the object through Object(),
 * which throws without one. Where checks a criterion with the object and stores it as a finished
 * literal; Run combines the stored terms with the object's fixed values and prints the matching
 * contacts. The object counts fields from 1 in its getters but from 0 in its position-based calls,
 * so the code converts between the two throughout.
 */
#include "hostapp/app/criteria_session.h"

#include "hostapp/objects/field_name.h"
#include "hostapp/app/criteria_query.h"
#include "hostapp/app/host_session.h"
#include "hostapp/app/property_sheet.h"
#include "hostapp/app/script_arguments.h"
#include "hostapp/app/script_line.h"
#include "hostapp/app/sheet_frame.h"
#include "hostapp/db/contact_db.h"
#include "hostapp/objects/host_objects.h"
#include "platform/com/creation.h"
#include "platform/com/ole.h"

namespace hostapp {

namespace {

const char* TypeName(SHORT type) {
  switch (type) {
    case kCriteriaText: return "text";
    case kCriteriaDate: return "date";
    case kCriteriaInteger: return "integer";
    case kCriteriaCurrency: return "currency";
    default: return "unknown";
  }
}

// Recognizes the two operators whose value is a pattern and not a plain value.
bool IsPattern(const std::string& op) {
  return SameFieldName(op, "Like") || SameFieldName(op, "Not Like");
}

}  // namespace

// Prints each property change the object tells of, with the trace on.
class CriteriaSession::ChangeSink : public ComObject<IPropertyNotifySink> {
 public:
  explicit ChangeSink(HostSession& s) : s_(s) {}
  HRESULT OnChanged(DISPID id) override {
    s_.Trace("changed: " + std::to_string(id));
    return S_OK;
  }
  // S_OK lets the edit go ahead; S_FALSE would veto it.
  HRESULT OnRequestEdit(DISPID) override { return S_OK; }

 private:
  HostSession& s_;
};

CriteriaSession::~CriteriaSession() { Release(); }

// Can be called repeatedly: the pointers are null after the first call, so shutdown, New and the
// destructor can each use it. Unadvise comes first because it needs the connection point, and
// because the sink refers to the host session and must not be called once that is gone.
void CriteriaSession::Release() {
  if (point_) point_->Unadvise(cookie_);
  point_ = nullptr;
  object_ = nullptr;
  terms_.clear();
}

ICriteriaLiterals& CriteriaSession::Object() const {
  if (!object_) throw ScriptError("no criteria object: run criteria new PROGID first");
  return *object_;
}

// Builds everything in local pointers and stores them only after Advise succeeds, so a failure on
// the way leaves the session without an object and not with a half-connected one.
void CriteriaSession::New(const std::string& progId) {
  if (!s_.Context().db) throw ScriptError("no database is open");
  // The old object and its terms go before the new one is created. A failed New therefore does not
  // bring the previous object back.
  Release();
  ComPtr<ICriteriaLiterals> object;
  const HRESULT hr = CreateObjectByName(progId.c_str(), ICriteriaLiterals::iid, object.PutVoid());
  // A creation that reports success but yields no pointer is treated as a missing interface, so
  // the error text still has a failure code to explain.
  if (FAILED(hr) || !object)
    throw ScriptError(s_.CreationFailure(progId, FAILED(hr) ? hr : E_NOINTERFACE));
  ComPtr<IContactDatabase> database = CreateContactDatabase(&s_.Context());
  object->PutContactDatabase(database.Get());
  ComPtr<IHostCollection> literals = CreateHostCollection();
  object->PutRefLiterals(literals.Get());
  ComPtr<IConnectionPointContainer> container = QueryAs<IConnectionPointContainer>(object.Get());
  ComPtr<IConnectionPoint> point;
  if (!container || FAILED(container->FindConnectionPoint(IPropertyNotifySink::iid, point.Put())))
    throw ScriptError(progId + " tells no property changes: it has no property-change point");
  ComPtr<ChangeSink> sink = MakeCom<ChangeSink>(s_);
  // The cookie goes straight into the member, but it counts only while point_ is set, and that
  // happens below. The connection point holds its own reference to the sink, so the local pointer
  // may go out of scope.
  if (FAILED(point->Advise(sink.Get(), &cookie_)))
    throw ScriptError(progId + " refused the host's property sink");
  object_ = std::move(object);
  point_ = std::move(point);
  Bstr name;
  SHORT count = 0;
  object_->GetDisplayName(name.Put());
  object_->GetFieldCount(&count);
  s_.Script().Print("criteria: " + name.Str() + ", " + std::to_string(count) + " fields");
}

std::string CriteriaSession::Label(SHORT field) const {
  Bstr text;
  Object().GetFieldLabel(text.Put(), field);
  return text.Str();
}

std::string CriteriaSession::Column(SHORT field) const {
  Bstr text;
  Object().GetFieldColumn(text.Put(), field);
  return text.Str();
}

// Takes a position from 0, unlike Label and Column, which take a field number from 1.
SHORT CriteriaSession::FieldType(SHORT position) const {
  SHORT type = -1;
  Object().GetFieldType(&type, SHORT(position + 1));
  return type;
}

// Runs the checks from cheap to specific: field, operator, pattern against type, then the literal.
// Each refusal prints a line and returns, leaving terms_ unchanged. The caller guarantees at least
// three words.
void CriteriaSession::Where(const std::vector<std::string>& words) {
  ICriteriaLiterals& object = Object();
  // "Not Like" is one operator of two words.
  size_t valueAt = 2;
  std::string typedOp = words[1];
  // The two-word form needs a fourth word for the value. `Name Not Like A*` gives the operator
  // `Not Like` and the value `A*`, while `Name Not Like` is read as the operator `Not` with the
  // value `Like`.
  if (words.size() > 3 && SameFieldName(words[1], "Not") &&
      SameFieldName(words[2], "Like")) {
    typedOp = words[1] + " " + words[2];
    valueAt = 3;
  }
  const std::string value = JoinWords(words, valueAt);
  auto refuse = [&](const std::string& why) {
    s_.Script().Print("refused: " + words[0] + " " + typedOp + " " + value + ": " + why);
  };

  SHORT position = 0;
  SHORT skip = 0;
  // These lookups answer 1 for yes, so S_OK (0) means no and the usual success macros would
  // misread it.
  if (object.FindCriteriaField(Bstr(words[0]).Get(), &position, &skip) != 1)
    return refuse("no such field");
  if (object.IsOperatorAllowed(Bstr(typedOp).Get(), &position, 0) != 1)
    return refuse("the field does not take this operator");
  BSTR* ops = nullptr;
  SHORT opCount = 0;
  // Stays empty when the list cannot be had or holds no match, and both cases end in the refusal
  // below.
  std::string op;
  if (object.GetOperatorList(position, 0, &ops, &opCount) == S_OK) {
    for (SHORT i = 0; i < opCount; ++i) {
      const std::string offered(ops[i], SysStringLen(ops[i]));
      if (SameFieldName(offered, typedOp)) {
        // The object's own spelling is kept in place of the typed one, because this text goes into
        // the SQL.
        op = offered;
        break;
      }
    }
  }
  if (op.empty()) return refuse("the field does not offer this operator");
  // A pattern on a date or an amount would give an unquoted pattern and a
  // malformed query.
  if (IsPattern(op) && FieldType(position) != kCriteriaText)
    return refuse("a pattern compares texts only");
  std::string literal, why;
  if (!CriteriaLiteral(Object(), position, value, &literal, &why)) return refuse(why);
  const SHORT field = SHORT(position + 1);
  // Terms are only appended: a second criterion on the same field is joined with AND and does not
  // replace the first.
  terms_.push_back({field, Column(field), op, literal});
  s_.Script().Print("term " + std::to_string(field) + ": " + terms_.back().column + " " + op +
                    " " + literal);
}

void CriteriaSession::PrintFields() {
  ICriteriaLiterals& object = Object();
  SHORT count = 0;
  object.GetFieldCount(&count);
  for (SHORT n = 1; n <= count; ++n) {
    Bstr op;
    object.GetDefaultOperator(op.Put(), n);
    std::string operators;
    BSTR* ops = nullptr;
    SHORT opCount = 0;
    // The operator list is asked for by position, so field 1 uses position 0, while the other
    // getters in this loop take n itself. A field without a list prints an empty operator column.
    if (object.GetOperatorList(SHORT(n - 1), 0, &ops, &opCount) == S_OK) {
      for (SHORT i = 0; i < opCount; ++i) {
        if (i > 0) operators += ", ";
        operators += std::string(ops[i], SysStringLen(ops[i]));
      }
    }
    Bstr value;
    object.GetFieldValue(value.Put(), n);
    std::string line = "field " + std::to_string(n) + ": " + Label(n) + " | " + Column(n) + " | " +
                       TypeName(FieldType(SHORT(n - 1))) + " | " + op.Str() + " | " + operators;
    if (object.GetResetFlag(n) == 1) line += " | reset";
    if (!value.Empty()) line += " | value " + value.Str();
    s_.Script().Print(line);
  }
}

void CriteriaSession::PrintPickList(const std::string& field) {
  ICriteriaLiterals& object = Object();
  SHORT position = 0;
  SHORT skip = 0;
  if (object.FindCriteriaField(Bstr(field).Get(), &position, &skip) != 1)
    throw ScriptError("no criteria field is called " + field);
  BSTR* list = nullptr;
  SHORT count = 0;
  // Having no pick list is a normal answer and prints `none`, whereas an unknown field name above
  // stops the script line with an error.
  if (object.GetFieldPickList(position, 0, &list, &count) != S_OK) {
    s_.Script().Print("picklist: none");
    return;
  }
  for (SHORT i = 0; i < count; ++i) {
    const std::string text(list[i], SysStringLen(list[i]));
    // An empty entry prints as `item 2:` with no trailing space, so it still shows and is counted.
    s_.Script().Print("item " + std::to_string(i + 1) + ":" + (text.empty() ? "" : " " + text));
  }
  s_.Script().Print("items: " + std::to_string(count));
}

void CriteriaSession::Reset() {
  const HRESULT hr = Object().ResetValues();
  // The typed terms are dropped before the result is checked, so they are gone even when the
  // object fails to reset its own values.
  terms_.clear();
  if (hr != S_OK) throw ScriptError("the criteria object could not reset its values");
}

// Leaves terms_ in place, so a second run repeats the same criteria and further terms narrow it. A
// refused fixed value prints a line and returns, but a failed query throws.
void CriteriaSession::Run() {
  std::string sql, refusal;
  if (!BuildCriteriaQuery(Object(), terms_, &sql, &refusal)) {
    s_.Script().Print("refused: " + refusal);
    return;
  }
  // Printed before the query runs, so the SQL is on view even when the database rejects it.
  s_.Script().Print("criteria: " + sql);
  ContactDb* db = s_.Context().db;
  if (!db) throw ScriptError("no database is open");
  std::vector<std::string> columns;
  std::vector<std::vector<Variant>> rows;
  std::string error;
  if (!db->Query(sql, &columns, &rows, &error)) throw ScriptError("the contact query failed: " + error);
  for (const auto& row : rows) {
    std::string line = "contact: ";
    for (size_t i = 0; i < row.size(); ++i) line += (i ? "|" : "") + ValueToText(row[i]);
    s_.Script().Print(line);
  }
  s_.Script().Print("contacts: " + std::to_string(rows.size()));
}

// Shows the object's own pages in a modal sheet and returns only when the modal run ends.
void CriteriaSession::ShowPage() {
  ICriteriaLiterals& object = Object();
  ComPtr<ISpecifyPropertyPages> specify = QueryAs<ISpecifyPropertyPages>(&object);
  CAUUID ids{};
  if (!specify || FAILED(specify->GetPages(&ids)) || ids.cElems == 0) {
    // The array may have been allocated even though the result is unusable, so it is freed before
    // the throw.
    if (ids.pElems) CoTaskMemFree(ids.pElems);
    throw ScriptError("the criteria object names no property page");
  }
  // Copying the ids and freeing the COM array at once means the throws further down have nothing
  // to clean up.
  std::vector<CLSID> pages(ids.pElems, ids.pElems + ids.cElems);
  CoTaskMemFree(ids.pElems);
  Bstr name;
  object.GetDisplayName(name.Put());
  // A property frame over the object: no document, no host page messages.
  PropertySheet sheet(name.Str(), ComPtr<IUnknown>(&object),
                      [this](const std::string& line) { s_.Trace(line); });
  sheet.SetHostPageMessages(false);
  for (const CLSID& page : pages) {
    std::string error;
    // One page that fails is traced and left out; only a sheet with no pages at all is an error.
    if (!sheet.AddPage(page, &error)) s_.Trace("criteria page: " + error);
  }
  if (sheet.PageCount() == 0) throw ScriptError("none of the criteria object's pages could be created");
  std::string why;
  if (!sheet.Open(&why)) throw ScriptError(why);
  // Declared after the sheet it refers to, so it is destroyed first.
  SheetFrame frame(sheet, [this](const std::string& line) { s_.Script().Print(line); });
  s_.Script().RunModal(frame);
  // The modal run can end with the sheet still open, so it is closed before the outcome is read.
  if (sheet.IsOpen()) sheet.Close(false);
  s_.Script().Print(std::string("criteria page: ") + (sheet.Confirmed() ? "ok" : "cancel"));
}

}  // namespace hostapp
