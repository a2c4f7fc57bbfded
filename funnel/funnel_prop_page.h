// The control's general property page: no controls of use.
#pragma once
#include "funnel/funnel_names.h"
#include "platform/mfc/property_page.h"

class FUNNEL_PAGE_CLASS : public COlePropertyPage {
 public:
  FUNNEL_PAGE_CLASS();

 protected:
  void DoDataExchange(CDataExchange* dx) override;
};

using FunnelPropPage = FUNNEL_PAGE_CLASS;
