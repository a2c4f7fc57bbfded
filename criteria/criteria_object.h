// The selection-criteria object (`CSCContract`, `CSCOpportunity` in the
// opportunity edition): the COM object the host loads into its contact
// query. It keeps a copy of the criteria table with a value, a selected
// index and a pick list per field, answers the host's criteria interface,
// carries the fixed criteria of its page as automation properties (each
// change told to the advised property sinks), hands its pick lists to the
// page and names the page.
#pragma once
#include <string>
#include <vector>

#include "criteria/criteria_interfaces.h"
#include "criteria/criteria_table.h"
#include "criteria/pick_list.h"
#include "platform/com/ole.h"
#include "platform/host/criteria_literals.h"
#include "platform/tlx/conn_cmd_target.h"

class CRITERIA_CLASS : public CTLXConnCmdTarget,
                       public ISpecifyPropertyPages,
                       public ICriteriaLiterals,
                       public ISCPickLists,
                       public CRITERIA_DUAL {
 public:
  CRITERIA_CLASS();
  ~CRITERIA_CLASS() override;

  void* GetInterface(REFIID riid) override;
  static const DispatchTable<CRITERIA_CLASS>& Dispatch();

  // IDispatch of the dual interface, served by the base.
  HRESULT GetTypeInfoCount(UINT* count) override { return TlxGetTypeInfoCount(count); }
  HRESULT GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override {
    return TlxGetTypeInfo(index, lcid, info);
  }
  HRESULT GetIDsOfNames(REFIID, const char** names, UINT count, LCID, DISPID* ids) override {
    return TlxGetIDsOfNames(names, count, ids);
  }
  HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* excep, UINT*) override {
    return TlxInvoke(id, flags, params, result, excep);
  }

  // ISpecifyPropertyPages
  HRESULT GetPages(CAUUID* pages) override;

  // The dual interface.
  HRESULT get_Type(BSTR* value) override { return GetString(1, value); }
  HRESULT put_Type(BSTR value) override { return PutString(1, value); }
  HRESULT get_Status(BSTR* value) override { return GetString(2, value); }
  HRESULT put_Status(BSTR value) override { return PutString(2, value); }
  HRESULT get_Phase(BSTR* value) override { return GetString(3, value); }
  HRESULT put_Phase(BSTR value) override { return PutString(3, value); }
  HRESULT get_Description(BSTR* value) override { return GetString(4, value); }
  HRESULT put_Description(BSTR value) override { return PutString(4, value); }
  HRESULT get_Revenue(BSTR* value) override { return GetString(5, value); }
  HRESULT put_Revenue(BSTR value) override { return PutString(5, value); }
  HRESULT get_SalesRep(BSTR* value) override { return GetString(6, value); }
  HRESULT put_SalesRep(BSTR value) override { return PutString(6, value); }
  HRESULT get_CreateDate1(BSTR* value) override { return GetString(7, value); }
  HRESULT put_CreateDate1(BSTR value) override { return PutString(7, value); }
  HRESULT get_CreateDate2(BSTR* value) override { return GetString(8, value); }
  HRESULT put_CreateDate2(BSTR value) override { return PutString(8, value); }
  HRESULT get_ContactDatabase(IDispatch** value) override { return GetContactDatabase(value); }
  HRESULT putref_ContactDatabase(IDispatch* value) override { return PutContactDatabase(value); }
  HRESULT get_TypeNum(SHORT* value) override { return GetIndex(1, value); }
  HRESULT put_TypeNum(SHORT value) override { return PutIndex(1, value); }
  HRESULT get_StatusNum(SHORT* value) override { return GetIndex(2, value); }
  HRESULT put_StatusNum(SHORT value) override { return PutIndex(2, value); }
  HRESULT get_PhaseNum(SHORT* value) override { return GetIndex(3, value); }
  HRESULT put_PhaseNum(SHORT value) override { return PutIndex(3, value); }
  HRESULT get_Literals(IDispatch** value) override { return GetLiterals(value); }
  HRESULT putref_Literals(IDispatch* value) override { return PutRefLiterals(value); }
  HRESULT Clear() override;

  // ISCPickLists (GetContactDatabase and GetLiterals serve both interfaces).
  HRESULT GetTypeItem(SHORT index, SHORT load, BSTR* item) override {
    return GetListItem(1, index, load, item);
  }
  HRESULT GetStatusItem(SHORT index, SHORT load, BSTR* item) override {
    return GetListItem(2, index, load, item);
  }
  HRESULT GetPhaseItem(SHORT index, SHORT load, BSTR* item) override {
    return GetListItem(3, index, load, item);
  }
  HRESULT GetSalesRepItem(SHORT index, SHORT load, BSTR* item) override {
    return GetListItem(6, index, load, item);
  }
  HRESULT GetContactDatabase(IDispatch** database) override;
  HRESULT GetLiterals(IDispatch** literals) override;

  // ICriteriaLiterals
  HRESULT GetFieldCount(SHORT* count) override;
  HRESULT GetFieldValue(BSTR* value, SHORT field) override;
  HRESULT SetFieldValue(BSTR value, SHORT field) override;
  HRESULT GetFieldLabel(BSTR* label, SHORT field) override;
  HRESULT GetDefaultOperator(BSTR* op, SHORT field) override;
  HRESULT GetFieldColumn(BSTR* column, SHORT field) override;
  HRESULT GetFieldTable(BSTR* table, SHORT field) override;
  HRESULT GetFieldType(SHORT* type, SHORT field) override;
  HRESULT GetJoinKeyCount(SHORT* count) override;
  HRESULT GetJoinKey(SHORT index, BSTR* table, BSTR* column) override;
  HRESULT FindCriteriaField(BSTR text, SHORT* position, SHORT* skip) override;
  HRESULT IsOperatorAllowed(BSTR op, SHORT* position, SHORT skip) override;
  HRESULT FormatLiteral(BSTR* value, LONG unused, SHORT position, SHORT skip) override;
  HRESULT GetResetFlag(SHORT field) override;
  HRESULT ResetValues() override;
  HRESULT ReloadPickLists() override;
  HRESULT FreePickLists() override;
  HRESULT TranslateValue(BSTR* value, SHORT field, SHORT skip) override;
  HRESULT Reserved19(SHORT* out) override;
  HRESULT Reserved20(LONG, LONG) override { return S_FALSE; }
  HRESULT Reserved21(LONG) override { return S_FALSE; }
  HRESULT Reserved22(LONG) override { return S_FALSE; }
  HRESULT Reserved23(LONG, LONG, LONG) override { return S_FALSE; }
  HRESULT GetDisplayName(BSTR* name) override;
  HRESULT GetOperatorList(SHORT position, SHORT skip, BSTR** list, SHORT* count) override;
  HRESULT GetFieldPickList(SHORT position, SHORT skip, BSTR** list, SHORT* count) override;
  HRESULT PutContactDatabase(IDispatch* database) override;
  HRESULT PutRefLiterals(IDispatch* literals) override;

  // The list loads: 0 read, 1 (S_FALSE) no contact database, else the
  // failure of the record set's creation (the list then stays as it was).
  HRESULT LoadTypeList();
  HRESULT LoadStatusList();
  HRESULT LoadPhaseList();
  HRESULT LoadSalesRepList();
  HRESULT LoadQuickPickList(const std::string& name);
  void FreeTypeList() { Field(1).list.Free(); }
  void FreeStatusList() { Field(2).list.Free(); }
  void FreePhaseList() { Field(3).list.Free(); }
  void FreeSalesRepList() { Field(6).list.Free(); }
  void FreeQuickPickList() { generalList_.Free(); }

 protected:
  IDispatch* GetDispatchPart() override { return static_cast<CRITERIA_DUAL*>(this); }
  const IID& GetDispatchIID() const override { return criteria_id::kDualIid; }
  HRESULT DispatchGetIDsOfNames(const char** names, UINT count, DISPID* ids) override;
  HRESULT DispatchInvoke(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result) override;

 private:
  struct FieldState {
    CriteriaFieldRow row{};
    std::string label;
    std::string value;
    SHORT selected = 0;
    PickList list;
  };

  // Field number from 1; the caller has checked the range.
  FieldState& Field(int number) { return fields_[size_t(number - 1)]; }
  bool IsFieldNumber(SHORT number) const { return number >= 1 && number <= fieldCount_; }
  bool IsPosition(SHORT position) const { return position >= 0 && position < fieldCount_; }

  HRESULT GetString(int field, BSTR* value);
  HRESULT PutString(int field, BSTR value);
  HRESULT GetIndex(int field, SHORT* value);
  HRESULT PutIndex(int field, SHORT value);
  HRESULT GetListItem(int field, SHORT index, SHORT load, BSTR* item);
  // Sets a field's value and, when it has a list, its index from the list.
  void SetValueAndIndex(FieldState& f, std::string value);
  // Empties the fields (all, or those with the reset flag), telling each.
  HRESULT EmptyFields(bool onlyResettable);

  // The row's loader: frees the field's list, then reads it.
  HRESULT RunLoader(FieldState& f);
  // Reads one list aside: S_FALSE without a database, a failure when no
  // record set can be made; S_OK with `items` (the empty element first).
  HRESULT ReadList(const std::string& sql, const char* column, std::vector<BSTR>* items);
  HRESULT LoadFieldList(int field, const std::string& sql, const char* column);

  // The literal of a typed value for the field; false when it is refused.
  bool MakeLiteral(FieldState& f, std::string value, std::string* literal);

  std::string displayName_;
  std::vector<FieldState> fields_;
  SHORT fieldCount_ = 0;
  std::vector<BSTR> operators_;
  PickList generalList_;
  ComPtr<IDispatch> contactDatabase_;
  ComPtr<IDispatch> literals_;
  Variant options_;
};
