// The script reader re-entered while a box is open: the next lines answer it.
#include <gtest/gtest.h>

#include <sstream>

#include "hostapp/app/script_interpreter.h"
#include "hostapp/app/script_responder.h"
#include "platform/win/controls.h"
#include "platform/win/menu.h"
#include "platform/win/scripted_responder.h"

namespace hostapp {
namespace {

// An interpreter with commands that open boxes as a zone does, and the
// responder installed; Run gives the transcript.
class ResponderFixture : public ::testing::Test {
 protected:
  // The order of the members matters: the responder needs the interpreter, and installed_ comes
  // last so that it is destroyed first, while the responder it points to still exists. The
  // responder prints through the interpreter, so boxes, echoes and answers share one transcript in
  // the order they happen.
  ResponderFixture()
      : script_(out_),
        responder_(script_, [this](const std::string& line) { script_.Print(line); }),
        installed_(&responder_) {
    // ask TYPE TEXT: a message box of that type; "|" in TEXT is a line break.
    Add("ask", [this](const Words& a) {
      std::string text = a[1];
      for (char& c : text)
        if (c == '|') c = '\n';
      // This call returns only once a later script line has answered the box, so the rest of the
      // handler runs after that line was read.
      int answer = MessageBox(nullptr, text.c_str(), "Title", UINT(std::stoi(a[0])));
      script_.Print("answer " + std::to_string(answer));
    });
    // There is no window behind this dialog; its state is the local result. end stores a result
    // and ended reports whether there is one, so 0 means still open and OnModalDialog returns once
    // the value is something else.
    Add("dialog", [this](const Words&) {
      int result = 0;
      ModalDialogRequest request{nullptr, 129, "Progress", {}, {}};
      request.end = [&result](INT_PTR r) { result = int(r); };
      request.ended = [&result] { return result != 0; };
      GetModalResponder()->OnModalDialog(request);
      script_.Print("dialog ended " + std::to_string(result));
    });
    // The flag lets this command run while a box is open; commands without it are refused then.
    Add(
        "say", [this](const Words& a) { script_.Print(a[0]); }, true);
    // Reached only with nothing open. While a box is open, the responder takes the answer lines
    // itself.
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

  // out_ is not cleared here, so a second call returns the earlier transcript as well; a test that
  // runs several scripts has to clear it in between.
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
  // The line break in the box text is printed as a backslash and an n, which keeps the box on one
  // transcript line. A comment and an allowed command leave the box open; "answer no" then makes
  // MessageBox return 7 (IDNO), and "say after" is read only when the ask command has finished.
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
  // A refused line is reported with the answers that would fit, and the box stays open for the
  // next line. A box of type 4 offers yes and no, so "answer ok" is an error and "answer yes" ends
  // it with 6 (IDYES).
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
  // The valid answer at the end does not take back the failure noted for the refused lines.
  EXPECT_TRUE(script_.Failed());
}

TEST_F(ResponderFixture, BoxesNestAndTheInnermostTakesTheAnswer) {
  // A dialog whose handling asks a question: the question is answered first.
  Add("dialog-asking", [this](const Words&) {
    int result = 0;
    ModalDialogRequest request{nullptr, 0, "Codes", {}, {}};
    request.end = [&result](INT_PTR r) { result = int(r); };
    request.ended = [&result] { return result != 0; };
    // The question is asked before OnModalDialog is entered, so the first answer goes to it and
    // the "dialog: Codes" line appears only after "inner 1".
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

// With no lines left, the responder reports an error and picks an answer itself, so that the
// waiting command can return: cancel where the box offers it, else no, else ok.
TEST_F(ResponderFixture, TheEndOfTheScriptAnswersTheSafeWay) {
  struct Case {
    const char* line;
    const char* answer;
  };
  // The types are the Win32 button sets: 3 offers yes, no and cancel and gives 2 (IDCANCEL), 4
  // offers yes and no and gives 7 (IDNO), and 0 has only ok and gives 1 (IDOK).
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
  // The interpreter is shared by the cases, so this speaks for the loop as a whole; the error text
  // checked above covers each case.
  EXPECT_TRUE(script_.Failed());
}

TEST_F(ResponderFixture, ADialogTakesTheControlLinesOnItsControls) {
  // A dialog with an edit (10) whose OK button (1) ends it once the edit holds a text.
  Add("form", [this](const Words&) {
    int result = 0;
    // The window procedure captures the locals of this handler by reference, so the window has to
    // be destroyed before the handler returns.
    HWND dialog = CreateWindowEx(0, "Form", "Form", WS_VISIBLE, 0, 0, 200, 100, nullptr, 0,
                                 [&](HWND w, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
                                   // With an empty edit, OK leaves result at 0 and the dialog
                                   // stays open, as a form does that refuses its input.
                                   if (msg == WM_COMMAND && LOWORD(wp) == IDOK &&
                                       !GetWindowText(GetDlgItem(w, 10)).empty())
                                     result = IDOK;
                                   if (msg == WM_COMMAND && LOWORD(wp) == IDCANCEL)
                                     result = IDCANCEL;
                                   return DefWindowProc(w, msg, wp, lp);
                                 });
    // The last argument is the control ID, the number that the set, show and rows lines use to
    // name a control.
    CreateWindowEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20, dialog, 10);
    CreateWindowEx(0, "BUTTON", "OK", WS_CHILD | WS_VISIBLE, 0, 30, 80, 20, dialog, IDOK);
    ModalDialogRequest request{dialog, 0, "Form", {}, {}};
    request.end = [&result](INT_PTR r) { result = int(r); };
    // The window procedure sets result without going through end, and ended reads the same
    // variable, so both ways of closing are noticed.
    request.ended = [&result] { return result != 0; };
    GetModalResponder()->OnModalDialog(request);
    // The edit belongs to the dialog, so its text has to be read before DestroyWindow.
    script_.Print("form ended " + std::to_string(result) + " with " +
                  GetWindowText(GetDlgItem(dialog, 10)));
    DestroyWindow(dialog);
  });
  // The first "answer ok" prints nothing, because the form refuses to close on an empty edit; this
  // shows that the answer reaches the window procedure and does not just end the request. The
  // lines for control 99 and for rows on an edit are errors that leave the dialog open. After "set
  // 10 abc" the same answer closes it with 1.
  EXPECT_EQ(Run("form\nanswer ok\nset 10 abc\nshow\nset 99 x\nrows 10\nanswer ok\n"),
            "> form\n"
            "dialog: Form\n"
            "> answer ok\n"
            "> set 10 abc\n"
            "> show\n"
            "control 10: abc\n"
            "control 1: OK\n"
            "> set 99 x\n"
            "error: dialog \"Form\" has no control 99\n"
            "> rows 10\n"
            "error: control 10 on dialog \"Form\" is no list\n"
            "> answer ok\n"
            "form ended 1 with abc\n");
}

TEST_F(ResponderFixture, ADialogsListBoxesShowTheirItemsAndTakePick) {
  // A list box of several selections (20, sorted) and one of one selection (21).
  Add("lists", [this](const Words&) {
    int result = 0;
    HWND dialog = CreateWindowEx(0, "Lists", "Lists", WS_VISIBLE, 0, 0, 200, 100, nullptr, 0,
                                 [&](HWND w, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
                                   // Both buttons close this dialog with their own ID, whatever is
                                   // selected in the lists.
                                   if (msg == WM_COMMAND &&
                                       (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL))
                                     result = LOWORD(wp);
                                   return DefWindowProc(w, msg, wp, lp);
                                 });
    // LBS_SORT places the names as 张伟, 李娜, 王五, not in the order in which they are added below, and
    // pick counts positions in that sorted list.
    HWND several = CreateWindowEx(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE | LBS_SORT |
                                  LBS_MULTIPLESEL, 0, 0, 80, 60, dialog, 20);
    HWND one = CreateWindowEx(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE, 90, 0, 80, 60, dialog, 21);
    for (const char* name : {"王五", "李娜", "张伟"})
      SendMessage(several, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    for (const char* name : {"甲", "乙"})
      SendMessage(one, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    ModalDialogRequest request{dialog, 0, "Lists", {}, {}};
    request.end = [&result](INT_PTR r) { result = int(r); };
    request.ended = [&result] { return result != 0; };
    GetModalResponder()->OnModalDialog(request);
    // There is room for all three items. LB_GETSELITEMS returns how many indexes it stored, and
    // the loop below reads no further than that.
    int picked[3] = {};
    const LRESULT n = SendMessage(several, LB_GETSELITEMS, 3, reinterpret_cast<LPARAM>(picked));
    std::string chosen;
    for (LRESULT i = 0; i < n; ++i) chosen += " " + std::to_string(picked[i]);
    script_.Print("lists ended with" + chosen + " and " +
                  std::to_string(SendMessage(one, LB_GETCURSEL, 0, 0)));
    DestroyWindow(dialog);
  });
  // Script items count from 1, the list box messages from 0. "pick 20 1 3" selects the outer two
  // names, and "pick 20 2" replaces that selection instead of adding to it. The refused picks, 4
  // as out of range and 2 2 as a repeat, change nothing, so items 20 still shows only 李娜 selected.
  // Item 2 in each list then reads back as index 1, hence "1 and 1".
  EXPECT_EQ(Run("lists\npick 20 1 3\nshow\npick 20 2\npick 20 4\npick 20 2 2\npick 21 1 2\n"
                "pick 21 2\npick 99 1\nitems 20\nanswer ok\n"),
            "> lists\n"
            "dialog: Lists\n"
            "> pick 20 1 3\n"
            "> show\n"
            "control 20:\n"
            "control 20 item 1: 张伟 selected\n"
            "control 20 item 2: 李娜\n"
            "control 20 item 3: 王五 selected\n"
            "control 21:\n"
            "control 21 item 1: 甲\n"
            "control 21 item 2: 乙\n"
            "> pick 20 2\n"
            "> pick 20 4\n"
            "error: an item of the list box 20 on dialog \"Lists\" (1 is the first) must be a "
            "whole number from 1 to 3, not \"4\"\n"
            "> pick 20 2 2\n"
            "error: item 2 of the list box 20 on dialog \"Lists\" is picked twice\n"
            "> pick 21 1 2\n"
            "error: the list box 21 on dialog \"Lists\" selects one item only\n"
            "> pick 21 2\n"
            "> pick 99 1\n"
            "error: dialog \"Lists\" has no control 99\n"
            "> items 20\n"
            "item 1: 张伟\n"
            "item 2: 李娜 selected\n"
            "item 3: 王五\n"
            "> answer ok\n"
            "lists ended with 1 and 1\n");
}

TEST_F(ResponderFixture, APickerIsAnsweredByPickAndAnswer) {
  Add("picker", [this](const Words&) {
    // Each choice starts with a key and the text shown for it. The first key has the {guid {...}}
    // form, so that the test can pick it by the bare GUID.
    const PickerRequest request{
        "user",
        "Users",
        {{"{guid {A0000000-0000-4000-8000-000000000002}}", "张伟", ""}, {"k2", "李娜", ""}}};
    // OnPicker returns the index of the picked choice, counted from 0, or -1 when the picker is
    // cancelled.
    script_.Print("picked " + std::to_string(GetModalResponder()->OnPicker(request)));
  });
  // Picking and confirming are separate steps: "answer ok" before a pick is refused, and an
  // unknown text leaves the picker open. The second picker is cancelled after 李娜 was picked, and
  // the result is -1, not 1, so a pick alone decides nothing.
  EXPECT_EQ(Run("picker\nanswer ok\npick 王五\npick A0000000-0000-4000-8000-000000000002\nshow\n"
                "answer ok\npicker\npick 李娜\nanswer cancel\n"),
            "> picker\n"
            "picker: Users\n"
            "> answer ok\n"
            "error: nothing is picked in the open picker \"Users\" (pick KEY or TEXT first)\n"
            "> pick 王五\n"
            "error: the picker \"Users\" offers no \"王五\"\n"
            "> pick A0000000-0000-4000-8000-000000000002\n"
            "> show\n"
            "choice: {guid {A0000000-0000-4000-8000-000000000002}} 张伟 picked\n"
            "choice: k2 李娜\n"
            "> answer ok\n"
            "picked 0\n"
            "> picker\n"
            "picker: Users\n"
            "> pick 李娜\n"
            "> answer cancel\n"
            "picked -1\n");
}

TEST_F(ResponderFixture, AnswerWithNothingOpenFailsAndTheRunGoesOn) {
  // With no box open, answer is an ordinary command whose ScriptError becomes an error line.
  // Neither this nor an unknown command stops the run, so "say on" still prints.
  EXPECT_EQ(Run("answer yes\nnosuch 1\nsay on\n"),
            "> answer yes\n"
            "error: nothing is open to answer\n"
            "> nosuch 1\n"
            "error: unknown command \"nosuch\" (help lists the commands)\n"
            "> say on\n"
            "on\n");
  EXPECT_TRUE(script_.Failed());
}

TEST_F(ResponderFixture, APopupMenuIsPrintedAndTheNextMenuLineChoosesFromIt) {
  // popup: a menu of an item, a checked one, a separator, a greyed one and a
  // submenu; prints what was chosen.
  Add("popup", [this](const Words&) {
    HWND owner = CreateWindowEx(0, "Owner", "", 0, 0, 0, 10, 10, nullptr, 0);
    HMENU menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, 10, "打开(&O)");
    AppendMenu(menu, MF_STRING | MF_CHECKED, 11, "Roll-up");
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_STRING | MF_GRAYED | MF_DISABLED, 12, "Greyed");
    HMENU sub = CreatePopupMenu();
    AppendMenu(sub, MF_STRING, 13, "Inner");
    // Once appended, the submenu belongs to its parent, and by the Win32 rules DestroyMenu on the
    // parent frees it too; that is why sub has no call of its own.
    AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "More");
    // TPM_RETURNCMD makes the call return the chosen ID instead of sending a command to the owner.
    // The value is 0 when nothing is chosen, so no item may use 0 as its ID.
    const UINT chosen = UINT(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, owner, nullptr));
    script_.Print("chosen " + std::to_string(chosen));
    DestroyMenu(menu);
    DestroyWindow(owner);
  });
  // The menu is printed once when it opens, with the submenu's items indented, and not again after
  // a refused line. Item 12 is disabled and "answer ok" is meant for boxes, so both leave it open.
  // Item 13 is chosen by its ID alone, without opening "More" first, and "menu none" closes the
  // second menu with 0.
  EXPECT_EQ(Run("popup\nmenu 12\nanswer ok\nmenu 13\npopup\nmenu none\n"),
            "> popup\n"
            "menu: 10 打开(&O)\n"
            "menu: 11 Roll-up checked\n"
            "menu: -\n"
            "menu: 12 Greyed disabled\n"
            "menu: More\n"
            "menu:   13 Inner\n"
            "menu at: 0,0\n"
            "> menu 12\n"
            "error: the menu has no enabled item 12\n"
            "> answer ok\n"
            "error: \"answer ok\" does not fit the open popup menu (menu ID or menu none)\n"
            "> menu 13\n"
            "chosen 13\n"
            "> popup\n"
            "menu: 10 打开(&O)\n"
            "menu: 11 Roll-up checked\n"
            "menu: -\n"
            "menu: 12 Greyed disabled\n"
            "menu: More\n"
            "menu:   13 Inner\n"
            "menu at: 0,0\n"
            "> menu none\n"
            "chosen 0\n");
}

}  // namespace
}  // namespace hostapp
