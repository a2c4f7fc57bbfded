// The registry's file: one line per key or value, fields separated by tabs,
// with "\" escapes so that any byte survives.
//   K<tab>key                  a key without values
//   V<tab>key<tab>name<tab>value
// Lines starting with "#" and empty lines are ignored.
#pragma once
#include <string>
#include <vector>

namespace registry_file {

struct Line {
  bool keyOnly = false;
  std::string key;
  std::string name;
  std::string value;
};

std::string Encode(const std::vector<Line>& lines);
// False with `error` set on a malformed text.
bool Decode(const std::string& text, std::vector<Line>* lines, std::string* error);

// Reads a whole file; `exists` tells a missing file from an unreadable one.
bool ReadFile(const std::string& path, std::string* text, bool* exists);
// Writes to a temporary file next to `path`, then renames it over `path`.
bool WriteFileAtomically(const std::string& path, const std::string& text);

}  // namespace registry_file
