/*
 * Builds the query for one record and drives the host's record set, turning the failures it checks
 * into OLE exceptions. A row object is told its database, kind of source and read mode when
 * constructed, before a query is opened. A writer then tests AtEnd, calls AddNew or Edit, sets the
 * columns and ends with Update or CancelUpdate; a reader calls Get and MoveNext until AtEnd.
 */
#include "pages/record_table.h"

#include <cctype>

#include "common/edition.h"
#include "platform/com/creation.h"
#include "platform/mfc/exceptions.h"

namespace record_table {
namespace {

constexpr std::string_view kGuidPrefix = "{guid {";
constexpr std::string_view kGuidSuffix = "}}";
constexpr size_t kGuidLength = 36;

void Check(HRESULT hr) {
  if (FAILED(hr)) ThrowOleException(hr);
}

bool IsGuidText(std::string_view text) {
  if (text.size() != kGuidLength) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    // Dashes must stand at 8, 13, 18 and 23 and hex digits elsewhere. The cast matters because
    // isxdigit is undefined for a negative char.
    if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

}  // namespace

bool IsJetGuidLiteral(std::string_view text) {
  // 7 + 36 + 2 = 45 characters; checking this first keeps the substr calls below in range.
  if (text.size() != kGuidPrefix.size() + kGuidLength + kGuidSuffix.size()) return false;
  if (text.substr(0, kGuidPrefix.size()) != kGuidPrefix) return false;
  if (text.substr(text.size() - kGuidSuffix.size()) != kGuidSuffix) return false;
  return IsGuidText(text.substr(kGuidPrefix.size(), kGuidLength));
}

std::string RowQuery(const std::string& guidLiteral) {
  if (!IsJetGuidLiteral(guidLiteral)) ThrowOleException(E_INVALIDARG);
  return std::string("SELECT * FROM ") + edition::kRecordTable + " WHERE (GUID = " + guidLiteral +
         ")";
}

RecordRow::RecordRow(const std::string& databaseName, bool odbc, bool readOnly) {
  HRESULT hr = CoCreateInstance(CLSID_HostRecordset, nullptr, CLSCTX_INPROC_SERVER,
                                IHostRecordset::iid, recordset_.PutVoid());
  // A creation that succeeds without an object counts as a failure, so the other methods need no
  // null test.
  if (SUCCEEDED(hr) && !recordset_) hr = E_NOINTERFACE;
  Check(hr);
  Check(recordset_->SetODBC(odbc ? VARIANT_TRUE : VARIANT_FALSE));
  const Bstr name(databaseName);
  Check(recordset_->SetDatabase(name.Get()));
  Check(recordset_->SetReadOnly(readOnly ? VARIANT_TRUE : VARIANT_FALSE));
}

RecordRow::~RecordRow() {
  if (recordset_) recordset_->Close();
}

HRESULT RecordRow::Open(const std::string& sql) {
  const Bstr text(sql);
  return recordset_->Open(text.Get(), Variant::Missing());
}

void RecordRow::OpenOrThrow(const std::string& sql) { Check(Open(sql)); }

bool RecordRow::AtEnd() {
  VARIANT_BOOL eof = VARIANT_TRUE;
  Check(recordset_->GetEOF(&eof));
  return eof == VARIANT_TRUE;
}

void RecordRow::MoveNext() { Check(recordset_->MoveNext()); }

Variant RecordRow::Get(const char* column) { return Field(Variant(column)); }

Variant RecordRow::GetAt(SHORT index) { return Field(Variant(index)); }

Variant RecordRow::Field(const Variant& selector) {
  VARIANT value;
  VariantInit(&value);
  const HRESULT hr = recordset_->GetField(selector, &value);
  // Adopted before the check, so that the value has an owner even when Check throws.
  Variant owned = Variant::Adopt(&value);
  Check(hr);
  return owned;
}

void RecordRow::Set(const char* column, const Variant& value) {
  Check(recordset_->SetField(Variant(column), value));
}

void RecordRow::AddNew() { Check(recordset_->AddNew()); }

void RecordRow::Edit() { Check(recordset_->Edit()); }

void RecordRow::Update() {
  SHORT result = 0;
  Check(recordset_->Update(&result));
}

// The result is ignored: SaveRecord calls this while handling an exception, and a throw here would
// replace the one it passes on.
void RecordRow::CancelUpdate() { recordset_->CancelUpdate(); }

void RecordRow::Delete() { Check(recordset_->Delete()); }

}  // namespace record_table
