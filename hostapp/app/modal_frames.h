// The message boxes and dialogs that a script answers, line by line.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "hostapp/app/script_interpreter.h"
#include "platform/win/modal.h"

namespace hostapp {

// A text on one line: line breaks shown as "\n" (a lone carriage return as
// "\r").
std::string ShowLineBreaks(const std::string& text);

// A message box: `answer WORD` with one of its buttons (ok, cancel, yes, no,
// abort, retry, ignore).
class MessageBoxFrame : public ModalFrame {
 public:
  explicit MessageBoxFrame(const MessageBoxRequest& request);
  std::string Describe() const override;
  bool TakeLine(const Words& words, std::string* error) override;
  bool Done() const override { return answer_ != 0; }
  std::string GiveUp() override;
  int Answer() const { return answer_; }

 private:
  struct Button {
    const char* word;
    int id;
  };
  std::string AnswerWords() const;

  const MessageBoxRequest& request_;
  std::vector<Button> buttons_;
  int answer_ = 0;
};

// A modal dialog: the control lines act on its controls (control_lines.h);
// `answer ok` presses its OK button (the dialog may refuse to close, for
// example on invalid input, and then stays open for the next lines);
// `answer cancel` presses Cancel and always ends it.
class DialogFrame : public ModalFrame {
 public:
  // `print` shows what the lines report (a `show`, `rows`).
  DialogFrame(ModalDialogRequest& request, std::function<void(const std::string&)> print)
      : request_(request), print_(std::move(print)) {}
  std::string Describe() const override;
  bool TakeLine(const Words& words, std::string* error) override;
  bool Done() const override;
  std::string GiveUp() override;

 private:
  void Press(int button);
  void End(INT_PTR result);

  ModalDialogRequest& request_;
  std::function<void(const std::string&)> print_;
  bool ended_ = false;
};

// A picker: `pick KEY|TEXT` chooses an entry by its GUID or its text, `show`
// prints the entries as `choice: KEY TEXT` (` picked` on the chosen one),
// `answer ok` confirms the choice and `answer cancel` closes it without one.
class PickerFrame : public ModalFrame {
 public:
  PickerFrame(const PickerRequest& request, std::function<void(const std::string&)> print)
      : request_(request), print_(std::move(print)) {}
  std::string Describe() const override;
  bool TakeLine(const Words& words, std::string* error) override;
  bool Done() const override { return done_; }
  std::string GiveUp() override;
  // The entry confirmed; -1 when cancelled.
  int Answer() const { return done_ ? picked_ : -1; }

 private:
  const PickerRequest& request_;
  std::function<void(const std::string&)> print_;
  int picked_ = -1;
  bool done_ = false;
};

// A popup menu: `menu ID` chooses the command ID (an enabled item of the
// menu), `menu none` dismisses it.
class PopupMenuFrame : public ModalFrame {
 public:
  explicit PopupMenuFrame(const PopupMenuRequest& request) : request_(request) {}
  std::string Describe() const override { return "popup menu"; }
  bool TakeLine(const Words& words, std::string* error) override;
  bool Done() const override { return done_; }
  std::string GiveUp() override;
  // The command chosen; 0 for none.
  UINT Choice() const { return choice_; }

  // The lines that show the menu: "menu: ID TEXT" per item (" checked",
  // " disabled" where so), "menu: -" per separator; a submenu's items
  // follow its own line, indented by two blanks; then "menu at: X,Y".
  static std::vector<std::string> Lines(const PopupMenuRequest& request);

 private:
  const PopupMenuRequest& request_;
  UINT choice_ = 0;
  bool done_ = false;
};

}  // namespace hostapp
