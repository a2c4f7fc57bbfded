/*
 * Yields a usable directory, either the caller's or a new unique one, and records which it was so
 * that the destructor removes only a folder made here.
 */
#include "hostapp/app/data_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace hostapp {

std::unique_ptr<DataFolder> DataFolder::Make(const std::string& dir, std::string* error) {
  if (dir.empty()) {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "contact-host.XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer ending in a null
    // character.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) {
      *error = "cannot make a temporary folder under " + base.string();
      return nullptr;
    }
    return std::unique_ptr<DataFolder>(new DataFolder(buffer.data(), true));
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // An existing directory is no error for create_directories.
  if (ec || !std::filesystem::is_directory(dir)) {
    *error = "cannot use " + dir + " as the data folder" + (ec ? ": " + ec.message() : "");
    return nullptr;
  }
  return std::unique_ptr<DataFolder>(new DataFolder(dir, false));
}

DataFolder::~DataFolder() {
  if (!temporary_) return;
  // With an error code remove_all reports failure without throwing a filesystem error from the
  // destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace hostapp
