// The list zone module's resources: string table, dialogs, type library and
// version block, for the edition being built.
#pragma once
#include "platform/win/resources.h"

const ModuleResources& ZoneModuleResources();

// The parts it is made of.
std::map<UINT, std::string> ZoneStrings();
std::map<UINT, DialogTemplate> ZoneDialogs();
// The code sheet's pages and the code edit dialogs.
std::map<UINT, DialogTemplate> CodeEditDialogs();
const TypeLibDescription& ZoneTypeLib();
