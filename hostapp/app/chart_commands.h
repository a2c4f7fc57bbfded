// The script's commands on a zone's selector bar and chart: reading and
// using the bar's controls, pressing on the chart, its ticks, its points,
// its SVG, and a snapshot of the host's window.
#pragma once

namespace hostapp {

class HostSession;

// Adds `bar`, `click`, `mouse`, `tick`, `points`, `chart` and `snapshot`.
void AddChartCommands(HostSession& session);

}  // namespace hostapp
