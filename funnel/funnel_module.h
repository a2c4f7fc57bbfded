// The module object of the funnel chart module.
#pragma once
#include "funnel/funnel_names.h"
#include "platform/mfc/control_module.h"

class FUNNEL_MODULE_CLASS : public COleControlModule {
 public:
  BOOL InitInstance() override;
  int ExitInstance() override;
};

using FunnelModule = FUNNEL_MODULE_CLASS;
