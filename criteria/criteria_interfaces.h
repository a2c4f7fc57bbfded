// The criteria object's own interfaces: its dual automation interface,
// which carries the fixed criteria of its property page (`_SCContract`,
// `_SCOpportunity` in the opportunity edition), and the pick-list interface
// through which the page fills its combo boxes. The C++ names of the type
// properties are the same in both editions; the dispatch names differ
// ("ContractType", "OpportunityType").
#pragma once
#include "criteria/criteria_identities.h"
#include "platform/com/dispatch.h"

#if defined(EDITION_KVR)
#define CRITERIA_DUAL _SCContract
#else
#define CRITERIA_DUAL _SCOpportunity
#endif

// DISPIDs of the dual interface.
namespace criteria_dispid {
inline constexpr DISPID kType = 1;
inline constexpr DISPID kStatus = 2;
inline constexpr DISPID kPhase = 3;
inline constexpr DISPID kDescription = 4;
inline constexpr DISPID kRevenue = 5;
inline constexpr DISPID kSalesRep = 6;
inline constexpr DISPID kCreateDate1 = 7;
inline constexpr DISPID kCreateDate2 = 8;
inline constexpr DISPID kContactDatabase = 9;
inline constexpr DISPID kTypeNum = 10;
inline constexpr DISPID kStatusNum = 11;
inline constexpr DISPID kPhaseNum = 12;
inline constexpr DISPID kLiterals = 13;
inline constexpr DISPID kClear = 14;
}  // namespace criteria_dispid

struct CRITERIA_DUAL : IDispatch {
  static constexpr IID iid = criteria_id::kDualIid;
  using Base = IDispatch;
  virtual HRESULT get_Type(BSTR* value) = 0;
  virtual HRESULT put_Type(BSTR value) = 0;
  virtual HRESULT get_Status(BSTR* value) = 0;
  virtual HRESULT put_Status(BSTR value) = 0;
  virtual HRESULT get_Phase(BSTR* value) = 0;
  virtual HRESULT put_Phase(BSTR value) = 0;
  virtual HRESULT get_Description(BSTR* value) = 0;
  virtual HRESULT put_Description(BSTR value) = 0;
  virtual HRESULT get_Revenue(BSTR* value) = 0;
  virtual HRESULT put_Revenue(BSTR value) = 0;
  virtual HRESULT get_SalesRep(BSTR* value) = 0;
  virtual HRESULT put_SalesRep(BSTR value) = 0;
  virtual HRESULT get_CreateDate1(BSTR* value) = 0;
  virtual HRESULT put_CreateDate1(BSTR value) = 0;
  virtual HRESULT get_CreateDate2(BSTR* value) = 0;
  virtual HRESULT put_CreateDate2(BSTR value) = 0;
  virtual HRESULT get_ContactDatabase(IDispatch** value) = 0;
  virtual HRESULT putref_ContactDatabase(IDispatch* value) = 0;
  virtual HRESULT get_TypeNum(SHORT* value) = 0;
  virtual HRESULT put_TypeNum(SHORT value) = 0;
  virtual HRESULT get_StatusNum(SHORT* value) = 0;
  virtual HRESULT put_StatusNum(SHORT value) = 0;
  virtual HRESULT get_PhaseNum(SHORT* value) = 0;
  virtual HRESULT put_PhaseNum(SHORT value) = 0;
  virtual HRESULT get_Literals(IDispatch** value) = 0;
  virtual HRESULT putref_Literals(IDispatch* value) = 0;
  virtual HRESULT Clear() = 0;

 protected:
  ~CRITERIA_DUAL() = default;
};

struct ISCPickLists : IUnknown {
  static constexpr IID iid = criteria_id::kPickListsIid;
  using Base = IUnknown;
  // Element `index` of a field's pick list: S_OK with a new copy, S_FALSE
  // past the end. With `load` a list not yet read is read first; without it
  // a field without a list offers its current value alone.
  virtual HRESULT GetTypeItem(SHORT index, SHORT load, BSTR* item) = 0;
  virtual HRESULT GetStatusItem(SHORT index, SHORT load, BSTR* item) = 0;
  virtual HRESULT GetPhaseItem(SHORT index, SHORT load, BSTR* item) = 0;
  virtual HRESULT GetContactDatabase(IDispatch** database) = 0;
  virtual HRESULT GetLiterals(IDispatch** literals) = 0;
  virtual HRESULT GetSalesRepItem(SHORT index, SHORT load, BSTR* item) = 0;

 protected:
  ~ISCPickLists() = default;
};
