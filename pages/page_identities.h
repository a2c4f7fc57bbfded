// The page DLL's COM identities and class names, which differ between the
// editions.
#pragma once
#include "common/edition.h"

#if defined(EDITION_KVR)
#define RECORD_PAGE_CLASS CZDKvrCntrPage
#define RECORD_DATA_CLASS CContractData
#else
#define RECORD_PAGE_CLASS CQPlxOppPage
#define RECORD_DATA_CLASS COpportunityData
#endif

namespace pages_id {

// The module's type library.
inline constexpr GUID kTypeLib = edition::kContract
                                     ? MakeGuid("52C2F696-C3F6-11D1-AFBB-0000C05D020E")
                                     : MakeGuid("52C2F696-C3F6-11D1-AFBB-0000C05D020D");
inline constexpr WORD kTypeLibMajor = 4;
inline constexpr WORD kTypeLibMinor = 0;
inline constexpr const char* kTypeLibName = edition::kContract ? "ZDKvrPPages" : "VIdeVEages";

// The record page.
inline constexpr CLSID kRecordPageClsid = edition::kContract
                                              ? MakeGuid("14A07640-5D3A-11D1-AF96-0000C05D020E")
                                              : MakeGuid("14A07640-5D3A-11D1-AF96-0000C05D020D");
inline constexpr const char* kRecordPageProgId =
    edition::kContract ? "KvrAttach.CZDKvrCntrPage" : "VIDEVE.CQPlxOppPage";
inline constexpr const char* kRecordPageClassName =
    edition::kContract ? "CZDKvrCntrPage" : "CQPlxOppPage";

// The coach page (both editions) and the strategy page (opportunity
// edition).
inline constexpr CLSID kCoachPageClsid = edition::kContract
                                             ? MakeGuid("A1C45640-9993-11D1-AFB0-0000C05D020E")
                                             : MakeGuid("A1C45640-9993-11D1-AFB0-0000C05D020D");
inline constexpr const char* kCoachPageProgId =
    edition::kContract ? "KvrAttach.CZDKvrCoachPage" : "VIDEVE.CQPlxCoachPage";
inline constexpr CLSID kStrategyPageClsid = MakeGuid("0D2F1970-5F83-11D1-AF96-0000C05D020D");
inline constexpr const char* kStrategyPageProgId = "VIDEVE.CQPlxStrategyPage";

// The payment-item page and its dialog (contract edition only); the page's
// class identifier is its own in no edition but this one.
inline constexpr CLSID kPayItemPageClsid = MakeGuid("A9929D61-64D4-11D1-9D98-006097CCE443");
inline constexpr const char* kPayItemPageProgId = "KvrAttach.CPayItemPage";
// The dialog's dispatch interface and the class the type library declares
// for it (nothing creates the dialog through COM).
inline constexpr IID kPayItemDialogIid = MakeGuid("CCBAB266-266D-4A92-8F07-FD4EF70AF540");
inline constexpr CLSID kPayItemDialogClsid = MakeGuid("50260EF6-FC28-455F-BA3D-564A72BF452D");

}  // namespace pages_id

namespace pages_id {

// Texts of the module's version block and type library.
inline constexpr const char* kModuleDescription =
    edition::kContract ? "Kvr Property Pages Module" : "Plx Property Pages Module";
inline constexpr const char* kFileVersion = "7.1.6.84";
inline constexpr const char* kTypeLibHelp =
    edition::kContract ? "Orvo KVR Property Pages" : "Orvo PLX Property Pages";

}  // namespace pages_id
