#include "hostapp/app/sheet_frame.h"

#include "hostapp/app/modal_frames.h"
#include "hostapp/app/script_arguments.h"
#include "hostapp/app/script_line.h"
#include "platform/win/controls.h"
#include "platform/win/user_input.h"

namespace hostapp {

namespace {

// Dialog controls without an id of their own (labels, group boxes).
bool IsUnnamed(int id) { return id == -1 || id == 0xFFFF; }

bool IsCheckButton(HWND w) {
  if (GetClassName(w) != "BUTTON") return false;
  switch (DWORD(GetWindowLong(w, GWL_STYLE)) & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_AUTORADIOBUTTON:
      return true;
    default:
      return false;
  }
}

// One control as `show` prints it.
std::string ControlLine(HWND w) {
  const int id = GetDlgCtrlID(w);
  std::string line = IsUnnamed(id) ? "label:" : "control " + std::to_string(id) + ":";
  const std::string text = ShowLineBreaks(GetWindowText(w));
  if (!text.empty()) line += " " + text;
  if (IsCheckButton(w)) {
    const LRESULT state = SendMessage(w, BM_GETCHECK, 0, 0);
    if (state == LRESULT(BST_CHECKED)) line += " checked";
    if (state == LRESULT(BST_INDETERMINATE)) line += " indeterminate";
  }
  if (!IsWindowEnabled(w)) line += " disabled";
  if (!(DWORD(GetWindowLong(w, GWL_STYLE)) & WS_VISIBLE)) line += " hidden";
  return line;
}

}  // namespace

const char* SheetFrame::LineWords() {
  return "page N, set ID TEXT, check ID 0|1, choose ID TEXT, press ID, show, apply, ok or cancel";
}

std::string SheetFrame::Describe() const { return "property sheet \"" + sheet_.Caption() + "\""; }

std::string SheetFrame::PageName(size_t index) const {
  return "page " + std::to_string(index + 1) + " (" + sheet_.PageTitle(index) + ")";
}

std::string SheetFrame::ShownPageName() const { return PageName(sheet_.ShownPage()); }

bool SheetFrame::TakeLine(const Words& words, std::string* error) {
  try {
    Run(words);
  } catch (const ScriptError& e) {
    *error = e.what();
    return false;
  }
  // The sheet's message loop runs between the user's actions.
  if (sheet_.IsOpen()) sheet_.PumpMessages();
  return true;
}

void SheetFrame::Run(const Words& words) {
  const std::string& verb = words[0];
  const size_t args = words.size() - 1;
  auto fits = [&](bool shape) {
    if (!shape)
      throw ScriptError("\"" + JoinWords(words, 0) + "\" does not fit the open " + Describe() +
                        " (" + LineWords() + ")");
  };
  if (verb == "page") {
    fits(args == 1);
    const long n = NumberArgument(words[1], 1, long(sheet_.PageCount()), "the page number");
    sheet_.ShowPage(size_t(n - 1));
  } else if (verb == "set") {
    fits(args >= 2);
    if (!UserTypeText(Control(words[1]), JoinWords(words, 2)))
      throw ScriptError("control " + words[1] + " on " + ShownPageName() + " takes no text");
  } else if (verb == "check") {
    fits(args == 2);
    const bool on = SwitchArgument(words[2], "check");
    if (!UserSetCheck(Control(words[1]), on ? BST_CHECKED : BST_UNCHECKED))
      throw ScriptError("control " + words[1] + " on " + ShownPageName() + " cannot be " +
                        (on ? "checked" : "unchecked"));
  } else if (verb == "choose") {
    fits(args >= 2);
    const std::string entry = JoinWords(words, 2);
    if (!UserChooseComboItem(Control(words[1]), entry))
      throw ScriptError("control " + words[1] + " on " + ShownPageName() + " offers no \"" + entry +
                        "\"");
  } else if (verb == "press") {
    fits(args == 1);
    if (!UserClick(Control(words[1])))
      throw ScriptError("control " + words[1] + " on " + ShownPageName() + " cannot be pressed");
  } else if (verb == "show") {
    fits(args == 0);
    ShowControls();
  } else if (verb == "apply") {
    fits(args == 0);
    ApplyPages();
  } else if (verb == "ok") {
    fits(args == 0);
    if (ApplyPages()) sheet_.Close(true);
  } else if (verb == "cancel") {
    fits(args == 0);
    sheet_.Close(false);
  } else {
    fits(false);
  }
}

HWND SheetFrame::Control(const std::string& idText) const {
  const long id = NumberArgument(idText, 0, 0xFFFF, "the control id");
  HWND control = GetDlgItem(sheet_.PageWindow(sheet_.ShownPage()), int(id));
  if (!control) throw ScriptError(ShownPageName() + " has no control " + idText);
  return control;
}

void SheetFrame::ShowControls() const {
  for (HWND child : GetChildWindows(sheet_.PageWindow(sheet_.ShownPage())))
    print_(ControlLine(child));
}

bool SheetFrame::ApplyPages() {
  const PropertySheet::ApplyResult result = sheet_.Apply();
  switch (result.outcome) {
    case PropertySheet::ApplyResult::kApplied:
      return true;
    case PropertySheet::ApplyResult::kNotValid:
      print_("sheet kept open: " + PageName(result.page) + " did not validate");
      return false;
    case PropertySheet::ApplyResult::kNotApplied:
      print_("sheet kept open: " + PageName(result.page) +
             " did not apply: " + HresultText(result.hr));
      return false;
    case PropertySheet::ApplyResult::kNotSaved:
      print_("sheet kept open: the document was not saved: " + HresultText(result.hr));
      return false;
  }
  return false;
}

std::string SheetFrame::GiveUp() {
  if (sheet_.IsOpen()) sheet_.Close(false);
  return "cancelled it";
}

}  // namespace hostapp
