// The script reader re-entered while a box is open: the next lines answer it.
#include <gtest/gtest.h>

#include <sstream>

#include "hostapp/app/script_interpreter.h"
#include "hostapp/app/script_responder.h"
#include "platform/win/scripted_responder.h"

namespace hostapp {
namespace {

// An interpreter with commands that open boxes as a zone does, and the
// responder installed; Run gives the transcript.
class ResponderFixture : public ::testing::Test {
 protected:
  ResponderFixture()
      : script_(out_),
        responder_(script_, [this](const std::string& line) { script_.Print(line); }),
        installed_(&responder_) {
    // ask TYPE TEXT: a message box of that type; "|" in TEXT is a line break.
    Add("ask", [this](const Words& a) {
      std::string text = a[1];
      for (char& c : text)
        if (c == '|') c = '\n';
      int answer = MessageBox(nullptr, text.c_str(), "Title", UINT(std::stoi(a[0])));
      script_.Print("answer " + std::to_string(answer));
    });
    Add("dialog", [this](const Words&) {
      int result = 0;
      ModalDialogRequest request{nullptr, 129, "Progress", {}, {}};
      request.end = [&result](INT_PTR r) { result = int(r); };
      request.ended = [&result] { return result != 0; };
      GetModalResponder()->OnModalDialog(request);
      script_.Print("dialog ended " + std::to_string(result));
    });
    Add(
        "say", [this](const Words& a) { script_.Print(a[0]); }, true);
    Add("answer", [](const Words&) { throw ScriptError("nothing is open to answer"); });
  }

  void Add(const std::string& name, std::function<void(const Words&)> run,
           bool whileModal = false) {
    ScriptCommand cmd;
    cmd.name = name;
    cmd.usage = name;
    cmd.maxArgs = ScriptCommand::kFreeText;
    cmd.whileModal = whileModal;
    cmd.run = std::move(run);
    script_.AddCommand(std::move(cmd));
  }

  std::string Run(const std::string& text) {
    TextLineSource source(text);
    script_.Run(source);
    return out_.str();
  }

  std::ostringstream out_;
  ScriptInterpreter script_;
  ScriptResponder responder_;
  ScopedModalResponder installed_;
};

TEST_F(ResponderFixture, TheNextLineAnswersTheBox) {
  EXPECT_EQ(Run("ask 4 \"Delete?|Sure\"\n"
                "# a comment while it is open\n"
                "say still-open\n"
                "answer no\n"
                "say after\n"),
            "> ask 4 \"Delete?|Sure\"\n"
            "msgbox: Title: Delete?\\nSure\n"
            "> # a comment while it is open\n"
            "> say still-open\n"
            "still-open\n"
            "> answer no\n"
            "answer 7\n"
            "> say after\n"
            "after\n");
  EXPECT_FALSE(script_.Failed());
}

TEST_F(ResponderFixture, ALineThatDoesNotFitNamesWhatIsOpen) {
  EXPECT_EQ(Run("ask 4 Delete?\n"
                "dialog\n"
                "answer ok\n"
                "answer yes\n"),
            "> ask 4 Delete?\n"
            "msgbox: Title: Delete?\n"
            "> dialog\n"
            "error: \"dialog\" does not fit the open message box \"Title\": Delete? "
            "(answer yes or no)\n"
            "> answer ok\n"
            "error: \"answer ok\" does not fit the open message box \"Title\": Delete? "
            "(answer yes or no)\n"
            "> answer yes\n"
            "answer 6\n");
  EXPECT_TRUE(script_.Failed());
}

TEST_F(ResponderFixture, BoxesNestAndTheInnermostTakesTheAnswer) {
  // A dialog whose handling asks a question: the question is answered first.
  Add("dialog-asking", [this](const Words&) {
    int result = 0;
    ModalDialogRequest request{nullptr, 0, "Codes", {}, {}};
    request.end = [&result](INT_PTR r) { result = int(r); };
    request.ended = [&result] { return result != 0; };
    int answer = MessageBox(nullptr, "Keep?", "Codes", MB_OKCANCEL);
    script_.Print("inner " + std::to_string(answer));
    GetModalResponder()->OnModalDialog(request);
    script_.Print("outer " + std::to_string(result));
  });
  EXPECT_EQ(Run("dialog-asking\nanswer ok\nanswer cancel\n"),
            "> dialog-asking\n"
            "msgbox: Codes: Keep?\n"
            "> answer ok\n"
            "inner 1\n"
            "dialog: Codes\n"
            "> answer cancel\n"
            "outer 2\n");
  EXPECT_FALSE(script_.Failed());
}

TEST_F(ResponderFixture, TheEndOfTheScriptAnswersTheSafeWay) {
  struct Case {
    const char* line;
    const char* answer;
  };
  const Case cases[] = {
      {"ask 3 Save?", "answered cancel\nanswer 2\n"},  // yes, no, cancel
      {"ask 4 Delete?", "answered no\nanswer 7\n"},
      {"ask 0 Note", "answered ok\nanswer 1\n"},
      {"dialog", "answered cancel\ndialog ended 2\n"},
  };
  for (const Case& c : cases) {
    out_.str("");
    std::string transcript = Run(std::string(c.line) + "\n");
    EXPECT_NE(transcript.find("error: the script ended while a "), std::string::npos) << c.line;
    EXPECT_NE(transcript.find(c.answer), std::string::npos) << transcript;
  }
  EXPECT_TRUE(script_.Failed());
}

TEST_F(ResponderFixture, AnswerWithNothingOpenFailsAndTheRunGoesOn) {
  EXPECT_EQ(Run("answer yes\nnosuch 1\nsay on\n"),
            "> answer yes\n"
            "error: nothing is open to answer\n"
            "> nosuch 1\n"
            "error: unknown command \"nosuch\" (help lists the commands)\n"
            "> say on\n"
            "on\n");
  EXPECT_TRUE(script_.Failed());
}

}  // namespace
}  // namespace hostapp
