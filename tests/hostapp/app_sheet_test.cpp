// The host's property sheet over pages of its own making: the relay of a
// page's data-block address to the other pages, validation before apply,
// and the script lines that drive an open sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "hostapp/app/data_folder.h"
#include "hostapp/app/document_pages.h"
#include "hostapp/app/host_commands.h"
#include "hostapp/app/host_session.h"
#include "hostapp/app/property_sheet.h"
#include "hostapp/app/script_line.h"
#include "hostapp/app/sheet_frame.h"
#include "platform/com/bind.h"
#include "platform/com/creation.h"
#include "platform/com/registry.h"
#include "platform/tlx/host_registration.h"
#include "platform/tlx/page_commands.h"
#include "platform/win/controls.h"
#include "platform/win/message_loop.h"

namespace hostapp {
namespace {

// What every fake page did, in order, across the pages of one test.
using PageLog = std::vector<std::string>;

// The tests fill these fields by position, so their order matters: {"Record", false, true, E_FAIL}
// is a page that owns no block, validates, and fails its apply.
struct PageSpec {
  std::string caption;
  // As a record page: hands its block's address to the sheet on every "OV
  // Page Info", and at the start of every apply asks the sheet to have the
  // others write back (command 4 with 0) and says it wrote (command 7).
  bool ownsBlock = false;
  // Answers "OV Validation": true gives S_OK, which the transcript shows as "-> 1", and false
  // gives S_FALSE, shown as "-> 0".
  bool valid = true;
  // Returned from Apply once the entry is logged and any commands to the sheet are sent, so a
  // failing page still leaves its "apply" line in the log.
  HRESULT applyResult = S_OK;
};

// A property page with a few controls: an edit (100), a check box (101), a
// drop-down list (102: 甲, 乙), a button (103), a label, a disabled edit (104)
// and a hidden one (105). It filters the host's messages as the system's
// pages do and logs what reaches it.
class FakePage : public ComObject<IPropertyPage> {
 public:
  // Copies the spec but keeps only a reference to the log, so the log must outlive every page that
  // writes to it.
  FakePage(const PageSpec& spec, PageLog& log) : spec_(spec), log_(log) {}

  HRESULT SetPageSite(IPropertyPageSite* site) override {
    site_ = ComPtr<IPropertyPageSite>(site);
    return S_OK;
  }
  // Creates the page's window without WS_VISIBLE, so it stays hidden until Show is called. The
  // window procedure captures this page, so the window has to be gone before the page is.
  HRESULT Activate(HWND parent, const RECT* rect, BOOL) override {
    window_ = CreateWindowEx(
        0, "FakePage", "", WS_CHILD, rect->left, rect->top, rect->right - rect->left,
        rect->bottom - rect->top, parent, 0, [this](HWND w, UINT msg, WPARAM wp, LPARAM lp) {
          // The check box also reports BN_CLICKED to this window, so the id is compared as well;
          // only button 103 leaves a "pressed" entry.
          if (msg == WM_COMMAND && HIWORD(wp) == BN_CLICKED && LOWORD(wp) == 103) Log("pressed");
          return DefWindowProc(w, msg, wp, lp);
        });
    // Every control gets the same place and size, since the tests reach controls by id or text and
    // never by position.
    auto add = [this](const char* cls, const char* text, DWORD style, UINT id) {
      return CreateWindowEx(0, cls, text, WS_CHILD | style, 0, 0, 80, 12, window_, id);
    };
    add("EDIT", "", WS_VISIBLE | WS_TABSTOP, 100);
    add("BUTTON", "Flag", WS_VISIBLE | BS_AUTOCHECKBOX, 101);
    HWND list = add("COMBOBOX", "", WS_VISIBLE | CBS_DROPDOWNLIST, 102);
    // Nothing is selected after the two strings are added, so an untouched list reads as an empty
    // text and an untouched page applies as "|0|".
    SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("甲"));
    SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("乙"));
    add("BUTTON", "Go", WS_VISIBLE | BS_PUSHBUTTON, 103);
    // 0xFFFF is the usual id for a static text that nobody addresses; `show` lists it as "label:
    // Label" without a number.
    add("STATIC", "Label", WS_VISIBLE, 0xFFFF);
    add("EDIT", "fixed", WS_VISIBLE | WS_DISABLED, 104);
    // No WS_VISIBLE here, which is what makes `show` print "control 105: hidden".
    add("EDIT", "", 0, 105);
    return S_OK;
  }
  // The check and the reset let a second call pass without destroying the window twice.
  HRESULT Deactivate() override {
    if (window_) DestroyWindow(window_);
    window_ = nullptr;
    return S_OK;
  }
  HRESULT GetPageInfo(PROPPAGEINFO* info) override {
    // The caption goes out with its "&" mnemonic. The transcript prints it without, so "&Record"
    // in the log is "Record" in the sheet's lines.
    info->title = spec_.caption;
    info->size = SIZE{200, 100};
    return S_OK;
  }
  HRESULT SetObjects(ULONG count, IUnknown**) override {
    // Only a call that hands objects over is logged; one with a count of 0 would leave no entry,
    // so the expected logs hold just the "objects 1" lines.
    if (count > 0) Log("objects " + std::to_string(count));
    return S_OK;
  }
  HRESULT Show(UINT cmdShow) override {
    ShowWindow(window_, int(cmdShow));
    return S_OK;
  }
  HRESULT Move(const RECT*) override { return S_OK; }
  // Reports no changes, yet the tests expect apply on each page, so the sheet must not skip a page
  // on this answer.
  HRESULT IsPageDirty() override { return S_FALSE; }
  // Logs the edit's text, the check state and the drop-down's text as "apply TEXT|STATE|CHOICE",
  // read from the live controls. "apply two words|1|乙" therefore proves that the script lines
  // really changed the window.
  HRESULT Apply() override {
    Log("apply " + GetWindowText(GetDlgItem(window_, 100)) + "|" +
        std::to_string(SendMessage(GetDlgItem(window_, 101), BM_GETCHECK, 0, 0)) + "|" +
        GetWindowText(GetDlgItem(window_, 102)));
    // Both commands go out between the "apply" and "apply done" entries. Whatever the sheet makes
    // other pages do in answer must land between those two, which shows that the relay happens at
    // once and is not queued.
    if (spec_.ownsBlock) {
      SendPageDataAddress(window_, 0);
      NotifyParentChain(window_);
      Log("apply done");
    }
    return spec_.applyResult;
  }
  // The sheet passes its registered messages through this method, and the return value is the
  // answer. S_FALSE means the message was not taken, except for "OV Validation", where it means
  // the page is not valid.
  HRESULT TranslateAccelerator(MSG* msg) override {
    // Registering the same string gives the same number throughout the session, so looking each
    // one up once and keeping it in a static is enough.
    static const UINT pageInfo = RegisterWindowMessage("OV Page Info");
    static const UINT validation = RegisterWindowMessage("OV Validation");
    static const UINT passAddress = RegisterWindowMessage("OV Pass Address");
    // A message addressed to some other window adds an entry that no expected log contains, so the
    // exact log comparisons fail on it.
    if (msg->hwnd != window_) Log("message for another window");
    if (msg->message == pageInfo) {
      Log("page info");
      // Sent from inside the handler, so the other pages receive the address before this call
      // returns to the sheet.
      if (spec_.ownsBlock) SendPageDataAddress(window_, reinterpret_cast<LPARAM>(&block_));
      return S_FALSE;
    }
    if (msg->message == validation) return spec_.valid ? S_OK : S_FALSE;
    if (msg->message == passAddress) {
      // An address differs from run to run, so only zero or non-zero is logged: "block" or "0".
      Log(std::string("pass-address ") + (msg->lParam ? "block" : "0"));
      return S_OK;
    }
    return S_FALSE;
  }

 private:
  // The prefix is the raw caption, "&" included, which tells the pages apart in the one log they
  // share.
  void Log(const std::string& what) { log_.push_back(spec_.caption + ": " + what); }

  PageSpec spec_;
  PageLog& log_;
  ComPtr<IPropertyPageSite> site_;
  HWND window_ = nullptr;
  // Only its address is used; the value is never read.
  int block_ = 0;
};

// Makes a new page for each request, all with the same spec and log, so one registration serves a
// sheet that is opened several times.
class FakePageFactory : public ComObject<IClassFactory> {
 public:
  FakePageFactory(const PageSpec& spec, PageLog& log) : spec_(spec), log_(log) {}
  HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override {
    if (outer) return CLASS_E_NOAGGREGATION;
    ComPtr<FakePage> page = MakeCom<FakePage>(spec_, log_);
    // QueryInterface gives the caller its own reference. The local pointer lets go on return, so a
    // page that lacks the requested interface is destroyed here.
    return page->QueryInterface(riid, ppv);
  }
  HRESULT LockServer(BOOL) override { return S_OK; }

 private:
  PageSpec spec_;
  PageLog& log_;
};

// Class ids for the fake pages.
CLSID FakeClass(int n) {
  CLSID id = MakeGuid("5A1D7E00-0000-4000-8000-000000000000");
  // The last byte of the GUID carries the number, so FakeClass(2) ends in "02". Ids stay distinct
  // for numbers up to 255.
  id.Data4[7] = uint8_t(n);
  return id;
}

// A document with no members at all. The sheet only has to hand it to the pages, which count it as
// one object.
class EmptyDocument : public DispatchObject<EmptyDocument, IDispatch> {
 public:
  static const DispatchTable<EmptyDocument>& Dispatch() {
    static const DispatchTable<EmptyDocument> table{};
    return table;
  }
};

// Registers the fake pages' classes for the test and revokes them after it.
class FakePageClasses {
 public:
  // Revoking takes the factories out of the class table before the log they refer to is destroyed,
  // provided the log is declared ahead of this object.
  ~FakePageClasses() {
    for (DWORD cookie : cookies_) CoRevokeClassObject(cookie);
  }
  CLSID Register(const PageSpec& spec, PageLog& log) {
    // The count of registrations so far gives the next number: the first page gets id 1, the
    // second id 2.
    const CLSID clsid = FakeClass(int(cookies_.size()) + 1);
    Register(clsid, spec, log);
    return clsid;
  }
  // For a page that must answer to a given class id, such as one the host looks up for a document
  // type.
  void Register(REFCLSID clsid, const PageSpec& spec, PageLog& log) {
    ComPtr<FakePageFactory> factory = MakeCom<FakePageFactory>(spec, log);
    DWORD cookie = 0;
    // REGCLS_MULTIPLEUSE keeps the factory registered after its first use; a test that opens the
    // sheet once per case depends on that.
    EXPECT_EQ(CoRegisterClassObject(clsid, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                                    &cookie),
              S_OK);
    cookies_.push_back(cookie);
  }

 private:
  std::vector<DWORD> cookies_;
};

// An interpreter whose `open` line opens a sheet of the fixture's pages
// (traced into the transcript) and runs it until it closes.
class SheetFixture : public ::testing::Test {
 protected:
  SheetFixture() {
    ScriptCommand open;
    open.name = "open";
    open.usage = "open";
    // The sheet runs inside the `open` line, so this call returns only after later lines of the
    // same script have closed it.
    open.run = [this](const Words&) { OpenSheet(); };
    script_.AddCommand(std::move(open));
  }

  // Registration order becomes sheet order, so the first spec is "page 1" in the script lines.
  void AddPages(const std::vector<PageSpec>& specs) {
    for (const PageSpec& spec : specs) pages_.push_back(classes_.Register(spec, log_));
  }

  // Opens the sheet, lets the script drive it, and prints how it ended. It returns void because
  // ASSERT_TRUE needs that; a failed assertion leaves this function only, not the test that ran
  // the script.
  void OpenSheet() {
    PropertySheet sheet("Contract 1", ComPtr<IUnknown>(document_.Get()),
                        [this](const std::string& line) { script_.Print(line); });
    // The log entry shows when the save happens relative to the pages' applies, and saveResult_ is
    // read at that moment, so a test can set it at any time before the line that saves.
    sheet.SetSaveHandler([this] {
      log_.push_back("document saved");
      return saveResult_;
    });
    std::string error;
    for (const CLSID& page : pages_) ASSERT_TRUE(sheet.AddPage(page, &error)) << error;
    ASSERT_TRUE(sheet.Open(&error)) << error;
    // The sheet must be the active window while open, and after closing no window may be left
    // active.
    EXPECT_EQ(GetActiveWindow(), sheet.Window());
    SheetFrame frame(sheet, [this](const std::string& line) { script_.Print(line); });
    // Takes the lines after `open` from the same source until the sheet is closed or the script
    // runs out.
    script_.RunModal(frame);
    // Closes a sheet that the loop left open, with false for a cancel, so that the check on the
    // active window holds on every path.
    if (sheet.IsOpen()) sheet.Close(false);
    EXPECT_EQ(GetActiveWindow(), nullptr);
    script_.Print(sheet.Confirmed() ? "closed: ok" : "closed: cancel");
  }

  std::string Run(const std::string& text) {
    TextLineSource source(text);
    script_.Run(source);
    // The whole transcript since the last clearing of out_, not just this run's part.
    return out_.str();
  }

  // Declared ahead of the interpreter, which is constructed with a reference to it.
  std::ostringstream out_;
  ScriptInterpreter script_{out_};
  // Declared before classes_, so it is destroyed after the factories that refer to it.
  PageLog log_;
  FakePageClasses classes_;
  std::vector<CLSID> pages_;
  ComPtr<EmptyDocument> document_ = MakeCom<EmptyDocument>();
  HRESULT saveResult_ = S_OK;
};

// Opening shows Record, whose answer to "OV Page Info" sends its block address; the sheet passes
// that on to Coach and Strategy. On `ok` all three validate first, then apply in page order, and
// Record's apply makes the sheet relay a 0 before Coach applies.
TEST_F(SheetFixture, RelaysTheBlockAddressToTheOtherPagesOnlyAndAtOnce) {
  AddPages({{"&Record", true}, {"&Coach"}, {"&Strategy"}});
  EXPECT_EQ(Run("open\nok\n"),
            "> open\n"
            "sheet: Contract 1\n"
            "page: 1 Record\n"
            "command: 4 address\n"
            "pass-address: Coach address\n"
            "pass-address: Strategy address\n"
            "> ok\n"
            "validation: Record -> 1\n"
            "validation: Coach -> 1\n"
            "validation: Strategy -> 1\n"
            "command: 4 0\n"
            "pass-address: Coach 0\n"
            "pass-address: Strategy 0\n"
            "command: 7\n"
            "closed: ok\n");
  // Every page got the document; the record page never got its own
  // address back; the others took it before the record page went on.
  EXPECT_EQ(log_,
            (PageLog{"&Record: objects 1", "&Coach: objects 1", "&Strategy: objects 1",
                     "&Record: page info", "&Coach: pass-address block",
                     "&Strategy: pass-address block", "&Record: apply |0|",
                     "&Coach: pass-address 0", "&Strategy: pass-address 0", "&Record: apply done",
                     "&Coach: apply |0|", "&Strategy: apply |0|", "document saved"}));
}

TEST_F(SheetFixture, ThePageThatSendsIsLeftOutWhicheverItIs) {
  // The block owner shown second: its command on showing reaches the first
  // page and the third, not itself.
  AddPages({{"A"}, {"B", true}, {"C"}});
  Run("open\npage 2\ncancel\n");
  // A is shown first but owns no block, so its "page info" brings no relay. Cancelling adds
  // neither an apply nor a save.
  EXPECT_EQ(log_, (PageLog{"A: objects 1", "B: objects 1", "C: objects 1", "A: page info",
                           "B: page info", "A: pass-address block", "C: pass-address block"}));
}

// Record is valid and comes first, yet it must not be applied either: every page is asked before
// the first apply, so one refusal leaves all of them untouched.
TEST_F(SheetFixture, APageThatDoesNotValidateKeepsTheSheetOpenAndUnapplied) {
  AddPages({{"Record", true}, {"Payments", false, false}});
  EXPECT_EQ(Run("open\nok\ncancel\n"),
            "> open\n"
            "sheet: Contract 1\n"
            "page: 1 Record\n"
            "command: 4 address\n"
            "pass-address: Payments address\n"
            "> ok\n"
            "validation: Record -> 1\n"
            "validation: Payments -> 0\n"
            "sheet kept open: page 2 (Payments) did not validate\n"
            "> cancel\n"
            "closed: cancel\n");
  for (const std::string& entry : log_) {
    EXPECT_EQ(entry.find("apply"), std::string::npos) << entry;
    EXPECT_NE(entry, "document saved");
  }
}

// 0x80004005 is E_FAIL. The sheet names the failing page, skips the save and still accepts the
// `cancel` that follows.
TEST_F(SheetFixture, AFailedApplyKeepsTheSheetOpenAndTheDocumentUnsaved) {
  AddPages({{"Record", false, true, E_FAIL}});
  EXPECT_NE(Run("open\nok\ncancel\n")
                .find("sheet kept open: page 1 (Record) did not apply: "
                      "0x80004005\n> cancel\nclosed: cancel\n"),
            std::string::npos);
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "document saved"), 0);
}

// Here the page applies successfully and the save fails afterwards, which must also keep the sheet
// open, even for `apply`.
TEST_F(SheetFixture, AnUnsavedDocumentKeepsTheSheetOpen) {
  AddPages({{"Record"}});
  saveResult_ = E_FAIL;
  EXPECT_NE(Run("open\napply\ncancel\n")
                .find("sheet kept open: the document was not saved: 0x80004005\n> cancel\n"),
            std::string::npos);
}

TEST_F(SheetFixture, TheLinesActOnTheShownPage) {
  AddPages({{"First"}, {"Second"}});
  const std::string out =
      Run("open\n"
          "page 2\n"
          "set 100 \"two words\"\n"
          "check 101 1\n"
          "choose 102 乙\n"
          "press 103\n"
          "show\n"
          "apply\n"
          "page 1\n"
          "set 100 one\n"
          "ok\n");
  // The controls come in the order the page created them, each with its state: a checked box, the
  // chosen text, a disabled edit and a hidden one.
  EXPECT_NE(out.find("> show\n"
                     "control 100: two words\n"
                     "control 101: Flag checked\n"
                     "control 102: 乙\n"
                     "control 103: Go\n"
                     "label: Label\n"
                     "control 104: fixed disabled\n"
                     "control 105: hidden\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("closed: ok"), std::string::npos);
  // Apply, with the sheet open, and OK both applied every page and saved.
  EXPECT_EQ(log_,
            (PageLog{"First: objects 1", "Second: objects 1", "First: page info",
                     "Second: page info", "Second: pressed", "First: apply |0|",
                     "Second: apply two words|1|乙", "document saved", "First: page info",
                     "First: apply one|0|", "Second: apply two words|1|乙", "document saved"}));
}

TEST_F(SheetFixture, ALineThatDoesNotFitNamesTheSheet) {
  AddPages({{"First"}, {"Second"}});
  struct Case {
    const char* line;
    const char* error;
  };
  // Each text is searched for as a part of the transcript, so a row may hold just the start of the
  // message; the first row spells out the full list of lines a sheet accepts.
  const Case cases[] = {
      {"answer ok",
       "error: \"answer ok\" does not fit the open property sheet \"Contract 1\" (page N, set ID "
       "TEXT, check ID 0|1, choose ID TEXT, press ID, show, items ID, rows ID, select ID N, "
       "dblclick ID N, pick ID N..., key KEY..., apply, ok or cancel)"},
      {"page", "error: \"page\" does not fit the open property sheet \"Contract 1\""},
      {"page 3", "error: the page number"},
      {"set 999 x", "error: page 1 (First) has no control 999"},
      {"set 104 x", "error: control 104 on page 1 (First) takes no text"},
      {"choose 102 丙", "error: control 102 on page 1 (First) offers no \"丙\""},
      {"check 101 2", "error: check must be 0 or 1"},
  };
  for (const Case& c : cases) {
    // Run returns everything printed so far, so without clearing, an earlier case's error or
    // closing line could satisfy a later check.
    out_.str("");
    Run(std::string("open\n") + c.line + "\ncancel\n");
    EXPECT_NE(out_.str().find(c.error), std::string::npos) << c.line << "\n" << out_.str();
    // The sheet stayed open for the next line.
    EXPECT_NE(out_.str().find("> cancel\nclosed: cancel\n"), std::string::npos) << c.line;
  }
}

// With no line left to close it, the sheet is reported and cancelled, and the script counts as
// failed.
TEST_F(SheetFixture, TheScriptEndingWhileTheSheetIsOpenCancelsIt) {
  AddPages({{"First"}});
  EXPECT_NE(Run("open\n").find("error: the script ended while a property sheet \"Contract 1\" "
                               "was open; cancelled it\nclosed: cancel\n"),
            std::string::npos);
  EXPECT_TRUE(script_.Failed());
}

// The registry entries a page module writes for a page class, removed again.
class RegisteredPage {
 public:
  // With inHostList false the class is known to COM only, which lets a test tell the two
  // registrations apart.
  explicit RegisteredPage(REFCLSID clsid, bool inHostList = true)
      : id_(GuidToString(clsid)), inHostList_(inHostList) {
    Registry& r = Registry::Instance();
    r.SetValue(ClassKey(), "", "page");
    if (inHostList_) r.SetValue(HostKey(), "Caption", "page");
  }
  ~RegisteredPage() {
    Registry& r = Registry::Instance();
    // The registry is one object shared by the tests, so entries left behind would change which
    // pages a later test finds.
    r.DeleteKey(ClassKey());
    if (inHostList_) r.DeleteKey(HostKey());
  }

 private:
  std::string ClassKey() const { return std::string(HKCR) + "\\CLSID\\" + id_; }
  std::string HostKey() const { return std::string(kHostPageListKey) + "\\" + id_; }
  std::string id_;
  bool inHostList_;
};

constexpr CLSID kContractRecordPage = MakeGuid("14A07640-5D3A-11D1-AF96-0000C05D020E");
constexpr CLSID kContractCoachPage = MakeGuid("A1C45640-9993-11D1-AFB0-0000C05D020E");
constexpr CLSID kPaymentItemPage = MakeGuid("A9929D61-64D4-11D1-9D98-006097CCE443");
constexpr const char* kContractType = "{guid {7466DD90-5D43-11D1-AF96-0000C05D020D}}";

// The payments page is registered before the record page but expected after it, so the order comes
// from the document type and not from registration.
TEST(DocumentPagesTest, ATypeGetsItsRegisteredPagesInSheetOrder) {
  RegisteredPage payments(kPaymentItemPage);
  RegisteredPage record(kContractRecordPage);
  // Known to COM but not to the host's page list: left out.
  RegisteredPage coach(kContractCoachPage, false);
  EXPECT_EQ(RegisteredDocumentPages(kContractType),
            (std::vector<CLSID>{kContractRecordPage, kPaymentItemPage}));
  // The bare GUID in lower case must find the same two pages as the "{guid {...}}" form.
  EXPECT_EQ(RegisteredDocumentPages("7466dd90-5d43-11d1-af96-0000c05d020d").size(), 2u);
  EXPECT_TRUE(RegisteredDocumentPages("{guid {F1000000-0000-4000-8000-000000000001}}").empty());
}

// The host itself: EditDocumentProperties opens the document's sheet with
// the pages of its type and returns once the script's lines closed it.
class HostSheetFixture : public ::testing::Test {
 protected:
  // The session needs the folder's path first, and the commands are added before it starts. The
  // record page is then the only page registered, so a contract's sheet has exactly one page.
  void SetUp() override {
    std::string error;
    folder_ = DataFolder::Make("", &error);
    ASSERT_TRUE(folder_) << error;
    session_ = std::make_unique<HostSession>(out_, folder_->Path(), "");
    AddHostCommands(*session_);
    ASSERT_TRUE(session_->Start(&error)) << error;
    session_->NewDatabase(true);
    record_ = std::make_unique<RegisteredPage>(kContractRecordPage);
    classes_.Register(kContractRecordPage, {"合同(&r)", true}, log_);
  }
  void TearDown() override {
    // Shut down while the page classes and the log still exist, since both are destroyed before
    // the session member.
    session_->Shutdown();
    record_.reset();
  }

  // Runs the script lines, with the host application called in the first.
  std::string Run(const std::string& text) {
    TextLineSource source(text);
    session_->Script().Run(source);
    return out_.str();
  }

  // Declared first so that the folder is destroyed last, after the session that works in it.
  std::unique_ptr<DataFolder> folder_;
  std::ostringstream out_;
  std::unique_ptr<HostSession> session_;
  PageLog log_;
  FakePageClasses classes_;
  std::unique_ptr<RegisteredPage> record_;
};

constexpr const char* kContract1 = "{guid {D0000000-0000-4000-8000-000000000001}}";

// Calls a method of the running host application as the zones do.
Variant CallHost(const char* method, std::initializer_list<Variant> args) {
  ComPtr<IDispatch> host;
  // Checks here are EXPECT and not ASSERT, because a function that returns a value cannot use the
  // latter.
  EXPECT_TRUE(SUCCEEDED(BindRunningObject("VAZaz98", host.Put())));
  DispatchDriver app(host.Get());
  DISPID id = DISPID_UNKNOWN;
  EXPECT_TRUE(SUCCEEDED(app.GetIdOfName(method, &id)));
  Variant result;
  EXPECT_TRUE(SUCCEEDED(app.CallMethod(id, args, &result)));
  return result;
}

// Three calls in one script: confirmed, cancelled, and an unknown GUID. The first two block while
// the sheet takes the next line, `ok` or `cancel`; the third opens no sheet, so no closing line
// follows it.
TEST_F(HostSheetFixture, EditDocumentPropertiesReturnsWhenTheSheetCloses) {
  // A command that calls the host as a zone does, from inside a line.
  ScriptCommand call;
  call.name = "call";
  // "{guid {...}}" contains a space and arrives as more than one word, so the line takes free text
  // and JoinWords puts the GUID back together.
  call.maxArgs = ScriptCommand::kFreeText;
  call.run = [this](const Words& a) {
    bool answer = false;
    CallHost("EditDocumentProperties", {Variant(JoinWords(a, 0))}).ToBool(&answer);
    session_->Script().Print(std::string("answer: ") + (answer ? "TRUE" : "FALSE"));
  };
  session_->Script().AddCommand(std::move(call));
  session_->SetTrace(true);
  const std::string out = Run(std::string("call ") + kContract1 + "\nok\ncall " + kContract1 +
                              "\ncancel\ncall {guid {D0000000-0000-4000-8000-0000000000FF}}\n");
  EXPECT_NE(out.find("sheet: 办公自动化系统合同\npage: 1 合同(r)\ncommand: 4 address\n"),
            std::string::npos)
      << out;
  // The order matters: validation, the record page's two commands, the save, and only then the
  // answer to the caller.
  EXPECT_NE(out.find("> ok\nvalidation: 合同(r) -> 1\ncommand: 4 0\ncommand: 7\n"
                     "document: saved " +
                     std::string(kContract1) + "\nanswer: TRUE\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("> cancel\nanswer: FALSE\n"), std::string::npos) << out;
  EXPECT_NE(out.find("edit: no document has the GUID {guid {D0000000-0000-4000-8000-0000000000FF}}"
                     "\nanswer: FALSE\n"),
            std::string::npos)
      << out;
}

// Only the contract's record page is registered, so the first document opens a sheet that `ok`
// closes, while the second fails before one opens.
TEST_F(HostSheetFixture, TheEditLineOpensTheSheetAndFailsForADocumentWithoutPages) {
  const std::string out =
      Run("edit D0000000-0000-4000-8000-000000000001\n"
          "ok\n"
          "edit F0000000-0000-4000-8000-000000000001\n");
  EXPECT_NE(out.find("> ok\nedit: ok\n"), std::string::npos) << out;
  EXPECT_NE(out.find("error: no pages are registered for the document type"), std::string::npos)
      << out;
}

// `nextdoc` fixes the GUID of each new document beforehand, so the final query can ask for both
// the confirmed and the cancelled one by name.
TEST_F(HostSheetFixture, AddNewDocumentStoresTheNewDocumentOnlyWhenItsSheetIsConfirmed) {
  // A command that asks the host for a new document as a zone does.
  ScriptCommand call;
  call.name = "callnew";
  call.run = [this](const Words&) {
    std::string guid;
    EXPECT_TRUE(
        CallHost("AddNewDocument",
                 {Variant(kContractType), Variant(short(0)), Variant(short(0)), Variant()})
            .ToString(&guid));
    session_->Script().Print("answer: " + guid);
  };
  session_->Script().AddCommand(std::move(call));
  const std::string kNew = "{guid {F2000000-0000-4000-8000-000000000001}}";
  const std::string kCancelled = "{guid {F2000000-0000-4000-8000-000000000002}}";
  const std::string out = Run(
      "contact C0000000-0000-4000-8000-000000000031\n"
      "nextdoc F2000000-0000-4000-8000-000000000001\ncallnew\nok\n"
      "nextdoc F2000000-0000-4000-8000-000000000002\ncallnew\ncancel\n"
      "query SELECT DocGUID, ActionTemplateGUID, ConGUID FROM Doc WHERE DocGUID IN (" + kNew +
      ", " + kCancelled + ")\n");
  EXPECT_NE(out.find("> ok\nanswer: " + kNew + "\n"), std::string::npos) << out;
  // A cancelled sheet answers with an empty text, not with the GUID the document would have had.
  EXPECT_NE(out.find("> cancel\nanswer: \n"), std::string::npos) << out;
  // Both sheets opened on their new document with the pages of its type.
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "合同(&r): objects 1"), 2) << out;
  const std::string rows = out.substr(out.rfind("> query"));
  // Skips the echoed query line and compares all that is left, so a row for the cancelled document
  // would fail the test. The last column is the contact set by the first line.
  EXPECT_EQ(rows.substr(rows.find('\n') + 1),
            "row: " + kNew + "|" + kContractType +
                "|{guid {C0000000-0000-4000-8000-000000000031}}\n");
}

}  // namespace
}  // namespace hostapp
