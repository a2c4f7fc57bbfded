// The criteria object's life, its automation properties and its page.
#include "criteria/criteria_object.h"

#include "common/database_probe.h"
#include "criteria/criteria_resource_ids.h"
#include "criteria/out_string.h"
#include "platform/mfc/app_lock.h"
#include "platform/mfc/module_state.h"

CRITERIA_CLASS::CRITERIA_CLASS() : CTLXConnCmdTarget(ThisModuleInstance()) {
  ModuleStateScope scope(ModuleInstance());
  // VT_ERROR with DISP_E_PARAMNOTFOUND is Automation's way of passing an omitted optional
  // argument.
  options_.vt = VT_ERROR;
  options_.scode = DISP_E_PARAMNOTFOUND;
  EnableAutomation();
  // Counts this object as a user of the module; the destructor gives the count back.
  AfxOleLockApp();

  displayName_ = LoadModuleString(criteria_res::kDisplayName);

  fieldCount_ = CriteriaRowCount();
  // Each object works on its own copy of the table, so values, indexes and lists are not shared
  // between objects.
  fields_ = std::vector<FieldState>(size_t(fieldCount_));
  for (SHORT i = 0; i < fieldCount_; ++i) {
    fields_[size_t(i)].row = CriteriaRows()[i];
    fields_[size_t(i)].label = CriteriaRows()[i].label;
  }
  // These strings belong to the object until FreeItems in the destructor. Their order matters,
  // because GetOperatorList cuts runs out of this array by start and count.
  for (const char* text : kOperatorTexts) operators_.push_back(SysAllocString(text));

  FindContactDatabase();
}

CRITERIA_CLASS::~CRITERIA_CLASS() {
  ModuleStateScope scope(ModuleInstance());
  contactDatabase_.Reset();
  literals_.Reset();
  FreeTypeList();
  FreeStatusList();
  FreePhaseList();
  FreeSalesRepList();
  FreeQuickPickList();
  FreeItems(&operators_);
  // Comes after the references and strings are released, so the module stays in use while they go.
  AfxOleUnlockApp();
}

// Each base has its own vtable pointer, so the cast to the exact base is needed; a plain `this`
// would hand out the wrong table through the void pointer.
void* CRITERIA_CLASS::GetInterface(REFIID riid) {
  if (riid == ISpecifyPropertyPages::iid) return static_cast<ISpecifyPropertyPages*>(this);
  if (riid == ICriteriaLiterals::iid) return static_cast<ICriteriaLiterals*>(this);
  if (riid == ISCPickLists::iid) return static_cast<ISCPickLists*>(this);
  return CTLXConnCmdTarget::GetInterface(riid);
}

HRESULT CRITERIA_CLASS::GetPages(CAUUID* pages) {
  ModuleStateScope scope(ModuleInstance());
  if (!pages) return E_POINTER;
  // Emptied before the allocation, so a caller that sees E_OUTOFMEMORY does not find a stray count
  // or pointer.
  pages->cElems = 0;
  pages->pElems = nullptr;
  // COM's task allocator is required, because the caller frees the array with CoTaskMemFree.
  auto* ids = static_cast<GUID*>(CoTaskMemAlloc(sizeof(GUID)));
  if (!ids) return E_OUTOFMEMORY;
  ids[0] = criteria_id::kPageClsid;
  pages->pElems = ids;
  pages->cElems = 1;
  return S_OK;
}

// --- Properties ------------------------------------------------------------

HRESULT CRITERIA_CLASS::GetString(int field, BSTR* value) {
  ModuleStateScope scope(ModuleInstance());
  return ReplaceOutString(value, Field(field).value);
}

void CRITERIA_CLASS::SetValueAndIndex(FieldState& f, std::string value) {
  f.value = std::move(value);
  // Exactly as stored: an index found without regard to case would name
  // another text than the value.
  if (f.row.restricted && f.list.Exists()) f.selected = f.list.PositionOf(f.value);
}

HRESULT CRITERIA_CLASS::PutString(int field, BSTR value) {
  ModuleStateScope scope(ModuleInstance());
  SetValueAndIndex(Field(field), BstrText(value));
  // Field numbers 1 to 8 equal the DISPIDs of the string properties, so the number serves as both.
  // Reordering the criteria table would announce the wrong property.
  BoundPropertyChanged(field);
  return S_OK;
}

HRESULT CRITERIA_CLASS::GetIndex(int field, SHORT* value) {
  if (!value) return E_POINTER;
  *value = Field(field).selected;
  return S_OK;
}

HRESULT CRITERIA_CLASS::PutIndex(int field, SHORT value) {
  ModuleStateScope scope(ModuleInstance());
  FieldState& f = Field(field);
  f.selected = value;
  // With a list of 4 entries, indexes 1 to 3 copy that entry's text, while 0, -1 and 4 empty the
  // value. Without a list the value stays and just the index changes.
  if (f.list.Exists()) {
    // A placeholder holds no value of its own: any index empties the text.
    BSTR item = value > 0 && value < f.list.Count() ? f.list.At(value) : nullptr;
    f.value = BstrText(item);
  }
  // The string property's identifier: the value is what changed.
  BoundPropertyChanged(field);
  return S_OK;
}

HRESULT CRITERIA_CLASS::GetContactDatabase(IDispatch** database) {
  if (!database) return E_POINTER;
  return contactDatabase_.CopyTo(database);
}

HRESULT CRITERIA_CLASS::PutContactDatabase(IDispatch* database) {
  // A null drops the stored database. Lists read earlier stay until they are freed or reloaded.
  contactDatabase_ = ComPtr<IDispatch>(database);
  return S_OK;
}

HRESULT CRITERIA_CLASS::GetLiterals(IDispatch** literals) {
  if (!literals) return E_POINTER;
  return literals_.CopyTo(literals);
}

HRESULT CRITERIA_CLASS::PutRefLiterals(IDispatch* literals) {
  // A null is ignored here and the stored object stays, unlike in PutContactDatabase.
  if (literals) literals_ = ComPtr<IDispatch>(literals);
  return S_OK;
}

HRESULT CRITERIA_CLASS::EmptyFields(bool onlyResettable) {
  for (SHORT n = 1; n <= fieldCount_; ++n) {
    FieldState& f = Field(n);
    if (onlyResettable && f.row.resetFlag != 1) continue;
    f.selected = 0;
    f.value.clear();
    // Told after index and text are both emptied, so a sink that reads the property back finds it
    // empty.
    BoundPropertyChanged(n);
  }
  return S_OK;
}

HRESULT CRITERIA_CLASS::Clear() {
  ModuleStateScope scope(ModuleInstance());
  return EmptyFields(false);
}
