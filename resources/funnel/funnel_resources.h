// The funnel chart module's resources: string table, dialogs, type library
// and version block, for the edition being built.
#pragma once
#include "platform/win/resources.h"

const ModuleResources& FunnelModuleResources();

// The parts it is made of.
std::map<UINT, std::string> FunnelStrings();
std::map<UINT, DialogTemplate> FunnelDialogs();
const TypeLibDescription& FunnelTypeLib();
