// The report DLL's COM identities: its type library and, per report object,
// the class id, ProgID, dispinterface and type-library coclass.
#pragma once
#include "platform/com/guid.h"

namespace report_id {

inline constexpr GUID kTypeLib = MakeGuid("CC044761-84F9-11D0-B48C-0000C05E020D");
inline constexpr WORD kTypeLibMajor = 1;
inline constexpr WORD kTypeLibMinor = 0;
inline constexpr const char* kTypeLibName = "PlxReports";
inline constexpr const char* kTypeLibHelp = "Orvo PLX Report Objects";

// One report object's identity.
struct ReportIdentity {
  CLSID clsid;
  const char* progId;
  IID dispatchIid;
  const char* dispatchName;
  const char* coClassName;
  const char* coClassHelp;  // empty: the coclass has none
};

inline constexpr ReportIdentity kActionReport{
    MakeGuid("CC044765-84F9-11D0-B48C-0000C05E020D"), "PlxReports.ACTIONREPORT.10",
    MakeGuid("CC044764-84F9-11D0-B48C-0000C05E020D"), "_DActionReport", "ACTIONREPORT",
    "Action Report Object."};
inline constexpr ReportIdentity kGenReport{
    MakeGuid("CC044769-84F9-11D0-B48C-0000C05E020D"), "PlxReports.GENREPORT.10",
    MakeGuid("CC044768-84F9-11D0-B48C-0000C05E020D"), "_DGenReport", "GENREPORT",
    "Generic Report Object."};
inline constexpr ReportIdentity kWeeklyAppointments{
    MakeGuid("CC044777-84F9-11D0-B48C-0000C05E020D"), "PlxReports.WEEKLYAPPOINTMENTS.10",
    MakeGuid("CC044776-84F9-11D0-B48C-0000C05E020D"), "_DWeeklyAppointments",
    "WEEKLYAPPOINTMENTS", ""};

// The version block.
inline constexpr const char* kModuleDescription = "PlxReports DLL";
inline constexpr const char* kFileVersion = "1.0.0.1";

}  // namespace report_id
