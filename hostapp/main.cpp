// contact-host: the stand-in host application, driven by scripts.
#include <unistd.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "hostapp/app/data_folder.h"
#include "hostapp/app/demo_script.h"
#include "hostapp/app/host_commands.h"
#include "hostapp/app/host_session.h"
#include "hostapp/app/line_source.h"
#include "hostapp/app/module_loader.h"
#include "hostapp/app/script_file.h"

namespace {

// Also returned when the data folder or the session cannot be set up; 2 is kept for a command line
// that cannot be understood.
constexpr int kExitLineFailed = 1;
constexpr int kExitUsage = 2;

const char kUsage[] =
    "usage: contact-host [--data DIR] run FILE...   run scripts\n"
    "       contact-host [--data DIR] shell         run the lines of standard input\n"
    "       contact-host [--data DIR] demo          run the bundled demo\n"
    "       contact-host help                       list the script commands\n"
    "--data DIR keeps the database and the registry in DIR (otherwise a fresh\n"
    "temporary folder is used and removed at exit).\n";

struct Arguments {
  std::string dataDir;
  std::string command;
  std::vector<std::string> files;
};

// False with `error` set when the arguments do not form a command line.
bool ParseArguments(int argc, char** argv, Arguments* args, std::string* error) {
  // Options count only before the command. "--data d run a b" gives the folder d and the files a
  // and b, while in "run a --data d" all three words after run are taken as files. When --data is
  // given twice, the later one wins.
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (args->command.empty() && arg == "--data") {
      // An empty folder name is refused because an empty dataDir stands for no folder given, which
      // would quietly select a temporary one.
      if (i + 1 >= argc || std::string(argv[i + 1]).empty()) {
        *error = "--data needs a folder";
        return false;
      }
      args->dataDir = argv[++i];
    } else if (args->command.empty() && arg.rfind("--data=", 0) == 0) {
      // The prefix "--data=" has seven characters, so --data=/tmp/x leaves /tmp/x.
      args->dataDir = arg.substr(7);
      if (args->dataDir.empty()) {
        *error = "--data needs a folder";
        return false;
      }
    } else if (args->command.empty()) {
      if (arg != "run" && arg != "shell" && arg != "demo" && arg != "help") {
        *error = "unknown command \"" + arg + "\"";
        return false;
      }
      args->command = arg;
    } else if (args->command == "run") {
      args->files.push_back(arg);
    } else {
      *error = "\"" + args->command + "\" takes no further arguments";
      return false;
    }
  }
  if (args->command.empty()) {
    *error = "no command given";
    return false;
  }
  if (args->command == "run" && args->files.empty()) {
    *error = "run needs at least one script file";
    return false;
  }
  return true;
}

int RunHost(const Arguments& args) {
  std::string error;
  // The folder is held outside the session's block so that it outlives the session, which works in
  // it until its end; a temporary folder may be removed only after that.
  std::unique_ptr<hostapp::DataFolder> folder = hostapp::DataFolder::Make(args.dataDir, &error);
  if (!folder) {
    std::cerr << "contact-host: " << error << "\n";
    return kExitLineFailed;
  }
  bool failed = false;
  {
    hostapp::HostSession session(std::cout, folder->Path(), hostapp::ModulesFolder());
    hostapp::AddHostCommands(session);
    if (!session.Start(&error)) {
      std::cerr << "contact-host: " << error << "\n";
      return kExitLineFailed;
    }
    hostapp::ScriptInterpreter& script = session.Script();
    if (args.command == "shell") {
      // A person at a terminal gets a prompt and sees each line as typed;
      // piped input is echoed so that the transcript shows the lines.
      bool terminal = isatty(STDIN_FILENO) == 1;
      script.SetEcho(!terminal);
      hostapp::StreamLineSource source(std::cin, terminal ? &std::cout : nullptr, "> ");
      script.Run(source);
    } else if (args.command == "demo") {
      // The tour's narration prints once, as text; its commands are echoed.
      script.SetEchoNarration(false);
      hostapp::TextLineSource source(hostapp::DemoScript());
      script.Run(source);
    } else {
      // The files run in the order given and share one session and interpreter, so a later script
      // works on what earlier ones left behind. A file that cannot be read is reported through the
      // interpreter, and the remaining files still run.
      for (const std::string& file : args.files) {
        std::string text, why;
        if (!hostapp::ReadScriptFile(file, &text, &why)) {
          script.Error(why);
          continue;
        }
        hostapp::TextLineSource source(text);
        script.Run(source);
      }
    }
    session.Shutdown();
    // Read before the block ends, because the interpreter is reached through the session and must
    // not be used once that is gone.
    failed = script.Failed();
  }
  return failed ? kExitLineFailed : 0;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  std::string error;
  // The arguments are checked before RunHost, so a mistyped command makes no data folder and
  // starts no session.
  if (!ParseArguments(argc, argv, &args, &error)) {
    std::cerr << "contact-host: " << error << "\n" << kUsage;
    return kExitUsage;
  }
  if (args.command == "help") {
    std::cout << kUsage << "\nScript commands (one a line; words split at blanks, double quotes\n"
              << "group words, \\\" inside quotes, # starts a comment; sql, query, filter and\n"
              << "echo take the rest of their line as written, # and quotes included):\n";
    // This session is not started: it exists so that AddHostCommands can register the commands
    // that CommandHelp then lists. What it might print goes into a stream that is thrown away, and
    // a folder given with --data is not used.
    std::ostringstream ignored;
    hostapp::HostSession session(ignored, "", hostapp::ModulesFolder());
    hostapp::AddHostCommands(session);
    std::cout << hostapp::CommandHelp(session.Script());
    return 0;
  }
  return RunHost(args);
}
