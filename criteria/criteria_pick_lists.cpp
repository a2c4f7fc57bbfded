// The criteria object's pick lists: read from the contact database's
// quick-pick and record tables through a host record set, each list built
// aside and put in place whole, and handed to the page item by item.
#include <new>

#include "common/ascii_text.h"
#include "common/database_probe.h"
#include "common/edition.h"
#include "common/quick_pick.h"
#include "common/sql_literal.h"
#include "criteria/criteria_object.h"
#include "criteria/out_string.h"
#include "platform/com/creation.h"
#include "platform/host/host_interfaces.h"
#include "platform/mfc/exceptions.h"
#include "platform/mfc/module_state.h"

namespace {

std::string QuickPickSql(QuickPickList list) {
  return quick_pick::PickListQuery(quick_pick::DataFieldOf(list));
}

}  // namespace

HRESULT CRITERIA_CLASS::ReadList(const std::string& sql, const char* column,
                                 std::vector<BSTR>* items) {
  if (!contactDatabase_) return S_FALSE;
  std::vector<BSTR> read;
  try {
    ComPtr<IHostRecordset> set;
    const HRESULT created = CoCreateInstance(CLSID_HostRecordset, nullptr, CLSCTX_INPROC_SERVER,
                                             IHostRecordset::iid, set.PutVoid());
    if (FAILED(created)) ThrowOleException(created);
    // A creation that answers success without an object is a failure too.
    if (!set) ThrowOleException(E_NOINTERFACE);
    set->SetODBC(EqualsIgnoringAsciiCase(GetDatabaseType(), "ODBC") ? VARIANT_TRUE : VARIANT_FALSE);
    set->SetDatabase(Bstr(GetDatabaseName()).Get());
    set->SetReadOnly(VARIANT_TRUE);
    set->Open(Bstr(sql).Get(), options_);
    read.push_back(SysAllocString(""));
    const Variant name(column);
    VARIANT_BOOL eof = VARIANT_TRUE;
    while (SUCCEEDED(set->GetEOF(&eof)) && eof == 0) {
      Variant value;
      set->GetField(name, &value);
      // A record set that cannot move on would read its row for ever.
      if (FAILED(set->MoveNext())) break;
      if (value.vt != VT_BSTR || SysStringLen(value.bstrVal) == 0) continue;
      BSTR text = SysAllocStringLen(value.bstrVal, SysStringLen(value.bstrVal));
      if (!text) ThrowMemoryException();
      read.push_back(text);
    }
  } catch (const CException& e) {
    FreeItems(&read);
    return e.Code();
  } catch (const std::bad_alloc&) {
    FreeItems(&read);
    return E_OUTOFMEMORY;
  }
  *items = std::move(read);
  return S_OK;
}

HRESULT CRITERIA_CLASS::LoadFieldList(int field, const std::string& sql, const char* column) {
  std::vector<BSTR> items;
  const HRESULT hr = ReadList(sql, column, &items);
  if (hr == S_OK) Field(field).list.Adopt(std::move(items));
  return hr;
}

HRESULT CRITERIA_CLASS::LoadTypeList() {
  return LoadFieldList(1, QuickPickSql(QuickPickList::kType), quick_pick::kValue);
}

HRESULT CRITERIA_CLASS::LoadStatusList() {
  return LoadFieldList(2, QuickPickSql(QuickPickList::kStatus), quick_pick::kValue);
}

HRESULT CRITERIA_CLASS::LoadPhaseList() {
  return LoadFieldList(3, QuickPickSql(QuickPickList::kPhase), quick_pick::kValue);
}

HRESULT CRITERIA_CLASS::LoadSalesRepList() {
  return LoadFieldList(6,
                       std::string("SELECT DISTINCT SalesRep FROM ") + edition::kRecordTable +
                           " ORDER BY SalesRep",
                       "SalesRep");
}

HRESULT CRITERIA_CLASS::LoadQuickPickList(const std::string& name) {
  // The name is a label today, but it goes into the statement as a value.
  const std::string sql = quick_pick::PickListQuery("[" + SqlLiteralBody(name) + "]");
  std::vector<BSTR> items;
  const HRESULT hr = ReadList(sql, quick_pick::kValue, &items);
  if (hr == S_OK) generalList_.Adopt(std::move(items));
  return hr;
}

HRESULT CRITERIA_CLASS::RunLoader(FieldState& f) {
  f.list.Free();
  switch (f.row.list) {
    case FieldList::kType: return LoadTypeList();
    case FieldList::kStatus: return LoadStatusList();
    case FieldList::kPhase: return LoadPhaseList();
    case FieldList::kSalesRep: return LoadSalesRepList();
    case FieldList::kNone: break;
  }
  return S_FALSE;
}

HRESULT CRITERIA_CLASS::GetListItem(int field, SHORT index, SHORT load, BSTR* item) {
  ModuleStateScope scope(ModuleInstance());
  if (!item) return E_POINTER;
  FieldState& f = Field(field);
  if (!f.list.IsLoaded()) {
    if (load) {
      RunLoader(f);
    } else if (!f.list.Exists()) {
      f.list.MakePlaceholder();
    }
  }
  if (!f.list.Exists() || index < 0 || index >= f.list.Count()) return S_FALSE;
  // The placeholder's one element is the value as it is now.
  if (f.list.IsPlaceholder()) return ReplaceOutString(item, f.value);
  return ReplaceOutString(item, BstrText(f.list.At(index)));
}
