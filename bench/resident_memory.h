// The process's resident memory, for the benchmarks: what it holds in RAM
// now and the most it held since the peak was last reset (Linux /proc).
#pragma once
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace resident_memory {

// Bytes resident now; -1 when the system does not tell.
inline int64_t Now() {
  std::ifstream statm("/proc/self/statm");
  int64_t size = 0, resident = 0;
  if (!(statm >> size >> resident)) return -1;
  return resident * int64_t(sysconf(_SC_PAGESIZE));
}

// Starts the peak again from what is resident now; false when the system
// does not allow it.
inline bool ResetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return bool(clear);
}

// The most bytes resident since the last reset (or the start); -1 when the
// system does not tell.
inline int64_t Peak() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6)) * 1024;
  return -1;
}

}  // namespace resident_memory
