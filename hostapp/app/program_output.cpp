/*
 * Starts a program through posix_spawnp with its standard output and error redirected into two
 * pipes, drains both until each reaches end of file, then collects the exit status. The pipes are
 * read before the wait, because a child blocked on a full pipe would never exit.
 */
#include "hostapp/app/program_output.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace hostapp {

ProgramOutput RunProgram(const std::vector<std::string>& argv) {
  ProgramOutput result;
  int outPipe[2], errPipe[2];
  // Close-on-exec keeps the original pipe ends out of the child; the copies dup2 makes as
  // descriptors 1 and 2 do stay open there.
  if (::pipe2(outPipe, O_CLOEXEC) != 0) return result;
  if (::pipe2(errPipe, O_CLOEXEC) != 0) {
    ::close(outPipe[0]);
    ::close(outPipe[1]);
    return result;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  // The argument array must end in a null pointer; the entries before it point into argv's own
  // strings.
  args.push_back(nullptr);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  // The parent's write ends are closed right after this: while they stayed open, the reads below
  // would never see end of file.
  posix_spawn_file_actions_destroy(&actions);
  ::close(outPipe[1]);
  ::close(errPipe[1]);
  if (rc == 0) {
    result.started = true;
    // Both pipes at once, so that neither fills while the other is read.
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open = 2;
    char buf[4096];
    while (open > 0 && ::poll(fds, 2, -1) > 0) {
      for (int i = 0; i < 2; ++i) {
        if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
        if (n > 0) {
          sinks[i]->append(buf, static_cast<size_t>(n));
        } else {
          // poll skips a negative descriptor, so a finished pipe no longer wakes the loop while
          // the other is still read.
          fds[i].fd = -1;
          --open;
        }
      }
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A program ended by a signal has no exit code and gives -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // posix_spawnp reports a missing program as exit status 127.
    if (result.status == 127 && result.out.empty()) result.started = false;
  }
  ::close(outPipe[0]);
  ::close(errPipe[0]);
  return result;
}

}  // namespace hostapp
