/*
 * Reads a whole script file into memory with plain system calls, giving a readable reason on
 * failure.
 */
#include "hostapp/app/script_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace hostapp {

namespace {

// Closes the descriptor on every return path once the open has succeeded.
struct FileCloser {
  int fd;
  ~FileCloser() { ::close(fd); }
};

}  // namespace

bool ReadScriptFile(const std::string& path, std::string* text, std::string* error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    *error = "cannot read the script " + path + ": " + std::strerror(errno);
    return false;
  }
  FileCloser closer{fd};
  struct stat info {};
  // Opening a folder for reading succeeds, so it is caught here with a clearer message than the
  // failing read would give.
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    *error = "cannot run " + path + ": it is a folder, not a script file";
    return false;
  }
  // Collected separately, so the caller's text stays untouched when a read fails halfway.
  std::string read;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      // A signal interrupted the read before any data came; it is simply repeated.
      if (errno == EINTR) continue;
      *error = "cannot read the script " + path + " to its end: " + std::strerror(errno);
      return false;
    }
    read.append(buffer, size_t(n));
  }
  *text = std::move(read);
  return true;
}

}  // namespace hostapp
