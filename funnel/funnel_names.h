// The funnel chart's class names, which differ between the editions.
#pragma once
#include "common/edition.h"

#if defined(EDITION_KVR)
#define FUNNEL_CTRL_CLASS CKvrFunnelCtrl
#define FUNNEL_PAGE_CLASS CKvrFunnelPropPage
#define FUNNEL_MODULE_CLASS KvrFunnelModule
#else
#define FUNNEL_CTRL_CLASS CPlxFunnelCtrl
#define FUNNEL_PAGE_CLASS CPlxFunnelPropPage
#define FUNNEL_MODULE_CLASS PlxFunnelModule
#endif
