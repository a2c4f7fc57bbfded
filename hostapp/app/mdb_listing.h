// The `mdb FILE` listing: a report file read by the independent reader
// (mdbtools), printed as table:, column:, rows: and row: lines.
#pragma once
#include <string>
#include <vector>

namespace hostapp {

// The lines for the file; one "error: ..." line when it cannot be read.
std::vector<std::string> ListMdbFile(const std::string& path);

}  // namespace hostapp
