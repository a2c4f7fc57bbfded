// The scripted responder: matches each request against the next step.
#include "platform/win/scripted_responder.h"

namespace {

// Separates the button set from the icon and other flags in the type: 0x24, a yes/no box with a
// question icon, becomes 0x4, which is MB_YESNO.
constexpr UINT kButtonsMask = 0x0F;
constexpr UINT kAbortRetryIgnore = 0x2;

// The answer of a box dismissed without choosing: its Cancel, No or Abort.
int RefusalFor(UINT type) {
  switch (type & kButtonsMask) {
    case MB_OK:
      return IDOK;
    case MB_YESNO:
      return IDNO;
    case kAbortRetryIgnore:
      return IDABORT;
    // The remaining button sets are answered as cancelled.
    default:
      return IDCANCEL;
  }
}

bool Contains(const std::string& text, const std::string& part) {
  return part.empty() || text.find(part) != std::string::npos;
}

std::string DescribeBox(const MessageBoxRequest& r) {
  return "message box: " + r.caption + ": " + r.text;
}

std::string DescribeDialog(const ModalDialogRequest& r) {
  return "dialog " + std::to_string(r.templateId) + ": " + r.caption;
}

// Builds one line, with submenus in braces: "Open | - | [x] Wrap | More > {Copy} | Paste
// (disabled)".
std::string DescribeItems(const std::vector<PopupMenuItem>& items) {
  std::string text;
  for (const PopupMenuItem& item : items) {
    if (!text.empty()) text += " | ";
    if (item.separator) {
      text += "-";
      // Skips the rest, since a separator is described as not enabled and would otherwise be
      // marked "(disabled)".
      continue;
    }
    if (item.checked) text += "[x] ";
    text += item.text;
    if (item.popup) text += " > {" + DescribeItems(item.submenu) + "}";
    if (!item.enabled) text += " (disabled)";
  }
  return text;
}

std::string DescribeMenu(const PopupMenuRequest& r) {
  return "popup menu: " + DescribeItems(r.items);
}

}  // namespace

std::string ScriptedResponder::Step::Describe() const {
  if (isPicker) {
    if (textPart.empty()) return "picker cancelled";
    return "picker choosing \"" + textPart + "\"";
  }
  if (isMenu) {
    if (!textPart.empty()) return "popup menu choosing \"" + textPart + "\"";
    return "popup menu choosing " + std::to_string(answer);
  }
  // A message box step has no flag of its own; it is what remains once the other kinds are ruled
  // out.
  if (!isDialog) {
    return "message box with text containing \"" + textPart + "\" and caption containing \"" +
           captionPart + "\"";
  }
  if (templateId) return "dialog " + std::to_string(templateId);
  return "dialog \"" + captionPart + "\"";
}

// Like the other Expect methods, this appends to the end of the script and returns the responder,
// so that calls can be chained in the order the requests will come.
ScriptedResponder& ScriptedResponder::ExpectMessageBox(std::string textPart, int answer,
                                                       std::string captionPart) {
  Step step;
  step.textPart = std::move(textPart);
  step.captionPart = std::move(captionPart);
  step.answer = answer;
  script_.push_back(std::move(step));
  return *this;
}

ScriptedResponder& ScriptedResponder::ExpectDialog(UINT templateId, INT_PTR answer,
                                                   DialogDriver drive) {
  Step step;
  step.isDialog = true;
  step.templateId = templateId;
  step.answer = answer;
  step.drive = std::move(drive);
  script_.push_back(std::move(step));
  return *this;
}

ScriptedResponder& ScriptedResponder::ExpectDialogCaption(std::string caption, INT_PTR answer,
                                                          DialogDriver drive) {
  // templateId stays 0, which tells OnModalDialog to compare the caption instead.
  Step step;
  step.isDialog = true;
  step.captionPart = std::move(caption);
  step.answer = answer;
  step.drive = std::move(drive);
  script_.push_back(std::move(step));
  return *this;
}

ScriptedResponder& ScriptedResponder::ExpectPopupMenu(UINT commandId) {
  // textPart stays empty, which is how OnPopupMenu knows to choose by command id.
  Step step;
  step.isMenu = true;
  step.answer = commandId;
  script_.push_back(std::move(step));
  return *this;
}

ScriptedResponder& ScriptedResponder::ExpectPopupMenuItem(std::string itemText) {
  // The answer stays 0 because the id is taken from the item found when the menu is asked. An
  // empty itemText therefore acts as a dismissal.
  Step step;
  step.isMenu = true;
  step.textPart = std::move(itemText);
  script_.push_back(std::move(step));
  return *this;
}

UINT ScriptedResponder::OnPopupMenu(const PopupMenuRequest& request) {
  log_.push_back(DescribeMenu(request));
  // Only the kind of step is compared, so a menu step accepts whichever menu comes next. If its
  // item is missing there, that is reported later and the step is still used up.
  if (script_.empty() || !script_.front().isMenu) {
    const std::string next = script_.empty() ? "nothing" : script_.front().Describe();
    unexpected_.push_back("unexpected " + DescribeMenu(request) + " (expected " + next + ")");
    popupMenus_.push_back({request, 0, false});
    return 0;
  }
  const Step step = std::move(script_.front());
  script_.pop_front();
  UINT answer = static_cast<UINT>(step.answer);
  // A text takes precedence over the stored id. FindPopupMenuText also returns disabled items,
  // which the check further down turns into no choice.
  if (!step.textPart.empty()) {
    const PopupMenuItem* item = FindPopupMenuText(request, step.textPart);
    answer = item ? item->id : 0;
    if (!item) unexpected_.push_back("popup menu has no item \"" + step.textPart + "\"");
  } else if (answer && !FindPopupMenuCommand(request, answer)) {
    unexpected_.push_back("popup menu has no command " + std::to_string(answer));
    answer = 0;
  }
  // A disabled item cannot be chosen: the attempt chooses nothing.
  if (answer && !CanChoosePopupMenuCommand(request, answer)) {
    unexpected_.push_back("popup menu command " + std::to_string(answer) + " is not enabled");
    answer = 0;
  }
  // The final answer is recorded, after any reset to 0. The true only says that a menu was due,
  // not that the scripted choice succeeded.
  popupMenus_.push_back({request, answer, true});
  return answer;
}

ScriptedResponder& ScriptedResponder::ExpectPicker(std::string keyOrText) {
  Step step;
  step.isPicker = true;
  step.textPart = std::move(keyOrText);
  script_.push_back(std::move(step));
  return *this;
}

int ScriptedResponder::OnPicker(const PickerRequest& request) {
  log_.push_back("picker: " + request.caption);
  // A picker that was not due is cancelled with -1, and the script keeps its front step for a
  // later request.
  if (script_.empty() || !script_.front().isPicker) {
    const std::string next = script_.empty() ? "nothing" : script_.front().Describe();
    unexpected_.push_back("unexpected picker: " + request.caption + " (expected " + next + ")");
    return -1;
  }
  const Step step = std::move(script_.front());
  script_.pop_front();
  // Cancelling is settled before the lookup, since an empty text could match an entry whose key or
  // text is empty.
  if (step.textPart.empty()) return -1;
  const int chosen = FindPickerChoice(request, step.textPart);
  // A missing entry is noted and the picker gets -1, the same answer as for a cancelled one, but
  // the step is used up.
  if (chosen < 0) unexpected_.push_back("picker offers no \"" + step.textPart + "\"");
  return chosen;
}

int ScriptedResponder::OnMessageBox(const MessageBoxRequest& request) {
  // Logged before matching, so the log holds expected and unexpected requests alike in the order
  // they came.
  log_.push_back(DescribeBox(request));
  const bool matches = !script_.empty() && !script_.front().isDialog && !script_.front().isMenu &&
                       !script_.front().isPicker &&
                       Contains(request.text, script_.front().textPart) &&
                       Contains(request.caption, script_.front().captionPart);
  // Here a differing text or caption also makes the request unexpected, and the step stays at the
  // front.
  if (!matches) {
    const std::string next = script_.empty() ? "nothing" : script_.front().Describe();
    unexpected_.push_back("unexpected " + DescribeBox(request) + " (expected " + next + ")");
    const int refusal = RefusalFor(request.type);
    messageBoxes_.push_back({request, refusal, false});
    return refusal;
  }
  // The answer is copied out first because pop_front destroys the step.
  const int answer = static_cast<int>(script_.front().answer);
  script_.pop_front();
  messageBoxes_.push_back({request, answer, true});
  return answer;
}

void ScriptedResponder::OnModalDialog(ModalDialogRequest& request) {
  log_.push_back(DescribeDialog(request));
  bool matches = !script_.empty() && script_.front().isDialog;
  if (matches) {
    const Step& next = script_.front();
    // A nonzero templateId decides alone. Otherwise the whole caption must be equal, unlike the
    // partial match for message boxes.
    matches = next.templateId ? next.templateId == request.templateId
                              : next.captionPart == request.caption;
  }

  // Note what the dialog ends with, whoever ends it.
  std::optional<INT_PTR> result;
  bool endCalled = false;
  auto originalEnd = request.end;
  // Wraps the caller's end so that the value is noted whether the driver or this method ends the
  // dialog, then passes the call on.
  request.end = [&result, &endCalled, originalEnd](INT_PTR r) {
    result = r;
    endCalled = true;
    if (originalEnd) originalEnd(r);
  };
  // The dialog may also have ended without going through the wrapper. It then counts as ended, but
  // result stays empty.
  auto ended = [&] { return endCalled || (request.ended && request.ended()); };

  if (!matches) {
    const std::string next = script_.empty() ? "nothing" : script_.front().Describe();
    unexpected_.push_back("unexpected " + DescribeDialog(request) + " (expected " + next + ")");
    if (!ended()) request.end(IDCANCEL);
    dialogs_.push_back({request.templateId, request.caption, result, false});
  } else {
    // The step leaves the script before its driver runs, since the driver may raise further
    // requests, such as a message box, and those must meet the next step. Such nested requests are
    // recorded before this dialog is added to dialogs_, although log_ lists the dialog first.
    Step step = std::move(script_.front());
    script_.pop_front();
    if (step.drive) step.drive(request);
    // The scripted answer applies only if the driver left the dialog open, so the dialog is not
    // ended twice.
    if (!ended()) request.end(step.answer);
    dialogs_.push_back({request.templateId, request.caption, result, true});
  }
  // The wrapper refers to local variables that vanish on return, so it must not stay in the
  // request.
  request.end = originalEnd;
}

std::string ScriptedResponder::Problems() const {
  std::string problems;
  // Departures come first, in the order they happened, then the steps still waiting in the script.
  for (const std::string& line : unexpected_) problems += line + "\n";
  for (const Step& step : script_) problems += "not asked: " + step.Describe() + "\n";
  return problems;
}

// Clears the script and every record, but does not change which responder is installed.
void ScriptedResponder::Reset() {
  script_.clear();
  messageBoxes_.clear();
  dialogs_.clear();
  popupMenus_.clear();
  beeps_.clear();
  log_.clear();
  unexpected_.clear();
}
