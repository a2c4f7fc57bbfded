// The module object of the list zone module and its two class factories.
#pragma once
#include "platform/mfc/control_module.h"
#include "zone/zone_names.h"

class ZONE_MODULE_CLASS : public COleControlModule {
 public:
  BOOL InitInstance() override;
  int ExitInstance() override;
};

using ZoneModule = ZONE_MODULE_CLASS;
