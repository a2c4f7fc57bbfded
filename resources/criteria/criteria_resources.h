// The criteria DLL's resources: string table, the page's dialog, type
// library and version block, for the edition being built.
#pragma once
#include "platform/win/resources.h"

const ModuleResources& CriteriaModuleResources();

// The parts it is made of.
std::map<UINT, std::string> CriteriaStrings();
std::map<UINT, DialogTemplate> CriteriaDialogs();
const TypeLibDescription& CriteriaTypeLib();
