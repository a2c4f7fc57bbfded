/*
 * Builds the property page from its template and caption; data exchange is only
 * DDP_PostProcessing.
 */
#include "zone/zone_prop_page.h"

#include "zone/zone_resource_ids.h"

ZONE_PAGE_CLASS::ZONE_PAGE_CLASS()
    : COlePropertyPage(ThisModuleInstance(), zone_res::kPageTemplate, zone_res::kPageCaption) {}

void ZonePropPage::DoDataExchange(CDataExchange* dx) { DDP_PostProcessing(dx); }
