// The host's messages that the module's pages filter, registered when the
// module loads.
#pragma once
#include "platform/tlx/ov_property_page.h"

// The five every page of the module filters: modified, validation, page
// info, document info and disable.
OvPageMessages RegisterCommonPageMessages();
// Those and "OV Pass Address": the coach and strategy pages.
const OvPageMessages& SiblingPageMessages();
