// The record page's message filter: which host messages it eats, what it
// does with them, and what it sends the host.
#include "tests/pages/pages_fixture.h"

namespace pages_test {
namespace {

class FilterTest : public PageTest {
 protected:
  // Takes the page down in the order a host does: deactivate, let go of the objects, then drop the
  // reference. Tests that open several records call it between them.
  void ClosePage() {
    page_->Deactivate();
    page_->SetObjects(0, nullptr);
    page_.Reset();
  }
};

// A placeholder for the command that carries the block's address. The address is known only once a
// page is open, so the test loop swaps in the real number.
constexpr const char* kBlockAddress = "4:block";

TEST_F(FilterTest, HostMessagesToTheRecordPage) {
  // One message and the state it must leave behind. S_OK means the filter kept the message to
  // itself, S_FALSE that it goes on to normal handling, even if the page has acted on it.
  struct Case {
    const char* message;  // a registered name, or "" for WM_USER
    WPARAM wp;
    LPARAM lp;
    bool activeWindow;
    HRESULT answer;  // S_OK: eaten
    bool modified;
    bool hostModified;
    std::vector<std::string> sent;  // "OV Command" wParam:lParam
  };
  // The two page info rows differ only in the active window: the page becomes modified in both,
  // but the block address goes to the host only when there is one. For the modified message,
  // wParam sets or clears the page's flag, while the host flag is set either way.
  const Case cases[] = {
      {"OV Page Info", 2, 0, true, S_FALSE, true, false, {kBlockAddress}},
      {"OV Page Info", 2, 0, false, S_FALSE, true, false, {}},
      {"OV Set Property Page Modified", 1, 0, true, S_OK, true, true, {}},
      {"OV Set Property Page Modified", 0, 0, true, S_OK, false, true, {}},
      {"OV Doc Info", 7, 9, true, S_FALSE, false, false, {}},
      // The opportunity page recomputes its forecast from the controls first.
      {"OV Validation", 0, 0, true, S_OK, !test_edition::kContract, false, {}},
      {"OV Pass Address", 0, 1234, true, S_OK, false, false, {}},
      {"OV Flush Dialog Data", 0, 0, true, S_OK, false, false, {}},
      {"OV Disable Property Page", 0, 0, true, S_FALSE, false, false, {}},
      {"OV Command", 4, 0, true, S_FALSE, false, false, {}},
      {"OV User Cancel", 0, 0, true, S_FALSE, false, false, {}},
      {"", 0, 0, true, S_FALSE, false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.message) + " wParam " + std::to_string(c.wp) +
                 (c.activeWindow ? "" : ", no active window"));
    OpenRecord(Record(1));
    // Opening a record may itself change the flag and send commands. Both are cleared so that what
    // is checked below comes from the message alone.
    Page().SetModifiedFlag(FALSE);
    sent_.clear();
    SetActiveWindow(c.activeWindow ? frame_ : nullptr);
    SetFocus(nullptr);
    // The host's messages are registered by name and have no fixed number, so the number is asked
    // for here. WM_USER stands for a message the filter does not know.
    const UINT message = *c.message ? RegisterWindowMessage(c.message) : WM_USER;
    EXPECT_EQ(Send(message, c.wp, c.lp), c.answer);
    EXPECT_EQ(Page().IsModified() != FALSE, c.modified);
    EXPECT_EQ(Page().IsHostModified() != FALSE, c.hostModified);
    std::vector<std::string> expected = c.sent;
    for (std::string& e : expected)
      if (e == kBlockAddress) e = "4:" + std::to_string(BlockAddress());
    EXPECT_EQ(Commands(), expected);
    EXPECT_EQ(Block().loadPending, 0) << "the block is untouched";
    ClosePage();
    // Gives the frame back its active state, which a case may have taken away, before the next
    // record is opened.
    SetActiveWindow(frame_);
  }
}

TEST_F(FilterTest, PageInfoMovesTheFocusIntoThePage) {
  OpenRecord(Record(1));
  // With no active window and no focus beforehand, a focus found afterwards can only have been set
  // by the message.
  SetActiveWindow(nullptr);
  SetFocus(nullptr);
  SendNamed("OV Page Info", 3);
  // Without a field table the page's first control takes the focus.
  ASSERT_TRUE(Page().FieldFocus());
  EXPECT_EQ(Page().FieldFocus(), GetNextDlgTabItem(PageWindow(), nullptr, FALSE));
  HWND focus = GetFocus();
  // The focus may also sit in a child window of the field, as with the edit part of a combo box,
  // so the parent is compared as well.
  EXPECT_TRUE(focus == Page().FieldFocus() || GetParent(focus) == Page().FieldFocus());
}

TEST_F(FilterTest, DocInfoIsKept) {
  OpenRecord(Record(1));
  SendNamed("OV Doc Info", 7, 9);
  EXPECT_EQ(Page().DocInfoWParam(), 7u);
  EXPECT_EQ(Page().DocInfoLParam(), 9);
}

TEST_F(FilterTest, TabOnTheLastControlGoesToTheHostsNextPage) {
  OpenRecord(Record(1));
  // Without a starting control, GetNextDlgTabItem gives the last tab stop when asked for the
  // previous one and the first when asked for the next.
  HWND last = GetNextDlgTabItem(PageWindow(), nullptr, TRUE);
  ASSERT_TRUE(last);
  HWND first = GetNextDlgTabItem(PageWindow(), nullptr, FALSE);
  SetFocus(first);
  EXPECT_EQ(Send(WM_KEYDOWN, VK_TAB), S_FALSE) << "inside the page the dialog moves the focus";
  SetFocus(last);
  sent_.clear();
  EXPECT_EQ(Send(WM_KEYDOWN, VK_TAB), S_OK);
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0].message, tabMessage_);
  // The host receives the direction, 1 for forward, and the page's window, so it can tell which
  // page the focus is leaving.
  EXPECT_EQ(sent_[0].wParam, 1u);
  EXPECT_EQ(sent_[0].lParam, reinterpret_cast<LPARAM>(PageWindow()));
}

TEST_F(FilterTest, AMessagePostedToThePageMeetsItsFilterInTheMessageLoop) {
  OpenRecord(Record(1));
  sent_.clear();
  HWND edit = Control(record_ctl::kSalesRep);
  // Posted to a control inside the page: the page's filter sees it first.
  PostMessage(edit, RegisterWindowMessage("OV Page Info"), 0, 0);
  MSG msg;
  // Each posted message is taken from the queue before the next is posted, so msg is sure to be
  // the one under test.
  ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_FALSE(FilterPageMessage(&msg)) << "page info is not eaten";
  // Not being eaten does not mean being ignored: the filter has already sent the host the block
  // address by the time it lets the message pass.
  EXPECT_EQ(Commands(), std::vector<std::string>{"4:" + std::to_string(BlockAddress())});
  PostMessage(PageWindow(), RegisterWindowMessage("OV Pass Address"), 0, 0);
  ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_TRUE(FilterPageMessage(&msg));
}

#if defined(EDITION_KVR)
TEST_F(FilterTest, FlushDialogDataTotalsThePaymentItems) {
  // The totals are compared as text in the block and in the controls. A record without items must
  // give "0" in each, not an empty text.
  struct Case {
    int record;
    const char* revenue;
    const char* received;
    const char* invoiced;
  };
  // Record 1 has two items, record 4 none.
  for (const Case& c : {Case{1, "120000", "50000", "60000"}, Case{4, "0", "0", "0"}}) {
    SCOPED_TRACE(c.record);
    OpenRecord(Record(c.record));
    EXPECT_EQ(SendNamed("OV Flush Dialog Data"), S_OK);
    EXPECT_EQ(Block().Revenue, c.revenue);
    EXPECT_EQ(Block().ReceivedAmount, c.received);
    EXPECT_EQ(Block().InvoiceAmount, c.invoiced);
    EXPECT_EQ(ControlText(record_ctl::kRevenue), c.revenue);
    EXPECT_EQ(ControlText(record_ctl::kReceivedAmount), c.received);
    EXPECT_EQ(ControlText(record_ctl::kInvoiceAmount), c.invoiced);
    // The plain totals are saved as amounts.
    ASSERT_EQ(page_->Apply(), S_OK);
    // Read back from the database after Apply, so the total has made the whole way from the items
    // through the block to the stored row.
    EXPECT_EQ(Row(Record(c.record)).Text("Revenue"), c.revenue);
    ClosePage();
  }
}
#endif

}  // namespace
}  // namespace pages_test
