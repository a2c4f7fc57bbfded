// The lines that act on the controls of a window the script is in front of
// (the shown page of a property sheet, a modal dialog): type into, check,
// choose, press, list them, and read, click and double-click the rows of a
// list control.
#pragma once
#include <functional>
#include <string>

#include "hostapp/app/script_interpreter.h"
#include "platform/win/window.h"

namespace hostapp {

struct ControlTarget {
  HWND window;        // whose controls the lines reach
  std::string where;  // names it in errors: "page 2 (收款记录)"
};

// The lines, for help and errors.
const char* ControlLineWords();

// Runs a control line on the window's controls: false when the line is no
// control line. A line of the wrong shape calls `misfit` (which throws);
// a line that cannot be done throws ScriptError. `print` shows what the
// line reports.
bool RunControlLine(const ControlTarget& target, const Words& words,
                    const std::function<void()>& misfit,
                    const std::function<void(const std::string&)>& print);

}  // namespace hostapp
