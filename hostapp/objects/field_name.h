// Column names as callers give them: a VARIANT text, perhaps "Table.Column".
#pragma once
#include <string>
#include <string_view>

#include "platform/com/variant.h"

namespace hostapp {

// The name a VARIANT holds (a text, also by reference); false otherwise.
bool FieldNameOf(const VARIANT& name, std::string* out);
// The same, viewing the VARIANT's own text (valid while the VARIANT is).
bool FieldNameOf(const VARIANT& name, std::string_view* out);

// Names compared without regard to ASCII case.
bool SameFieldName(std::string_view a, std::string_view b);

// The column part of "Table.Column".
std::string_view WithoutTablePrefix(std::string_view name);

}  // namespace hostapp
