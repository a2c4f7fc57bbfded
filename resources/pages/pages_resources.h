// The page DLL's resources: string table, dialogs, type library and version
// block, for the edition being built.
#pragma once
#include "platform/win/resources.h"

const ModuleResources& PagesModuleResources();

// The parts it is made of.
std::map<UINT, std::string> PagesStrings();
std::map<UINT, DialogTemplate> PagesDialogs();
// The payment-item page's and dialog's templates (contract edition).
std::map<UINT, DialogTemplate> PayItemDialogs();
// The coach page's and (opportunity edition) the strategy page's templates.
std::map<UINT, DialogTemplate> SiblingPageDialogs();
const TypeLibDescription& PagesTypeLib();
