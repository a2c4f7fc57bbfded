// The report file on disk: one descriptor, pages written in groups that land
// whole or not at all.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "platform/dao/jet_format.h"

namespace jet {

class JetFile {
 public:
  // Creates the file (which must not exist); throws JetError.
  static JetFile Create(const std::string& path);
  JetFile(JetFile&& o) noexcept;
  JetFile& operator=(JetFile&& o) noexcept;
  ~JetFile();

  uint32_t PageCount() const { return pages_; }
  const std::string& path() const { return path_; }

  // Writes the pages (new ones must follow the last page without a gap).
  // When a write fails the file is cut back to its earlier length and the
  // pages it overwrote get their earlier bytes, given in `earlier`; then
  // JetError 3026 (disk full) or 3051 is thrown.
  void Write(const std::map<uint32_t, Page>& pages, const std::map<uint32_t, Page>& earlier);
  // Overwrites bytes inside an existing page (no new disk space is needed);
  // false (with errno's value in
  // `err`) when the write fails. The caller undoes what it must.
  bool Patch(uint32_t page, size_t offset, const char* data, size_t n, int* err);
  // The error a failed write raises: 3026 for a full disk, else 3051.
  [[noreturn]] void Fail(int err) const;
  void Close();

 private:
  JetFile(int fd, std::string path);
  bool WritePage(uint32_t no, const Page& p, int* err);
  int fd_ = -1;
  std::string path_;
  uint32_t pages_ = 0;
  // The file mapped shared (over the largest size a file may reach): patches
  // of pages that exist are copied straight into the page cache, where
  // every reader sees them at once. Null when mapping failed.
  char* map_ = nullptr;
};

}  // namespace jet
