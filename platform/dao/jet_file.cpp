/*
 * Pages reach the disk here, either whole and addressed by number or as a few bytes patched into a
 * page that already exists. A grouped write appends the new pages first and overwrites old ones
 * after that, so a failure can be undone by cutting the file and restoring the earlier bytes.
 * Patches go through a shared mapping when there is one, else through the descriptor. The page
 * count decides what counts as growth, and only growth draws on the process-wide space budget.
 */
#include "platform/dao/jet_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/dao/disk_space.h"
#include "platform/dao/jet_error.h"

namespace dao {
namespace {
// Bytes that file growth may still take, shared by every JetFile; a negative value means no limit.
int64_t g_budget = -1;
}
void SetDiskSpaceBudget(int64_t bytes) { g_budget = bytes; }
int64_t DiskSpaceBudget() { return g_budget; }
}  // namespace dao

namespace jet {
namespace {
constexpr size_t kLargestFile = size_t{1} << 30;  // a Jet 3.0 file's limit
}

// The mapping is far longer than the new, empty file. Touching mapped memory past the file's end
// raises SIGBUS, so Patch checks the page against pages_ before it copies.
JetFile::JetFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {
  void* m = ::mmap(nullptr, kLargestFile, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
  if (m != MAP_FAILED) map_ = static_cast<char*>(m);
}

JetFile JetFile::Create(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    int err = errno;
    if (err == EEXIST) throw JetError(kErrDatabaseExists, "Database '" + path + "' already exists.");
    if (err == ENOENT || err == ENOTDIR) throw JetError(kErrBadPath, "'" + path + "' is not a valid path.");
    throw JetError(kErrCannotOpen, "Could not create the file '" + path + "'.");
  }
  return JetFile(fd, path);
}

// The source is left with -1 and null, so its destructor neither closes nor unmaps what now
// belongs to this object.
JetFile::JetFile(JetFile&& o) noexcept
    : fd_(std::exchange(o.fd_, -1)), path_(std::move(o.path_)), pages_(o.pages_), map_(std::exchange(o.map_, nullptr)) {}

JetFile& JetFile::operator=(JetFile&& o) noexcept {
  if (this != &o) {
    Close();
    fd_ = std::exchange(o.fd_, -1);
    path_ = std::move(o.path_);
    pages_ = o.pages_;
    map_ = std::exchange(o.map_, nullptr);
  }
  return *this;
}

JetFile::~JetFile() { Close(); }

void JetFile::Close() {
  if (map_) ::munmap(map_, kLargestFile);
  map_ = nullptr;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

// With a budget of 3000, one new page takes 2048 and leaves 952; the next writes 952 bytes and
// fails. No system call failed then, so `err` is still 0 and becomes ENOSPC.
bool JetFile::WritePage(uint32_t no, const Page& p, int* err) {
  const off_t at = static_cast<off_t>(no) * kPageSize;
  size_t room = p.size();
  const bool grows = no >= pages_;
  int64_t budget = dao::DiskSpaceBudget();
  if (grows && budget >= 0 && static_cast<int64_t>(room) > budget) room = static_cast<size_t>(budget);
  size_t done = 0;
  while (done < room) {
    ssize_t w = ::pwrite(fd_, p.data() + done, room - done, at + static_cast<off_t>(done));
    if (w < 0) {
      if (errno == EINTR) continue;
      *err = errno;
      break;
    }
    done += static_cast<size_t>(w);
  }
  if (grows && budget >= 0) dao::SetDiskSpaceBudget(budget - static_cast<int64_t>(done));
  if (done == p.size()) return true;
  if (*err == 0) *err = ENOSPC;
  return false;
}

void JetFile::Write(const std::map<uint32_t, Page>& pages, const std::map<uint32_t, Page>& earlier) {
  if (fd_ < 0) throw JetError(kErrInvalidOperation, "The database '" + path_ + "' is closed.");
  const uint32_t before = pages_;
  uint32_t after = before;
  for (const auto& [no, p] : pages) after = std::max(after, no + 1);
  int err = 0;
  bool ok = true;
  // New pages first: when the disk fills, nothing the file held is touched.
  for (const auto& [no, p] : pages)
    if (no >= before && !(ok = WritePage(no, p, &err))) break;
  if (ok) {
    // Raised before the old pages are overwritten; the failure path below sets it back.
    pages_ = after;
    for (const auto& [no, p] : pages)
      if (no < before && !(ok = WritePage(no, p, &err))) break;
  }
  if (ok) return;
  pages_ = before;
  if (::ftruncate(fd_, static_cast<off_t>(before) * kPageSize) != 0) {
    // The cut failed as well: the extra bytes lie past every page the maps
    // name, so a reader still sees the earlier rows.
  }
  // Pages at or past `before` went with the cut. Errors are ignored here so that the first failure
  // is the one reported.
  for (const auto& [no, p] : earlier) {
    int ignored = 0;
    if (no < before) WritePage(no, p, &ignored);
  }
  Fail(err);
}

void JetFile::Fail(int err) const {
  if (err == ENOSPC || err == EDQUOT || err == EFBIG)
    throw JetError(kErrDiskFull, "Not enough space on disk for '" + path_ + "'.");
  throw JetError(kErrCannotOpen, "Could not write to the file '" + path_ + "'.");
}

bool JetFile::Patch(uint32_t page, size_t offset, const char* data, size_t n, int* err) {
  if (fd_ < 0 || page >= pages_) {
    *err = EBADF;
    return false;
  }
  const off_t at = static_cast<off_t>(page) * kPageSize + static_cast<off_t>(offset);
  // The copy cannot report an error; only the pwrite path below can fail halfway.
  if (map_) {
    std::memcpy(map_ + at, data, n);
    return true;
  }
  size_t done = 0;
  while (done < n) {
    ssize_t w = ::pwrite(fd_, data + done, n - done, at + static_cast<off_t>(done));
    if (w < 0) {
      if (errno == EINTR) continue;
      *err = errno;
      return false;
    }
    done += static_cast<size_t>(w);
  }
  return true;
}

}  // namespace jet
