// Reading and writing the registry's line-oriented file.
#include "platform/com/registry_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace registry_file {
namespace {

// Starts with "#", so Decode skips it; nothing checks that it is there.
constexpr const char* kHeader = "# registry: K<tab>key | V<tab>key<tab>name<tab>value\n";

// Appends `s` with its backslashes, tabs, line breaks and NULs written as two characters, so a raw
// tab in the text is always a separator and a raw newline always ends a record. Each case needs
// its counterpart in SplitFields, which rejects escapes it does not know.
void Escape(const std::string& s, std::string* out) {
  for (char c : s) {
    switch (c) {
      case '\\':
        *out += "\\\\";
        break;
      case '\t':
        *out += "\\t";
        break;
      case '\n':
        *out += "\\n";
        break;
      case '\r':
        *out += "\\r";
        break;
      case '\0':
        *out += "\\0";
        break;
      default:
        *out += c;
        break;
    }
  }
}

// Splits a line at its tabs and undoes the escapes of each field.
bool SplitFields(const std::string& line, std::vector<std::string>* fields) {
  // Drops the fields of the line before, as Decode reuses the vector, and opens a first field for
  // back(). Empty fields are kept: "V<tab>k<tab><tab>x" gives "V", "k", "" and "x".
  fields->assign(1, std::string());
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == '\t') {
      fields->emplace_back();
      continue;
    }
    if (c != '\\') {
      fields->back() += c;
      continue;
    }
    // A backslash that ends the line escapes nothing, so the line is malformed.
    if (++i >= line.size()) return false;
    switch (line[i]) {
      case '\\':
        fields->back() += '\\';
        break;
      case 't':
        fields->back() += '\t';
        break;
      case 'n':
        fields->back() += '\n';
        break;
      case 'r':
        fields->back() += '\r';
        break;
      case '0':
        fields->back() += '\0';
        break;
      default:
        return false;
    }
  }
  return true;
}

}  // namespace

// A key-only line loses its name and value. Keys must not be empty, since Decode refuses such a
// record.
std::string Encode(const std::vector<Line>& lines) {
  std::string out = kHeader;
  for (const Line& l : lines) {
    if (l.keyOnly) {
      out += "K\t";
      Escape(l.key, &out);
    } else {
      out += "V\t";
      Escape(l.key, &out);
      out += '\t';
      Escape(l.name, &out);
      out += '\t';
      Escape(l.value, &out);
    }
    out += '\n';
  }
  return out;
}

// Stops at the first malformed line; `lines` then still holds the records before it, so use it
// only after true.
bool Decode(const std::string& text, std::vector<Line>* lines, std::string* error) {
  lines->clear();
  std::istringstream in(text);
  std::string line;
  int number = 0;
  std::vector<std::string> f;
  while (std::getline(in, line)) {
    // Counted before comments and empty lines are skipped, so an error gives the line's position
    // in the file, from 1.
    ++number;
    // No data is lost here, since Escape writes a carriage return within a field as "\r".
    if (!line.empty() && line.back() == '\r') line.pop_back();  // tolerate CRLF files
    if (line.empty() || line[0] == '#') continue;
    Line l;
    bool ok = SplitFields(line, &f);
    if (ok && f.size() == 2 && f[0] == "K") {
      l.keyOnly = true;
      l.key = f[1];
    } else if (ok && f.size() == 4 && f[0] == "V") {
      l.key = f[1];
      l.name = f[2];
      l.value = f[3];
    } else {
      ok = false;
    }
    if (!ok || l.key.empty()) {
      if (error) *error = "malformed registry line " + std::to_string(number);
      return false;
    }
    lines->push_back(std::move(l));
  }
  return true;
}

bool ReadFile(const std::string& path, std::string* text, bool* exists) {
  std::error_code ec;
  // A status that fails for another reason than absence still sets `exists`, so the caller sees an
  // unreadable file, not a missing one.
  auto status = std::filesystem::status(path, ec);
  *exists = status.type() != std::filesystem::file_type::not_found;
  if (!*exists || !std::filesystem::is_regular_file(status)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return false;
  *text = std::move(content);
  return true;
}

// The old file stays whole until the rename.
bool WriteFileAtomically(const std::string& path, const std::string& text) {
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(text.data(), std::streamsize(text.size()));
    // Pushes buffered data out now, so that a failed write shows in the test below, before the
    // rename.
    out.flush();
    if (!out) {
      out.close();
      std::remove(temp.c_str());
      return false;
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace registry_file
