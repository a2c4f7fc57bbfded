// The report DLL's resources: string table, the criteria and picker
// dialogs, type library and version block.
#pragma once
#include "platform/win/resources.h"

const ModuleResources& ReportModuleResources();

// The parts it is made of.
std::map<UINT, std::string> ReportStrings();
std::map<UINT, DialogTemplate> ReportDialogs();
const TypeLibDescription& ReportTypeLib();
