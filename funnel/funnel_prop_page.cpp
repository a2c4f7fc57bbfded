/*
 * Sets the property page's template and caption; its data exchange moves no fields itself.
 */
#include "funnel/funnel_prop_page.h"

#include "funnel/funnel_resource_ids.h"

FUNNEL_PAGE_CLASS::FUNNEL_PAGE_CLASS()
    : COlePropertyPage(ThisModuleInstance(), funnel_res::kPageTemplate, funnel_res::kPageCaption) {}

void FunnelPropPage::DoDataExchange(CDataExchange* dx) { DDP_PostProcessing(dx); }
