// Runs the independent reader (mdbtools) over a written file.
#pragma once
#include <cstdio>
#include <string>

namespace dao_test {

// Standard error is folded into standard output, so a tool's complaint comes back in the returned
// text. The exit status is not passed on, so a caller can judge only by that text.
inline std::string RunTool(const std::string& command) {
  std::string out;
  FILE* p = ::popen((command + " 2>&1").c_str(), "r");
  if (!p) return "popen failed";
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  ::pclose(p);
  return out;
}

inline std::string Export(const std::string& file, const std::string& table) {
  return RunTool("mdb-export -d '|' -Q -0 NULL -B -T '%Y-%m-%d %H:%M:%S' '" + file + "' '" + table + "'");
}

}  // namespace dao_test
