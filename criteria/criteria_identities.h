// The criteria DLL's COM identities and class names, which differ between
// the editions.
#pragma once
#include "common/edition.h"

#if defined(EDITION_KVR)
// Being a macro, the name also reaches the constructor, the destructor and the out-of-class
// definitions. EDITION_KVR picks the class names here while edition::kContract picks the values
// below, so the two must agree.
#define CRITERIA_CLASS CSCContract
#define CRITERIA_PAGE_CLASS CSCCntrPropPage
#else
#define CRITERIA_CLASS CSCOpportunity
#define CRITERIA_PAGE_CLASS CSCOppPropPage
#endif

namespace criteria_id {

// The module's type library.
inline constexpr GUID kTypeLib = edition::kContract
                                     ? MakeGuid("2E5F5DD1-3734-11D0-A466-0000C00702D7")
                                     : MakeGuid("2E5F5DD1-3734-11D0-A466-0000C00702D6");
// The application object and the registration of the criteria object both read this version with
// kTypeLib, so the number registered is the number the module starts with.
inline constexpr WORD kTypeLibMajor = 4;
inline constexpr WORD kTypeLibMinor = 0;
inline constexpr const char* kTypeLibName = edition::kContract ? "KvrCriteria" : "PlxCriteria";
inline constexpr const char* kTypeLibHelp = edition::kContract
                                                ? "Fernlake KVR Selection Criteria Objects"
                                                : "Orvo PLX Selection Criteria Objects";

// The criteria object.
inline constexpr CLSID kObjectClsid = edition::kContract
                                          ? MakeGuid("1E9EA336-366C-11D0-A465-0000C00702D7")
                                          : MakeGuid("1E9EA336-366C-11D0-A465-0000C00702D6");
// Registering and unregistering both use this text; if it changes, entries made under the old name
// are no longer found by it.
inline constexpr const char* kObjectProgId =
    edition::kContract ? "DAVO.SCCONTRACT.40" : "DAVO.SCOPPOR.40";
// Repeats as text what CRITERIA_CLASS expands to; change both together.
inline constexpr const char* kObjectClassName =
    edition::kContract ? "CSCContract" : "CSCOpportunity";
// The coclass name drops the leading C of the C++ class: CSCContract becomes SCContract.
inline constexpr const char* kCoClassName = edition::kContract ? "SCContract" : "SCOpportunity";
inline constexpr const char* kCoClassHelp = edition::kContract
                                                ? "Selection Criteria Contract Object."
                                                : "Selection Criteria Opportunity Object.";
// Its dual interface and its pick-list interface.
inline constexpr IID kDualIid = edition::kContract
                                    ? MakeGuid("1E9EA334-366C-11D0-A465-0000C00702D7")
                                    : MakeGuid("1E9EA334-366C-11D0-A465-0000C00702D6");
// Must keep the spelling of CRITERIA_DUAL, which names the same interface in C++.
inline constexpr const char* kDualName = edition::kContract ? "_SCContract" : "_SCOpportunity";
inline constexpr IID kPickListsIid = edition::kContract
                                         ? MakeGuid("1E9EA338-366C-11D0-A465-0000C00702D7")
                                         : MakeGuid("1E9EA338-366C-11D0-A465-0000C00702D6");

// The criteria page.
inline constexpr CLSID kPageClsid = edition::kContract
                                        ? MakeGuid("80E09CD1-371E-11D0-A466-0000C00702D7")
                                        : MakeGuid("80E09CD1-371E-11D0-A466-0000C00702D6");
// The page factory passes this text when it unregisters, but registers the page by its class
// identifier and type name.
inline constexpr const char* kPageProgId =
    edition::kContract ? "DAVOObj.Contract.40" : "DAVOObj.Opportunity.40";
// Repeats as text what CRITERIA_PAGE_CLASS expands to.
inline constexpr const char* kPageClassName =
    edition::kContract ? "CSCCntrPropPage" : "CSCOppPropPage";

// The version block.
inline constexpr const char* kModuleDescription =
    edition::kContract ? "Kvr Selection Criteria Module" : "Plx Selection Criteria Module";
// Separate from the type library's version, which is 4.0 here.
inline constexpr const char* kFileVersion = "7.1.6.84";

}  // namespace criteria_id
