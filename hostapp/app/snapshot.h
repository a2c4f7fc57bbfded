// The host's window as a person would see it, drawn as SVG: each zone at
// its place and size with what its control shows (a list with its column
// titles, visible columns and rows, a totals box, a bar of controls, a
// chart as the chart draws itself).
#pragma once
#include <string>

#include "hostapp/app/zone_set.h"

namespace hostapp {

std::string SnapshotSvg(const ZoneSet& zones);
// Writes the whole file or, on failure, nothing (ScriptError).
void WriteWholeFile(const std::string& path, const std::string& content);

}  // namespace hostapp
