// The control's general property page: no controls of its own.
#pragma once
#include "platform/mfc/property_page.h"
#include "zone/zone_names.h"

class ZONE_PAGE_CLASS : public COlePropertyPage {
 public:
  ZONE_PAGE_CLASS();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};

using ZonePropPage = ZONE_PAGE_CLASS;
