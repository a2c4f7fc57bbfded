/*
 * Registers the script's document and property sheet commands, each as a name, usage and help
 * text, argument bounds and a function to run. Commands that start something forward their
 * arguments to the HostSession. The sheet and picker lines are registered with functions that only
 * throw, so they appear among the commands and give a clear error when nothing is open. With a
 * sheet open, SheetFrame::TakeLine carries out its lines instead.
 */
#include "hostapp/app/sheet_commands.h"

#include "hostapp/app/host_session.h"

namespace hostapp {

namespace {

// Passed as the upper argument bound where the text may run over several words.
constexpr size_t kFree = ScriptCommand::kFreeText;

void Add(ScriptInterpreter& script, std::string name, std::string usage, std::string help,
         size_t minArgs, size_t maxArgs, std::function<void(const Words&)> run) {
  ScriptCommand cmd;
  cmd.name = std::move(name);
  cmd.usage = std::move(usage);
  cmd.help = std::move(help);
  cmd.minArgs = minArgs;
  cmd.maxArgs = maxArgs;
  cmd.run = std::move(run);
  script.AddCommand(std::move(cmd));
}

// A line meant for an open sheet, given when none is open.
void AddSheetLine(ScriptInterpreter& script, const char* name, const char* usage,
                  const char* help) {
  // The bounds are as wide as possible, so a line with too few or too many words still gets the
  // error about the missing sheet and not one about its arguments.
  Add(script, name, usage, std::string("on an open sheet: ") + help, 0, kFree,
      [](const Words&) { throw ScriptError("no property sheet is open"); });
}

}  // namespace

// The stored functions hold the session by reference, so it must outlive the commands in its
// interpreter.
void AddSheetCommands(HostSession& s) {
  ScriptInterpreter& script = s.Script();
  // The function receives the arguments without the command's name, so a[0] is the GUID, and the
  // minimum of one makes that access valid. In SheetFrame::Run, by contrast, words[0] is the verb.
  Add(script, "edit", "edit GUID",
      "open the document's property sheet; the lines after it act on the sheet until it closes", 1,
      1, [&s](const Words& a) { s.EditProperties(a[0]); });
  // The bounds admit one or two words but do not check that the first of two is `new`, so the
  // whole list goes to OpenActivity.
  Add(script, "activity", "activity GUID|new KIND",
      "open a stored activity's sheet, or a new activity of that kind for the current contact "
      "(stored on apply); prints activity: ok|cancel when it closes",
      1, 2, [&s](const Words& a) { s.OpenActivity(a); });
  Add(script, "preference", "preference N [TEXT]|none|on",
      "set (or without TEXT remove) the current user's database preference N; none withdraws "
      "the preference object, on restores it",
      1, kFree, [&s](const Words& a) { s.SetPreference(a); });
  // A date with a time arrives as two words, a date alone or `off` as one.
  Add(script, "clock", "clock YYYY/M/D [H:MM[:SS]]|off",
      "pin the time the host and its modules see (stamps, today), or let it run again", 1, 2,
      [&s](const Words& a) { s.SetClock(a); });
  AddSheetLine(script, "page", "page N", "show the N-th page (1 is the first)");
  AddSheetLine(script, "set", "set ID TEXT", "type TEXT into the shown page's control ID");
  AddSheetLine(script, "check", "check ID 0|1", "clear or check the check box ID");
  AddSheetLine(script, "choose", "choose ID TEXT", "choose the entry TEXT of the combo box ID");
  AddSheetLine(script, "press", "press ID", "click the button ID");
  AddSheetLine(script, "show", "show",
               "print each control of the shown page as control ID: TEXT (label: TEXT without "
               "an id), with checked, disabled or hidden where so, and a list box's items "
               "as control ID item N: TEXT, with selected where so");
  AddSheetLine(script, "items", "items ID",
               "print each item of the combo box ID as item N: TEXT, with selected on the "
               "chosen one");
  AddSheetLine(script, "rows", "rows ID",
               "print each row of the list control ID as row N: TEXT (its shown columns), with "
               "selected on the current one; select ID N and dblclick ID N click a row");
  // Added directly and not through AddSheetLine, because its error speaks of a picker and its help
  // must not begin with "on an open sheet".
  Add(script, "pick", "pick KEY|TEXT",
      "in an open picker: choose the entry with that GUID or text (show lists them), then "
      "answer ok or cancel; in the open column chooser pick N... confirms its items N, in that "
      "order (show lists them as column: N TITLE|FIELD); in an open dialog pick ID N... "
      "selects the items N of the list box ID (1 is the first; in a list box of several "
      "selections exactly that set)",
      0, kFree, [](const Words&) { throw ScriptError("no picker is open"); });
  AddSheetLine(script, "document", "document",
               "print the document as held: document: follow-up GUID|(none) flags N");
  AddSheetLine(script, "apply", "apply",
               "validate every page, apply them and save the document; the sheet stays open");
  AddSheetLine(script, "ok", "ok", "as apply, then close the sheet");
  AddSheetLine(script, "cancel", "cancel", "close the sheet without applying");
}

}  // namespace hostapp
