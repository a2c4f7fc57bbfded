// The page DLL's module-wide objects.
#pragma once
#include "platform/tlx/aux_data.h"

// The module's copy of the visual-controls library's drawing data.
TLX_AUX_DATA& ModuleAuxData();
