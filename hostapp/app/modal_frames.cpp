/*
 * Lets script lines answer modal windows, one frame object per window. TakeLine returns true when
 * it used the line, or false with the error set, which leaves the window open for another try;
 * Done tells when the frame is settled, and GiveUp settles it without a script line and says how.
 * The message box, picker and menu only record a choice for the caller to read, while the dialog
 * frame sends messages to the real window. Frames keep references to their requests, so a request
 * must outlive its frame.
 */
#include "hostapp/app/modal_frames.h"

#include "hostapp/app/control_lines.h"
#include "hostapp/app/script_line.h"
#include "platform/mfc/property_sheet.h"

#include <cstdlib>

namespace hostapp {

namespace {

std::string DoesNotFit(const Words& words, const ModalFrame& frame, const std::string& answers) {
  return "\"" + JoinWords(words, 0) + "\" does not fit the open " + frame.Describe() + " (" +
         answers + ")";
}

// A command id as typed: decimal digits only; 0 when it is none.
UINT MenuId(const std::string& text) {
  // Five digits cannot overflow the sum, and the range check at the end drops what exceeds 16
  // bits: "65535" is taken, "70000" gives 0. "0" gives 0 too, so no command can have that ID.
  if (text.empty() || text.size() > 5) return 0;
  UINT id = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    id = id * 10 + UINT(c - '0');
  }
  return id <= 0xFFFF ? id : 0;
}

void AddMenuLines(const std::vector<PopupMenuItem>& items, const std::string& indent,
                  std::vector<std::string>* lines) {
  for (const PopupMenuItem& item : items) {
    if (item.separator) {
      lines->push_back("menu: " + indent + "-");
      continue;
    }
    std::string line = "menu: " + indent;
    // An item that opens a submenu has no command to choose, so its line carries no ID.
    if (!item.popup) line += std::to_string(item.id) + " ";
    line += item.text;
    if (item.checked) line += " checked";
    if (!item.enabled) line += " disabled";
    lines->push_back(line);
    if (item.popup) AddMenuLines(item.submenu, indent + "  ", lines);
  }
}

}  // namespace

std::string ShowLineBreaks(const std::string& text) {
  std::string shown;
  for (size_t i = 0; i < text.size(); ++i) {
    // The pair is tested first and skipped as a whole, so one Windows line break shows as one mark
    // and not two.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      shown += "\\n";
      ++i;
    } else if (text[i] == '\n') {
      shown += "\\n";
    } else if (text[i] == '\r') {
      shown += "\\r";
    } else {
      shown += text[i];
    }
  }
  return shown;
}

MessageBoxFrame::MessageBoxFrame(const MessageBoxRequest& request) : request_(request) {
  // The low four bits hold the button set; icon and default-button flags lie above them. MB_YESNO
  // with a question icon is 0x24, and the mask leaves 4.
  switch (request.type & 0xF) {
    case MB_OKCANCEL:
      buttons_ = {{"ok", IDOK}, {"cancel", IDCANCEL}};
      break;
    case 0x2:  // abort, retry, ignore
      buttons_ = {{"abort", IDABORT}, {"retry", IDRETRY}, {"ignore", IDIGNORE}};
      break;
    case MB_YESNOCANCEL:
      buttons_ = {{"yes", IDYES}, {"no", IDNO}, {"cancel", IDCANCEL}};
      break;
    case MB_YESNO:
      buttons_ = {{"yes", IDYES}, {"no", IDNO}};
      break;
    case 0x5:  // retry, cancel
      buttons_ = {{"retry", IDRETRY}, {"cancel", IDCANCEL}};
      break;
    default:
      buttons_ = {{"ok", IDOK}};
      break;
  }
}

std::string MessageBoxFrame::Describe() const {
  return "message box \"" + request_.caption + "\": " + ShowLineBreaks(request_.text);
}

std::string MessageBoxFrame::AnswerWords() const {
  std::string words = "answer ";
  for (size_t i = 0; i < buttons_.size(); ++i) {
    // Three buttons read "answer yes, no or cancel".
    if (i > 0) words += i + 1 == buttons_.size() ? " or " : ", ";
    words += buttons_[i].word;
  }
  return words;
}

bool MessageBoxFrame::TakeLine(const Words& words, std::string* error) {
  // Reads words[0] at once, so the caller must pass at least one word.
  if (words[0] == "answer" && words.size() == 2) {
    for (const Button& b : buttons_) {
      if (words[1] == b.word) {
        answer_ = b.id;
        return true;
      }
    }
  }
  *error = DoesNotFit(words, *this, AnswerWords());
  return false;
}

std::string MessageBoxFrame::GiveUp() {
  // The safest button: cancel, else no, else the only one there is.
  for (const char* safe : {"cancel", "no"}) {
    // The preferred words form the outer loop, so a yes/no/cancel box answers cancel although no
    // stands before it in the list.
    for (const Button& b : buttons_) {
      if (std::string(b.word) == safe) {
        answer_ = b.id;
        return std::string("answered ") + b.word;
      }
    }
  }
  // Reached when the box has neither cancel nor no: an ok box answers ok, an abort/retry/ignore
  // box answers abort.
  answer_ = buttons_.front().id;
  return std::string("answered ") + buttons_.front().word;
}

std::string DialogFrame::Describe() const {
  std::string what = "dialog \"" + request_.caption + "\"";
  if (request_.templateId != 0) what += " (template " + std::to_string(request_.templateId) + ")";
  return what;
}

bool DialogFrame::TakeLine(const Words& words, std::string* error) {
  if (words.size() == 2 && words[0] == "answer" && (words[1] == "ok" || words[1] == "cancel")) {
    int button = words[1] == "ok" ? IDOK : IDCANCEL;
    Press(button);
    // The dialog's handler may ignore Cancel, so the end is forced here; the Done test keeps a
    // dialog that did close from being ended twice. After ok nothing is forced, and the line
    // counts as taken even if the dialog stays open.
    if (button == IDCANCEL && !Done()) End(IDCANCEL);
    return true;
  }
  const std::string answers = std::string(ControlLineWords()) + ", answer ok or cancel";
  // A property sheet: `page N` shows its N-th page, and the control lines
  // act on the page shown.
  const HWND page = request_.dialog && IsWindow(request_.dialog)
                        ? HWND(SendMessage(request_.dialog, PSM_GETCURRENTPAGEHWND, 0, 0))
                        : nullptr;
  if (page && words.size() == 2 && words[0] == "page") {
    const int n = std::atoi(words[1].c_str());
    // Script pages count from 1 and PSM_SETCURSEL from 0, so "page 2" sends 1. atoi gives 0 for a
    // word that is no number, which n < 1 refuses.
    if (n < 1 || !SendMessage(request_.dialog, PSM_SETCURSEL, WPARAM(n - 1), 0)) {
      *error = "the " + Describe() + " has no page " + words[1];
      return false;
    }
    return true;
  }
  if (request_.dialog && IsWindow(request_.dialog)) {
    try {
      // On a sheet the controls belong to the page, so the page is the target, while messages
      // still name the sheet.
      const ControlTarget target{page ? page : request_.dialog, Describe()};
      // Throws instead of returning, so that a misfit found inside RunControlLine reaches the
      // catch below and becomes the error text like any other ScriptError.
      auto misfit = [&] { throw ScriptError(DoesNotFit(words, *this, answers)); };
      if (RunControlLine(target, words, misfit, print_)) return true;
    } catch (const ScriptError& e) {
      *error = e.what();
      return false;
    }
  }
  *error = DoesNotFit(words, *this, answers);
  return false;
}

void DialogFrame::Press(int button) {
  // With no window there is no handler to ask, so the button itself becomes the result.
  if (!request_.dialog || !IsWindow(request_.dialog)) {
    End(button);
    return;
  }
  // As a click on the button: the dialog's own handler decides whether it ends.
  HWND control = GetDlgItem(request_.dialog, button);
  // The high word of the wParam stays 0, which is BN_CLICKED, the code a real button click sends.
  SendMessage(request_.dialog, WM_COMMAND, WPARAM(button), LPARAM(control));
}

// Sets its own flag as well, because request_.end may be empty and Done must still turn true.
void DialogFrame::End(INT_PTR result) {
  ended_ = true;
  if (request_.end) request_.end(result);
}

// The dialog can end through a script answer or through its own handler; request_.ended reports
// the second.
bool DialogFrame::Done() const { return ended_ || (request_.ended && request_.ended()); }

std::string DialogFrame::GiveUp() {
  if (!Done()) End(IDCANCEL);
  return "answered cancel";
}

}  // namespace hostapp

namespace hostapp {

std::string PickerFrame::Describe() const { return "picker \"" + request_.caption + "\""; }

bool PickerFrame::TakeLine(const Words& words, std::string* error) {
  if (words[0] == "pick" && words.size() >= 2) {
    const std::string wanted = JoinWords(words, 1);
    // A failed search leaves an earlier pick in place, and a later successful one replaces it.
    const int index = FindPickerChoice(request_, wanted);
    if (index < 0) {
      *error = "the " + Describe() + " offers no \"" + wanted + "\"";
      return false;
    }
    picked_ = index;
    return true;
  }
  if (words[0] == "show" && words.size() == 1) {
    for (size_t i = 0; i < request_.choices.size(); ++i) {
      const PickerChoice& choice = request_.choices[i];
      print_("choice: " + choice.key + " " + choice.text + (int(i) == picked_ ? " picked" : ""));
    }
    return true;
  }
  if (words.size() == 2 && words[0] == "answer" && words[1] == "cancel") {
    // Answer returns picked_ once done_ is set, so without this reset a cancel after a pick would
    // confirm that entry.
    picked_ = -1;
    done_ = true;
    return true;
  }
  if (words.size() == 2 && words[0] == "answer" && words[1] == "ok") {
    // An ok with nothing picked would return -1, the same as a cancel, so it is refused and the
    // picker stays open.
    if (picked_ < 0) {
      *error = "nothing is picked in the open " + Describe() + " (pick KEY or TEXT first)";
      return false;
    }
    done_ = true;
    return true;
  }
  *error = DoesNotFit(words, *this, "pick KEY|TEXT, show, answer ok or cancel");
  return false;
}

std::string PickerFrame::GiveUp() {
  picked_ = -1;
  done_ = true;
  return "answered cancel";
}

std::vector<std::string> PopupMenuFrame::Lines(const PopupMenuRequest& request) {
  std::vector<std::string> lines;
  AddMenuLines(request.items, "", &lines);
  // Where it opened, in screen coordinates.
  lines.push_back("menu at: " + std::to_string(request.position.x) + "," +
                  std::to_string(request.position.y));
  return lines;
}

bool PopupMenuFrame::TakeLine(const Words& words, std::string* error) {
  if (words[0] == "menu" && words.size() == 2) {
    if (words[1] == "none") {
      // choice_ is still 0 here, which Choice reports as no command.
      done_ = true;
      return true;
    }
    const UINT id = MenuId(words[1]);
    // MenuId gives 0 for a malformed number, so "12x" and the ID of a disabled item end in the
    // same error.
    if (id != 0 && CanChoosePopupMenuCommand(request_, id)) {
      choice_ = id;
      done_ = true;
      return true;
    }
    *error = "the menu has no enabled item " + words[1];
    return false;
  }
  *error = DoesNotFit(words, *this, "menu ID or menu none");
  return false;
}

std::string PopupMenuFrame::GiveUp() {
  done_ = true;
  return "dismissed it";
}

}  // namespace hostapp
