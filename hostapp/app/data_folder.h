// The folder that holds the host's database and registry: the one given,
// or a fresh temporary folder removed again when the host ends.
#pragma once
#include <memory>
#include <string>

namespace hostapp {

class DataFolder {
 public:
  // `dir` empty: a new temporary folder. A given folder is created when
  // missing and kept. Null, with `error` set, when it cannot be made.
  static std::unique_ptr<DataFolder> Make(const std::string& dir, std::string* error);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::string& Path() const { return path_; }
  bool Temporary() const { return temporary_; }

 private:
  DataFolder(std::string path, bool temporary) : path_(std::move(path)), temporary_(temporary) {}
  std::string path_;
  bool temporary_;
};

}  // namespace hostapp
