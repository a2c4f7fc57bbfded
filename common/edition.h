// The settings that tell the two editions apart: the contract edition
// (EDITION_KVR) and the opportunity edition (EDITION_PLX). Fixed when a
// deliverable is compiled; there is no switch at run time.
#pragma once
#include <array>
#include <string_view>

#include "platform/com/guid.h"

#if defined(EDITION_KVR) == defined(EDITION_PLX)
#error "compile with exactly one of EDITION_KVR and EDITION_PLX"
#endif

namespace edition {

#if defined(EDITION_KVR)
inline constexpr bool kContract = true;
#else
inline constexpr bool kContract = false;
#endif

// --- Records ---------------------------------------------------------------

inline constexpr const char* kTablePrefix = kContract ? "KVR" : "PLX";
inline constexpr const char* kRecordTable = kContract ? "KVR_Data" : "PLX_Data";
inline constexpr const char* kQuickPickTable = kContract ? "KVR_QuickPick" : "PLX_QuickPick";
inline constexpr const char* kCalculationsTable =
    kContract ? "KVR_Calculations" : "PLX_Calculations";
// The word for one record in user texts.
inline constexpr const char* kRecordWord = kContract ? "合同" : "项目";
// Host document type of a record, as the Jet GUID literal the host is given.
inline constexpr const char* kRecordDocumentType =
    kContract ? "{guid {7466DD90-5D43-11D1-AF96-0000C05D020D}}"
              : "{guid {8466DD90-5D43-11D1-AF96-0000C05D020D}}";

// The record's money columns: those the list shows as currency and sums.
#if defined(EDITION_KVR)
inline constexpr std::array<std::string_view, 3> kMoneyColumns = {"Revenue", "ReceivedAmount",
                                                                  "PurchaseCost"};
#else
inline constexpr std::array<std::string_view, 2> kMoneyColumns = {"Revenue", "Forecast"};
#endif
// The columns whose values the list shows as currency text even when they
// come as texts (every currency value is shown so anyway).
#if defined(EDITION_KVR)
inline constexpr std::array<std::string_view, 2> kListCurrencyColumns = {"Revenue",
                                                                         "ReceivedAmount"};
#else
inline constexpr std::array<std::string_view, 2> kListCurrencyColumns = {"Revenue", "Forecast"};
#endif

// --- The state exchange between the list zone and the funnel chart ---------

// The list zone's states: roll-up, view all, use filter, 0, 0.
inline constexpr const char* kStatesFormat =
    kContract ? "[KvrStates(%d|%d|%d|%d|%d)]" : "[PlxStates(%d|%d|%d|%d|%d)]";
// The command with which the funnel chart asks for the states.
inline constexpr const char* kSendStatesCommand = kContract ? "KvrSendStates" : "PlxSendStates";
// Tags the states are sent to, in this order.
inline constexpr const char* kGraphTag = kContract ? "KVRGraph" : "PLXGraph";
inline constexpr const char* kFunnelProgId =
    kContract ? "KvrFunnel.KvrFunnelCtrl.1" : "PlxFunnel.PlxFunnelCtrl.1";
// The list zone's tag, at which the funnel chart asks for the states.
inline constexpr const char* kListZoneTag = kContract ? "KVR2" : "PLX2";

// --- The list zone module's identities ---------------------------------------

inline constexpr const char* kZoneCtrlProgId =
    kContract ? "KvrZone.Kvr2Ctrl.1" : "PlxZone.Plx2Ctrl.1";
inline constexpr CLSID kZoneCtrlClsid = kContract
                                            ? MakeGuid("AFC00A45-5AAA-11D1-AF96-0000C05D0202")
                                            : MakeGuid("AFC00A45-5AAA-11D1-AF96-0000C05D020D");
inline constexpr IID kZoneDispatchIid = kContract
                                            ? MakeGuid("AFC00A43-5AAA-11D1-AF96-0000C05D020F")
                                            : MakeGuid("AFC00A43-5AAA-11D1-AF96-0000C05D020D");
inline constexpr IID kZoneEventsIid = kContract ? MakeGuid("AFC00A44-5AAA-11D1-AF96-0000C05D0201")
                                                : MakeGuid("AFC00A44-5AAA-11D1-AF96-0000C05D020D");
inline constexpr GUID kZoneTypeLib = kContract ? MakeGuid("AFC00A42-5AAA-11D1-AF96-0000C05D020E")
                                               : MakeGuid("AFC00A42-5AAA-11D1-AF96-0000C05D020D");
inline constexpr WORD kZoneTypeLibMajor = 1;
inline constexpr WORD kZoneTypeLibMinor = 0;
// Both editions' list zones share one property page class.
inline constexpr CLSID kZonePageClsid = MakeGuid("AFC00A46-5AAA-11D1-AF96-0000C05D020D");
inline constexpr const char* kZonePageProgId =
    kContract ? "KvrZone.Kvr2PropPage.1" : "PlxZone.Plx2PropPage.1";

// Names in the type library.
inline constexpr const char* kZoneTypeLibName = kContract ? "KvrZoneLib" : "PlxZoneLib";
inline constexpr const char* kZoneDispatchName = kContract ? "_DKvrZone" : "_DPlxZone";
inline constexpr const char* kZoneEventsName = kContract ? "_DKvrZoneEvents" : "_DPlxZoneEvents";
inline constexpr const char* kZoneCoClassName = kContract ? "KvrZone" : "PlxZone";
inline constexpr const char* kZoneTypeLibHelp =
    kContract ? "Orvo KVR ActiveX Control Module" : "Orvo PLX ActiveX Control Module";
inline constexpr const char* kZoneTypeLibHelpFile = kContract ? "KvrZone.hlp" : "PlxZone.hlp";
inline constexpr const char* kZoneDispatchHelp = kContract
                                                     ? "Dispatch interface for Orvo Kvr2 Control"
                                                     : "Dispatch interface for Orvo Plx2 Control";
inline constexpr const char* kZoneEventsHelp =
    kContract ? "Event interface for Orvo Kvr2 Control" : "Event interface for Orvo Plx2 Control";
inline constexpr const char* kZoneCoClassHelp =
    kContract ? "Orvo Kvr2 Control" : "Orvo Plx2 Control";

// Resource texts that name the module (strings 1 and 2, the version block).
inline constexpr const char* kZoneTypeName = kContract ? "ZD Kvr2 Control" : "Orvo Plx2 Control";
inline constexpr const char* kZonePageTypeName =
    kContract ? "ZD Kvr2 Property Page" : "Orvo Plx2 Property Page";
inline constexpr const char* kZoneModuleDescription =
    kContract ? "Kvr2 ActiveX Control Module" : "Plx2 ActiveX Control Module";
inline constexpr const char* kZoneFileVersion = "7.1.6.84";

// The list zone's About box.
inline constexpr const char* kAboutCaption = kContract ? "关于合同管理" : "关于项目管理";
inline constexpr const char* kAboutLine = kContract ? "合同管理模块" : "项目管理模块";

// --- The funnel chart module's identities ------------------------------------

inline constexpr const char* kFunnelPageProgId =
    kContract ? "KvrFunnel.KvrFunnelPropPage.1" : "PlxFunnel.PlxFunnelPropPage.1";
inline constexpr CLSID kFunnelCtrlClsid = kContract
                                              ? MakeGuid("024B561D-E8FE-11D1-9BCD-00104B278B7C")
                                              : MakeGuid("024B561D-E8FE-11D1-9BCD-00104B278B7B");
inline constexpr IID kFunnelDispatchIid = kContract
                                              ? MakeGuid("024B561B-E8FE-11D1-9BCD-00104B278B7C")
                                              : MakeGuid("024B561B-E8FE-11D1-9BCD-00104B278B7B");
inline constexpr IID kFunnelEventsIid = kContract
                                            ? MakeGuid("024B561C-E8FE-11D1-9BCD-00104B278B7C")
                                            : MakeGuid("024B561C-E8FE-11D1-9BCD-00104B278B7B");
inline constexpr GUID kFunnelTypeLib = kContract
                                           ? MakeGuid("024B561A-E8FE-11D1-9BCD-00104B278B7C")
                                           : MakeGuid("024B561A-E8FE-11D1-9BCD-00104B278B7B");
inline constexpr WORD kFunnelTypeLibMajor = 1;
inline constexpr WORD kFunnelTypeLibMinor = 0;
inline constexpr CLSID kFunnelPageClsid = kContract
                                              ? MakeGuid("024B561E-E8FE-11D1-9BCD-00104B278B7C")
                                              : MakeGuid("024B561E-E8FE-11D1-9BCD-00104B278B7B");

// Names in the type library.
inline constexpr const char* kFunnelTypeLibName = kContract ? "KvrFunnelLib" : "PlxFunnelLib";
inline constexpr const char* kFunnelDispatchName = kContract ? "_DKvrFunnel" : "_DPlxFunnel";
inline constexpr const char* kFunnelEventsName =
    kContract ? "_DKvrFunnelEvents" : "_DPlxFunnelEvents";
inline constexpr const char* kFunnelCoClassName = kContract ? "KvrFunnel" : "PlxFunnel";
inline constexpr const char* kFunnelTypeLibHelp =
    kContract ? "Orvo KVR Graph ActiveX Control Module" : "Orvo PLX Graph ActiveX Control Module";
inline constexpr const char* kFunnelTypeLibHelpFile =
    kContract ? "KvrFunnel.hlp" : "PlxFunnel.hlp";
inline constexpr const char* kFunnelDispatchHelp = kContract
                                                       ? "Dispatch interface for KvrFunnel Control"
                                                       : "Dispatch interface for PlxFunnel Control";
inline constexpr const char* kFunnelEventsHelp =
    kContract ? "Event interface for KvrFunnel Control" : "Event interface for PlxFunnel Control";
inline constexpr const char* kFunnelCoClassHelp =
    kContract ? "KvrFunnel Control" : "PlxFunnel Control";

// Resource texts that name the module (strings 1 and 2, the version block).
inline constexpr const char* kFunnelTypeName =
    kContract ? "KvrFunnel Control" : "PlxFunnel Control";
inline constexpr const char* kFunnelPageTypeName =
    kContract ? "KvrFunnel Property Page" : "PlxFunnel Property Page";
inline constexpr const char* kFunnelModuleDescription =
    kContract ? "KvrFunnel ActiveX Control Module" : "PlxFunnel ActiveX Control Module";
inline constexpr const char* kFunnelFileVersion = "6.2.14.50";
inline constexpr const char* kFunnelDescriptiveName =
    kContract ? "Fernlake合同漏斗" : "Fernlake项目漏斗";
inline constexpr const char* kFunnelAboutCaption =
    kContract ? "关于KvrFunnel控件" : "关于PlxFunnel控件";
inline constexpr const char* kFunnelAboutLine =
    kContract ? "KvrFunnel Control, Version 1.0" : "PlxFunnel Control, Version 1.0";
// The funnel's answer to the list zone's states.
inline constexpr const char* kStatesCommand = kContract ? "KvrStates" : "PlxStates";

}  // namespace edition
