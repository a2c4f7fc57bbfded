// Reading a script file for `contact-host run`.
#pragma once
#include <string>

namespace hostapp {

// Reads the whole file at `path` into `text`. False, with `error` saying why,
// for a folder, a file that cannot be opened or one that cannot be read to
// its end: a script is run whole or not at all.
bool ReadScriptFile(const std::string& path, std::string* text, std::string* error);

}  // namespace hostapp
