// The edit control: typing through WM_CHAR, limits, styles, filters and the
// change notifications.
#include <string>
#include <vector>

#include "platform/win/user_input.h"
#include "tests/platform/win/control_fixture.h"

namespace {

constexpr int kId = 1011;
constexpr UINT kStandardBeep = 0xFFFFFFFF;

class EditTest : public ControlTest {
 protected:
  std::string Text(HWND w) { return GetWindowText(w); }
  std::pair<DWORD, DWORD> Selection(HWND w) {
    DWORD start = 0, end = 0;
    SendMessage(w, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }
};

TEST_F(EditTest, TypingInsertsAtTheSelectionAndNotifiesEachChange) {
  HWND edit = Make("EDIT", 0, kId, "合同");
  Take();
  SendMessage(edit, EM_SETSEL, 1, 2);  // the second character
  EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{1, 2}));
  SendMessage(edit, WM_CHAR, U'约', 1);
  SendMessage(edit, WM_CHAR, 'X', 1);
  EXPECT_EQ(Text(edit), "合约X");
  EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{3, 3}));
  EXPECT_EQ(Take(), (std::vector<Notification>{
                        {kId, EN_UPDATE}, {kId, EN_CHANGE}, {kId, EN_UPDATE}, {kId, EN_CHANGE}}));

  // Backspace takes the character before the caret; Delete the one after.
  SendMessage(edit, WM_CHAR, VK_BACK, 1);
  SendMessage(edit, EM_SETSEL, 0, 0);
  SendMessage(edit, WM_KEYDOWN, VK_DELETE, 1);
  EXPECT_EQ(Text(edit), "约");
  // At the end, Delete has nothing to take and says nothing.
  Take();
  SendMessage(edit, WM_KEYDOWN, VK_END, 1);
  SendMessage(edit, WM_KEYDOWN, VK_DELETE, 1);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(SendMessage(edit, EM_GETMODIFY, 0, 0), TRUE);

  // A line break goes with one Backspace or Delete.
  HWND lines = Make("EDIT", ES_MULTILINE, kId + 1, "a\r\nb\r\nc");
  SendMessage(lines, EM_SETSEL, 3, 3);
  SendMessage(lines, WM_CHAR, VK_BACK, 1);
  EXPECT_EQ(Text(lines), "ab\r\nc");
  SendMessage(lines, WM_KEYDOWN, VK_RIGHT, 1);
  SendMessage(lines, WM_KEYDOWN, VK_DELETE, 1);
  EXPECT_EQ(Text(lines), "abc");
}

TEST_F(EditTest, LimitCountsCharactersAndBeepsWhenFull) {
  HWND edit = Make("EDIT", 0, kId);
  SendMessage(edit, EM_LIMITTEXT, 3, 0);
  EXPECT_EQ(SendMessage(edit, EM_GETLIMITTEXT, 0, 0), 3);
  EXPECT_TRUE(UserTypeText(edit, "合同书X"));
  EXPECT_EQ(Text(edit), "合同书");  // three characters, nine bytes
  EXPECT_EQ(responder_.beeps(), (std::vector<UINT>{MB_OK}));
  const std::vector<Notification> seen = Take();
  EXPECT_EQ(seen.back(), (Notification{kId, EN_MAXTEXT}));

  // Text set by the program is not cut; typing over a selection still fits.
  SetWindowText(edit, "12345");
  EXPECT_EQ(Text(edit), "12345");
  SendMessage(edit, EM_SETSEL, 0, -1);
  SendMessage(edit, WM_CHAR, '9', 1);
  EXPECT_EQ(Text(edit), "9");

  // A keystroke that would not fit leaves the selection in place.
  SetWindowText(edit, "12345");
  SendMessage(edit, EM_SETSEL, 0, 1);
  SendMessage(edit, WM_CHAR, '0', 1);
  EXPECT_EQ(Text(edit), "12345");
  EXPECT_EQ(responder_.beeps().size(), 2u);
  SetWindowText(edit, "9");
  SendMessage(edit, EM_SETSEL, 1, 1);

  // EM_REPLACESEL inserts what fits and reports the cut without a beep.
  SendMessage(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("abcd"));
  EXPECT_EQ(Text(edit), "9ab");
  EXPECT_EQ(responder_.beeps().size(), 2u);

  SendMessage(edit, EM_LIMITTEXT, 0, 0);
  EXPECT_EQ(SendMessage(edit, EM_GETLIMITTEXT, 0, 0), kNoEditLimit);
}

TEST_F(EditTest, StylesShapeWhatIsTyped) {
  struct Case {
    DWORD style;
    std::u32string typed;
    const char* expected;
    size_t beeps;
  };
  const Case cases[] = {
      {ES_NUMBER, U"12a-3", "123", 2},
      {ES_UPPERCASE, U"abc-é", "ABC-É", 0},
      {ES_LOWERCASE, U"ABC", "abc", 0},
      {ES_READONLY, U"abc", "", 0},
      {0, U"a\tb\rc", "abc", 0},  // a single line takes no tab or line break
      {ES_MULTILINE, U"a\rb", "a\r\nb", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    HWND edit = Make("EDIT", c.style, kId);
    responder_.Reset();
    for (char32_t ch : c.typed) SendMessage(edit, WM_CHAR, ch, 1);
    EXPECT_EQ(Text(edit), c.expected);
    EXPECT_EQ(responder_.beeps().size(), c.beeps);
    DestroyWindow(edit);
  }
  // The letter-case styles apply to text set by the program too.
  HWND upper = Make("EDIT", ES_UPPERCASE, kId);
  SetWindowText(upper, "ok");
  EXPECT_EQ(Text(upper), "OK");
  // A user cannot type into a read-only edit.
  HWND readOnly = Make("EDIT", ES_READONLY, kId + 1);
  EXPECT_FALSE(UserTypeText(readOnly, "x"));
}

TEST_F(EditTest, ChangeNotificationsFollowTheWindowsRules) {
  struct Case {
    const char* what;
    DWORD style;
    std::function<void(HWND)> act;
    std::vector<int> codes;
  };
  const std::vector<int> changed = {EN_UPDATE, EN_CHANGE};
  const std::vector<Case> cases = {
      {"WM_SETTEXT, single line", 0, [](HWND e) { SetWindowText(e, "x"); }, changed},
      {"WM_SETTEXT of the same text", 0, [](HWND e) { SetWindowText(e, "start"); }, changed},
      {"WM_SETTEXT, multi-line", ES_MULTILINE, [](HWND e) { SetWindowText(e, "x"); }, {}},
      {"EM_REPLACESEL, multi-line", ES_MULTILINE,
       [](HWND e) { SendMessage(e, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("y")); }, changed},
      {"a typed character", 0, [](HWND e) { SendMessage(e, WM_CHAR, 'z', 1); }, changed},
      {"a refused digit-only character",
       ES_NUMBER,
       [](HWND e) { SendMessage(e, WM_CHAR, 'z', 1); },
       {}},
      {"EM_SETSEL", 0, [](HWND e) { SendMessage(e, EM_SETSEL, 0, -1); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HWND edit = Make("EDIT", c.style, kId, "start");
    Take();
    c.act(edit);
    std::vector<int> codes;
    for (const Notification& n : Take()) codes.push_back(n.code);
    EXPECT_EQ(codes, c.codes);
    DestroyWindow(edit);
  }
}

TEST_F(EditTest, SelectionMessagesClampAndCollapse) {
  HWND edit = Make("EDIT", 0, kId, "合同金额");
  SetWindowText(edit, "合同金额");
  EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{0, 0}));  // WM_SETTEXT leaves the caret first
  SendMessage(edit, EM_SETSEL, 0, -1);
  EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{0, 4}));
  EXPECT_EQ(SendMessage(edit, EM_GETSEL, 0, 0), MAKELRESULT(0, 4));
  SendMessage(edit, EM_SETSEL, 3, 1);  // backwards: reported low to high
  EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{1, 3}));
  SendMessage(edit, EM_SETSEL, static_cast<WPARAM>(-1), 0);  // keeps only the caret
  EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{1, 1}));
  SendMessage(edit, EM_SETSEL, 2, 99);
  EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{2, 4}));
  SendMessage(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("额度"));
  EXPECT_EQ(Text(edit), "合同额度");
}

// A character filter in a subclass procedure, as the system's amount boxes
// have: digits, blanks and control characters pass, the rest beeps.
TEST_F(EditTest, SubclassSeesTypedCharactersFirst) {
  HWND edit = Make("EDIT", 0, kId);
  WNDPROC former = SetWindowProc(edit, {});
  SetWindowProc(edit, [former](HWND w, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
    if (msg == WM_CHAR && wp > 32 && !(wp >= '0' && wp <= '9') && wp != '.' && wp != ',') {
      MessageBeep(kStandardBeep);
      return 0;
    }
    return former(w, msg, wp, lp);
  });
  Take();
  EXPECT_TRUE(UserTypeText(edit, "1,2a3.-5 "));
  EXPECT_EQ(Text(edit), "1,23.5 ");
  EXPECT_EQ(responder_.beeps(), (std::vector<UINT>{kStandardBeep, kStandardBeep}));
  // Text set by the program passes the filter untouched.
  SetWindowText(edit, "abc");
  EXPECT_EQ(Text(edit), "abc");
  // Typing nothing empties the box, as select-all and Backspace do.
  EXPECT_TRUE(UserTypeText(edit, ""));
  EXPECT_EQ(Text(edit), "");
  DestroyWindow(edit);
}

TEST_F(EditTest, FocusChangesAreReported) {
  HWND first = Make("EDIT", 0, 1);
  HWND second = Make("EDIT", 0, 2);
  SetFocus(first);
  Take();
  UserTypeText(second, "x");
  const std::vector<Notification> seen = Take();
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen[0], (Notification{1, EN_KILLFOCUS}));
  EXPECT_EQ(seen[1], (Notification{2, EN_SETFOCUS}));
}

// A megabyte typed as a user types it: each character goes where the caret
// is, and the text comes out whole. Mixed widths of UTF-8 and line breaks
// check that characters and bytes stay in step.
TEST_F(EditTest, TypingAMegabyteGivesTheWholeText) {
  HWND edit = Make("EDIT", ES_MULTILINE, kId, "old text");
  SendMessage(edit, EM_LIMITTEXT, 0, 0);
  const std::string piece = "合同 contract ¥1,234.50 😀\r\n";
  std::string text;
  while (text.size() < (1u << 20)) text += piece;
  ASSERT_TRUE(UserTypeText(edit, text));
  EXPECT_EQ(Text(edit), text);
  DWORD characters = 0;
  for (char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  EXPECT_EQ(Selection(edit), (std::pair<DWORD, DWORD>{characters, characters}));
  // Editing near the end still finds the right characters.
  SendMessage(edit, WM_CHAR, VK_BACK, 1);  // the last line break, whole
  SendMessage(edit, WM_CHAR, VK_BACK, 1);  // the emoji
  SendMessage(edit, EM_SETSEL, 0, 1);
  SendMessage(edit, WM_CHAR, U'约', 1);
  EXPECT_EQ(Text(edit), "约" + text.substr(3, text.size() - 3 - 6));
}


}  // namespace

namespace {

// A box that takes the focus back when it loses it keeps it: the window the
// focus was meant for is never told it has it.
TEST_F(EditTest, ABoxThatTakesTheFocusBackKeepsIt) {
  HWND refusing = Make("EDIT", 0, kId);
  HWND other = Make("EDIT", 0, kId + 1);
  onCommand_ = [refusing](WPARAM wp, LPARAM) {
    if (LOWORD(wp) == kId && HIWORD(wp) == EN_KILLFOCUS) SetFocus(refusing);
  };
  SetFocus(refusing);
  Take();
  SetFocus(other);
  EXPECT_EQ(GetFocus(), refusing);
  // The other box is never told it has the focus.
  const std::vector<Notification> expected = {
      {kId, EN_KILLFOCUS}, {kId + 1, EN_KILLFOCUS}, {kId, EN_SETFOCUS}};
  EXPECT_EQ(Take(), expected);
  onCommand_ = nullptr;
}

}  // namespace
