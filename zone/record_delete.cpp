// Deleting the current record: its host document is looked up and, when
// there is one, the user is asked; then the record's payment items (in the
// contract edition), its row and its document go, in that order, so that a
// failure on the way leaves no payment items or row without their record.
// The record's GUID is kept from before the question: while the question is
// up a reload may rebuild the list, so the row removed is the one that holds
// that GUID.
#include "common/database_probe.h"
#include "common/ascii_text.h"
#include "common/sql_literal.h"
#include "platform/com/creation.h"
#include "platform/mfc/exceptions.h"
#include "platform/mfc/module_state.h"
#include "platform/win/modal.h"
#include "zone/zone_ctrl.h"
#include "zone/zone_recordset.h"
#include "zone/zone_resource_ids.h"
#include "zone/zone_text.h"

namespace {

constexpr const char* kGuidField = "GUID";

// The document's text the question shows.
std::string DisplayText(IDispatch* document) {
  ComPtr<IContactDocument> own = QueryAs<IContactDocument>(document);
  Bstr text;
  if (!own || FAILED(own->GetDescription(text.Put()))) return "";
  return text.Str();
}

}  // namespace

// What the look-up took: closed and released on every path out.
struct ZoneCtrl::FoundDocument {
  ComPtr<IContactDatabase> database;
  ComPtr<IHostQuery> query;
  ComPtr<IHostContactResult> result;
  ComPtr<IDispatch> document;
  ~FoundDocument() {
    if (result) result->Close();
  }
};

void ZoneCtrl::OnDeleteRecord() {
  if (!list_ || !list_->HasWindow()) return;
  const int row = list_->GetCurrentRow();
  if (row < 0) return;
  const std::string guid = list_->GetString(kGuidField, row);
  std::string literal;
  // A row whose key is no GUID names no record: nothing goes into SQL.
  if (!SqlGuidLiteral(guid, &literal)) return;

  FoundDocument found;
  if (!FindRecordDocument(literal, &found)) return;
  if (found.document && !ConfirmDelete(found.document.Get())) return;
  if (!DeleteRecordData(literal, &found)) return;
  const int listed = list_ ? list_->SearchField(kGuidField, guid, 0) : -1;
  if (listed >= 0) list_->RemoveItem(listed);
}

bool ZoneCtrl::FindRecordDocument(const std::string& guidLiteral, FoundDocument* found) {
  if (!workSpace_ || FAILED(workSpace_->GetContactDatabase(found->database.Put())) ||
      !found->database)
    return false;
  if (FAILED(CoCreateInstance(CLSID_HostQuery, nullptr, CLSCTX_INPROC_SERVER, IHostQuery::iid,
                              found->query.PutVoid())) ||
      !found->query)
    return false;
  found->query->SetDocumentGUID(Bstr(guidLiteral).Get());
  if (FAILED(found->database->FindDocument(found->query.Get(), Variant::Missing(),
                                           Variant::Missing(), found->result.Put())) ||
      !found->result)
    return false;
  VARIANT_BOOL end = VARIANT_TRUE;
  if (SUCCEEDED(found->result->GetEnd(&end)) && end != VARIANT_TRUE)
    found->result->GetDocument(-1, found->document.Put());
  return true;
}

bool ZoneCtrl::ConfirmDelete(IDispatch* document) {
  ModuleStateScope module(ThisModuleInstance());
  const std::string question =
      FormatWithText(LoadModuleString(zone_res::kDeleteQuestion), DisplayText(document));
  return MessageBox(nullptr, question.c_str(), kZoneModuleTitle,
                    MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES;
}

bool ZoneCtrl::DeleteRecordData(const std::string& guidLiteral, FoundDocument* found) {
  // The record set comes first: without it nothing of the record is touched.
  WritableRecordset record(isOdbc_, databaseName_);
  if (!record.Created()) return false;
  if (FAILED(record.Open(std::string(" SELECT * FROM ") + edition::kRecordTable +
                         " WHERE GUID = " + guidLiteral)))
    return false;
  const bool hasRow = record.AtRow();
  if constexpr (edition::kContract) DeletePayItems(guidLiteral);
  if (hasRow && FAILED(record->Delete())) return false;
  if (found->document) {
    SHORT deleted = 0;
    found->result->DeleteDocument(Variant(guidLiteral), &deleted);
    RefreshHost(0);
  }
  return true;
}

void ZoneCtrl::DeletePayItems(const std::string& contractGuid) {
  std::string literal;
  if (!SqlGuidLiteral(contractGuid, &literal)) ThrowOleException(E_INVALIDARG);
  WritableRecordset items(EqualsIgnoringAsciiCase(GetDatabaseType(), "ODBC"), GetDatabaseName());
  if (!items.Created()) ThrowOleException(items.CreationResult());
  // Any failure ends the delete here, before the record's row goes: the
  // items left still have their record.
  const HRESULT opened =
      items.Open("SELECT * FROM KVR_PayItem_Data WHERE ContractGUID = " + literal);
  if (FAILED(opened)) ThrowOleException(opened);
  while (items.AtRow()) {
    HRESULT hr = items->Delete();
    if (SUCCEEDED(hr)) hr = items->MoveNext();
    if (FAILED(hr)) ThrowOleException(hr);
  }
}
