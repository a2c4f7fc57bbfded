// The criteria DLL's type library: the object's dual interface and its
// coclass.
#include "criteria/criteria_identities.h"
#include "criteria/criteria_interfaces.h"
#include "resources/criteria/criteria_resources.h"

namespace {

// Describes the type library as data: one dual interface with its members, and the coclass that
// implements it. The member list feeds the interface entry, and the whole description is built
// once and handed out by reference. Names that speak of the record type follow the edition, while
// the dispatch ids are the same constants in both.
std::vector<TypeLibMember> DualMembers() {
  using namespace criteria_dispid;
  const bool kvr = edition::kContract;
  // Each entry holds the dispatch id, the name, the kind of member and its declaration as text.
  // The name appears again inside the declaration, so a rename must change both. Revenue and the
  // two dates are declared as BSTR, so clients pass them as text; type, status and phase have a
  // short number beside their text.
  return {
      {kType, kvr ? "ContractType" : "OpportunityType", "property",
       kvr ? "[helpstring(\"ContractType\")] BSTR ContractType"
           : "[helpstring(\"OpportunityType\")] BSTR OpportunityType"},
      {kStatus, "Status", "property", "[helpstring(\"Status\")] BSTR Status"},
      {kPhase, "Phase", "property", "[helpstring(\"Phase\")] BSTR Phase"},
      {kDescription, "Description", "property", "[helpstring(\"Description\")] BSTR Description"},
      {kRevenue, "Revenue", "property", "[helpstring(\"Revenue\")] BSTR Revenue"},
      {kSalesRep, "SalesRep", "property", "[helpstring(\"SalesRep\")] BSTR SalesRep"},
      {kCreateDate1, "CreateDate1", "property", "[helpstring(\"CreateDate1\")] BSTR CreateDate1"},
      {kCreateDate2, "CreateDate2", "property", "[helpstring(\"CreateDate2\")] BSTR CreateDate2"},
      {kContactDatabase, "ContactDatabase", "property",
       "[helpstring(\"Contact Database\")] IDispatch* ContactDatabase"},
      {kTypeNum, kvr ? "ContractTypeNum" : "OpportunityTypeNum", "property",
       kvr ? "[helpstring(\"ContractType Number\")] short ContractTypeNum"
           : "[helpstring(\"OpportunityType Number\")] short OpportunityTypeNum"},
      {kStatusNum, "StatusNum", "property", "[helpstring(\"Status Number\")] short StatusNum"},
      {kPhaseNum, "PhaseNum", "property", "[helpstring(\"Phase Number\")] short PhaseNum"},
      {kLiterals, "Literals", "property", "[helpstring(\"Literals\")] IDispatch* Literals"},
      {kClear, "Clear", "method",
       kvr ? "[helpstring(\"Clear Contract\")] HRESULT Clear()"
           : "[helpstring(\"Clear Opportunity\")] HRESULT Clear()"},
  };
}

TypeLibDescription Describe() {
  TypeLibDescription lib;
  lib.libid = criteria_id::kTypeLib;
  lib.major = criteria_id::kTypeLibMajor;
  lib.minor = criteria_id::kTypeLibMinor;
  lib.name = criteria_id::kTypeLibName;
  lib.helpString = criteria_id::kTypeLibHelp;
  // A dual interface: served through its vtable and through IDispatch.
  lib.interfaces = {{criteria_id::kDualIid, criteria_id::kDualName, "", false, DualMembers()}};
  // The coclass names its interface by the same IID as the entry above; the two must stay equal
  // for the object to lead to its members.
  lib.coclasses = {{criteria_id::kObjectClsid, criteria_id::kCoClassName, criteria_id::kCoClassHelp,
                    criteria_id::kDualIid, GUID_NULL, false}};
  return lib;
}

}  // namespace

const TypeLibDescription& CriteriaTypeLib() {
  // The module's resources keep a pointer to this description, so it has to be a static object and
  // not a temporary.
  static const TypeLibDescription lib = Describe();
  return lib;
}
