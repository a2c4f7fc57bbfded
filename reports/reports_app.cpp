/*
 * Hands the base the report type library's id and version, and leaves start and exit to it.
 */
#include "reports/reports_app.h"

#include "reports/report_identities.h"

CReportsApp::CReportsApp()
    : CModuleApp(report_id::kTypeLib, report_id::kTypeLibMajor, report_id::kTypeLibMinor) {}

BOOL CReportsApp::InitInstance() { return CModuleApp::InitInstance() ? TRUE : FALSE; }

int CReportsApp::ExitInstance() { return CModuleApp::ExitInstance(); }
