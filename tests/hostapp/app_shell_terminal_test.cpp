// contact-host shell with a terminal as its standard input: a prompt before
// each line and no second copy of a typed line; piped input keeps the echo.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct Outcome {
  std::string out;
  int status = -1;
};

// Runs `contact-host shell` with `input` typed at a pseudo-terminal (or, when
// `terminal` is false, written down a pipe) and its output collected.
Outcome RunShell(const std::string& input, bool terminal) {
  Outcome outcome;
  int in[2] = {-1, -1}, out[2];
  if (pipe(out) != 0) return outcome;
  int master = -1;
  std::string slaveName;
  if (terminal) {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return outcome;
    slaveName = ptsname(master);
  } else if (pipe(in) != 0) {
    return outcome;
  }
  pid_t child = fork();
  if (child == 0) {
    setsid();
    int source = terminal ? open(slaveName.c_str(), O_RDWR) : in[0];
    dup2(source, STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    // Only the child's own ends stay open, or its input would never end.
    for (int fd : {in[0], in[1], out[0], out[1], master, source})
      if (fd > STDERR_FILENO) close(fd);
    execl(CONTACT_HOST_PATH, CONTACT_HOST_PATH, "shell", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  int writer = terminal ? master : in[1];
  if (!terminal) close(in[0]);
  // At a terminal, Ctrl-D at the start of a line ends the input.
  std::string typed = terminal ? input + "\x04" : input;
  (void)!write(writer, typed.data(), typed.size());
  if (!terminal) close(writer);
  // A host that never ends is stopped after 20 seconds, failing the test.
  char buffer[4096];
  pollfd ready{out[0], POLLIN, 0};
  while (poll(&ready, 1, 20000) > 0) {
    ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    outcome.out.append(buffer, size_t(n));
  }
  kill(child, SIGKILL);
  close(out[0]);
  waitpid(child, &outcome.status, 0);
  if (terminal) close(master);
  return outcome;
}

TEST(ShellTerminalTest, PromptsAtATerminalWithoutRepeatingTheTypedLine) {
  Outcome run = RunShell("echo 你好\nwait 0\n", true);
  EXPECT_EQ(run.out, "> 你好\n> > \n");
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0);
}

TEST(ShellTerminalTest, EchoesEachLineOfPipedInput) {
  Outcome run = RunShell("echo 你好\nwait 0\n", false);
  EXPECT_EQ(run.out, "> echo 你好\n你好\n> wait 0\n");
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0);
}

}  // namespace
