// The text an empty date field shows: the user locale's short-date
// picture ("yyyy/M/d" in Chinese (China)), so that the user sees in which
// order to type a date.
#pragma once
#include <string>

#include "platform/com/types.h"

PLATFORM_API std::string TLX_GetDateTemplate();
