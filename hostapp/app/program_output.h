// Runs a program with its arguments (no shell between: an argument is never
// read as a command) and collects what it prints.
#pragma once
#include <string>
#include <vector>

namespace hostapp {

struct ProgramOutput {
  bool started = false;  // false: the program could not be run
  int status = -1;       // its exit status
  std::string out;       // standard output
  std::string err;       // standard error
};

ProgramOutput RunProgram(const std::vector<std::string>& argv);

}  // namespace hostapp
