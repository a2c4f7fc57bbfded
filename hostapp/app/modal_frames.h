// The message boxes and dialogs that a script answers, line by line.
#pragma once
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

// A modal dialog: `answer ok` presses its OK button (the dialog may refuse
// to close, for example on invalid input, and then stays open for the next
// lines); `answer cancel` presses Cancel and always ends it.
class DialogFrame : public ModalFrame {
 public:
  explicit DialogFrame(ModalDialogRequest& request) : request_(request) {}
  std::string Describe() const override;
  bool TakeLine(const Words& words, std::string* error) override;
  bool Done() const override;
  std::string GiveUp() override;

 private:
  void Press(int button);
  void End(INT_PTR result);

  ModalDialogRequest& request_;
  bool ended_ = false;
};

}  // namespace hostapp
