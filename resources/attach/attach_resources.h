// The attach DLL's resources: string table and the two dialogs, for the
// edition being built. It has no type library.
#pragma once
#include "platform/win/resources.h"

const ModuleResources& AttachModuleResources();

// The parts it is made of.
std::map<UINT, std::string> AttachStrings();
std::map<UINT, DialogTemplate> AttachDialogs();
