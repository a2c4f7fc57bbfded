/*
 * Builds the command table of the script language: each entry pairs a name, usage, help text and
 * argument limits with a small handler, which in most cases forwards its words to the session. The
 * handlers hold the session by reference, which works because the interpreter that stores them is
 * a member of that session. They index their words without checking the count, so a command's
 * minimum must cover each word its handler reads unconditionally. Row numbers and times go on as
 * text, and the session methods turn them into values or throw ScriptError.
 */
#include "hostapp/app/host_commands.h"

#include "hostapp/app/chart_commands.h"
#include "hostapp/app/criteria_commands.h"
#include "hostapp/app/host_session.h"
#include "hostapp/app/locale_command.h"
#include "hostapp/app/report_commands.h"
#include "hostapp/app/report_file_commands.h"
#include "hostapp/app/script_arguments.h"
#include "hostapp/app/script_line.h"
#include "hostapp/app/sheet_commands.h"

namespace hostapp {

namespace {

// Serves as the upper argument limit both for commands with an open-ended word list and for those
// that take free text.
constexpr size_t kFree = ScriptCommand::kFreeText;

}  // namespace

std::string CommandHelp(const ScriptInterpreter& script) {
  // The widest usage sets the help column, so the padding below cannot go negative: with a widest
  // usage of 20, one of 8 characters gets 20 - 8 + 2 = 14 spaces.
  size_t width = 0;
  for (const ScriptCommand& c : script.Commands()) width = std::max(width, c.usage.size());
  std::string text;
  for (const ScriptCommand& c : script.Commands())
    text += "  " + c.usage + std::string(width - c.usage.size() + 2, ' ') + c.help + "\n";
  return text;
}

void AddHostCommands(HostSession& s) {
  ScriptInterpreter& script = s.Script();
  // The two flags at the end are positional, so a command that wants only freeText has to spell
  // out false, true.
  auto add = [&script](std::string name, std::string usage, std::string help, size_t minArgs,
                       size_t maxArgs, std::function<void(const Words&)> run,
                       bool whileModal = false, bool freeText = false) {
    ScriptCommand cmd;
    cmd.name = std::move(name);
    cmd.usage = std::move(usage);
    cmd.help = std::move(help);
    cmd.minArgs = minArgs;
    cmd.maxArgs = maxArgs;
    cmd.whileModal = whileModal;
    cmd.freeText = freeText;
    cmd.run = std::move(run);
    script.AddCommand(std::move(cmd));
  };

  add("database", "database demo|empty",
      "a new contact database: the demo data, or the schema and one user", 1, 1,
      [&s](const Words& a) {
        // The word is checked here because NewDatabase gets only a bool: without the check a
        // misspelt demo would quietly make an empty database.
        if (a[0] != "demo" && a[0] != "empty")
          throw ScriptError("database takes demo or empty, not \"" + a[0] + "\"");
        s.NewDatabase(a[0] == "demo");
      });
  // A free-text command finds its whole text in a[0], so the SQL needs no joining from separate
  // words.
  add("sql", "sql TEXT", "run a statement (Jet SQL) on the contact database", 1, kFree,
      [&s](const Words& a) { s.RunSql(a[0]); }, false, true);
  add("query", "query TEXT", "run a SELECT (Jet SQL) and print each row as row: a|b|...", 1, kFree,
      [&s](const Words& a) { s.RunQuery(a[0]); }, false, true);
  // The words from the fourth on are the groups; with exactly three words the range is empty and
  // no groups are passed.
  add("user", "user GUID NAME LEVEL [GROUP...]",
      "add the user when new and make them the current user", 3, kFree,
      [&s](const Words& a) { s.AddUser(a[0], a[1], a[2], Words(a.begin() + 3, a.end())); });
  add("filter", "filter [TEXT]", "set the contact set's filter text (none: no filter)", 0, kFree,
      [&s](const Words& a) { s.SetFilter(a.empty() ? "" : a[0]); }, false, true);
  // register and unregister share one session method, and the flag picks which of the module's two
  // entry points is called.
  add("register", "register MODULE", "load MODULE.so and call its DllRegisterServer", 1, 1,
      [&s](const Words& a) { s.CallRegistration(a[0], false); });
  add("unregister", "unregister MODULE", "load MODULE.so and call its DllUnregisterServer", 1, 1,
      [&s](const Words& a) { s.CallRegistration(a[0], true); });
  add("registry", "registry [TEXT]",
      "print the registry sorted, KEY = VALUE and KEY [NAME] = VALUE (only lines holding TEXT)", 0,
      1, [&s](const Words& a) { s.PrintRegistry(a.empty() ? "" : a[0]); });
  add("zone", "zone TAG PROGID [INITSTRING]",
      "place a zone control under the relay tag TAG, 800 by 400", 2, 3,
      [&s](const Words& a) { s.CreateZone(a[0], a[1], a.size() > 2 ? a[2] : ""); });
  add("close", "close TAG", "destroy the zone's window and release its control", 1, 1,
      [&s](const Words& a) { s.CloseZone(a[0]); });
  add("contact", "contact GUID", "make the contact current and put it on every zone", 1, 1,
      [&s](const Words& a) { s.SetContact(a[0]); });
  add("visible", "visible TAG 0|1", "hide or show the zone's window", 2, 2,
      [&s](const Words& a) { s.SetVisible(a[0], a[1]); });
  // exec takes a tag before its text, so it is not a free-text command: the text arrives as
  // separate words and is joined again from index 1.
  add("exec", "exec TAG TEXT", "run a zone command string through the zone's ExecuteCmd", 2, kFree,
      [&s](const Words& a) { s.Execute(a[0], JoinWords(a, 1)); });
  add("get", "get TAG NAME", "print a property of the zone as NAME = value", 2, 2,
      [&s](const Words& a) { s.PrintProperty(a[0], a[1]); });
  add("about", "about TAG", "show the zone's About box (a modal dialog: answer ok)", 1, 1,
      [&s](const Words& a) { s.ShowAboutBox(a[0]); });
  add("wait", "wait MS", "move the clock forward, firing the timers that fall due", 1, 1,
      [&s](const Words& a) { s.Wait(a[0]); });
  add("list", "list TAG", "print each row of the zone's list as row: TEXT", 1, 1,
      [&s](const Words& a) { s.PrintList(a[0]); });
  add("view", "view TAG",
      "print the zone's list as a user sees it: column titles, aligned rows, totals", 1, 1,
      [&s](const Words& a) { s.PrintView(a[0]); });
  add("totals", "totals TAG", "print each line of the zone's totals box as totals: LINE", 1, 1,
      [&s](const Words& a) { s.PrintTotals(a[0]); });
  // The first word names the zone and the rest are keys in typing order; the minimum of two means
  // there is at least one key.
  add("key", "key TAG KEY...",
      "type keys at the zone's list (insert, delete, enter, f5, esc, down, a letter...); while "
      "its reload is due, ahead for the loading: each row it reads takes one. In an open "
      "dialog or sheet, key KEY... types at its focused control, alt+KEY with Alt held (alt+t)",
      2, kFree, [&s](const Words& a) { s.QueueKeys(a[0], Words(a.begin() + 1, a.end())); });
  add("select", "select TAG ROW", "click row ROW (1 is the first) of the zone's list as a user", 2,
      2, [&s](const Words& a) { s.SelectRow(a[0], a[1]); });
  add("rclick", "rclick TAG ROW",
      "right-click row ROW of the zone's list (0: below the last row); a menu it opens prints "
      "menu: ID TEXT per item and takes the next line",
      2, 2, [&s](const Words& a) { s.RightClickRow(a[0], a[1]); });
  add("dblclick", "dblclick TAG ROW", "double-click row ROW (1 is the first) of the zone's list",
      2, 2, [&s](const Words& a) { s.DoubleClickRow(a[0], a[1]); });
  // This handler always throws: it answers a menu line that comes while no menu is open, and its
  // entry puts the command into the help.
  add("menu", "menu ID|none", "choose the command ID from the popup menu that is open, or dismiss it",
      1, 1, [](const Words&) { throw ScriptError("no popup menu is open"); });
  add("nextdoc", "nextdoc GUID", "give the next document the host makes this GUID", 1, 1,
      [&s](const Words& a) { s.SetNextDocumentGuid(a[0]); });
  add("current", "current TAG",
      "print the list's current row as current: N (none when no row is) and row: TEXT", 1, 1,
      [&s](const Words& a) { s.PrintCurrentRow(a[0]); });
  add("sort", "sort TAG FIELD",
      "click the header of the zone list's column showing FIELD: the rows sort on it (again: "
      "the other way round), and reloads keep the order",
      2, 2, [&s](const Words& a) { s.SortList(a[0], a[1]); });
  add("slow", "slow MS", "make each row a loading reads cost MS ms of clock time (0: none)", 1, 1,
      [&s](const Words& a) { s.SetRowCost(a[0]); });
  // These groups add their own commands to the same interpreter; the locale command needs only the
  // interpreter, the others take the session.
  AddSheetCommands(s);
  AddLocaleCommand(script);
  AddCriteriaCommands(s);
  AddChartCommands(s);
  AddReportFileCommands(s);
  AddReportCommands(s);
  // The true at the end sets whileModal, so that tracing can be switched while a dialog is open.
  add(
      "trace", "trace on|off",
      "print SQL texts, relayed commands, message boxes and host calls as they happen", 1, 1,
      [&s](const Words& a) { s.SetTrace(SwitchArgument(a[0], "trace")); }, true);
  add(
      "echo", "echo [TEXT]", "print TEXT", 0, kFree,
      [&s](const Words& a) { s.Script().Print(a.empty() ? "" : a[0]); }, true, true);
  script.MarkNarration("echo");
  // Like menu, this entry only supplies the help line and the error for an answer that comes when
  // nothing is open.
  add("answer", "answer yes|no|ok|cancel", "answer the message box or dialog that is open", 1, 1,
      [](const Words&) { throw ScriptError("nothing is open to answer"); });
  add(
      "help", "help", "list the commands", 0, 0,
      [&s](const Words&) {
        std::string text = CommandHelp(s.Script());
        // CommandHelp ends each line with a line break, so the last one is dropped before
        // printing. The text cannot be empty here, because help itself is in the table.
        text.pop_back();
        s.Script().Print(text);
      },
      true);
}

}  // namespace hostapp
