// Property-page data exchange with the page's objects: each call moves one
// control's value between the control and a property of the objects,
// named as their dispatch interface names it. Loading reads the first
// object's property into the member and shows it; saving takes the control's
// value into the member and puts it to every object at once, so that the
// objects hear of the changes in the order the exchange makes them.
#pragma once
#include <string>

#include "platform/mfc/data_exchange.h"

// An edit's (or any window's) text and a string property.
PLATFORM_API void DDP_Text(CDataExchange* dx, int id, std::string& member, const char* property);
// A combo box's selected index (-1 none) and a short property.
PLATFORM_API void DDP_CBIndex(CDataExchange* dx, int id, int& member, const char* property);
// Saving: a member longer than `most` characters fails the exchange after
// telling the user. Loading: the control `id` (when given) takes no more.
PLATFORM_API void DDV_MaxChars(CDataExchange* dx, const std::string& member, int most, int id = 0);
