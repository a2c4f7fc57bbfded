// GUID texts in the forms the host meets them: the Jet literal (any letter
// case and spacing), the braced registry form and the bare 36 characters.
#pragma once
#include <string>
#include <string_view>

namespace hostapp {

// The Jet literal "{guid {XXXXXXXX-...}}" in upper case for any of those
// forms (surrounding blanks ignored); false for anything else.
bool NormalizeGuidLiteral(std::string_view text, std::string* literal);

}  // namespace hostapp
