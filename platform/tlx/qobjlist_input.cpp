// What the user does with the list: keys, clicks on rows and on the header,
// scrolling; and the notifications the parent gets for them.
#include "platform/tlx/qobjlist.h"

namespace {

constexpr UINT kPageUpKey = 0x21;
constexpr UINT kPageDownKey = 0x22;
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

POINT PointOf(LPARAM lp) { return POINT{LowWord(lp), HighWord(lp)}; }

}  // namespace

LRESULT CQObjList::WindowProc(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_KEYDOWN:
      OnKeyDown(UINT(wp));
      return 0;
    case WM_LBUTTONDOWN:
      OnMouseDown(kLeftButton, PointOf(lp));
      return 0;
    case WM_RBUTTONDOWN:
      OnMouseDown(kRightButton, PointOf(lp));
      return 0;
    case WM_LBUTTONDBLCLK:
      OnDoubleClick(PointOf(lp));
      return 0;
    // Line down stops once the last row is at the top. Scroll requests other than the two line
    // steps only repaint.
    case WM_VSCROLL: {
      const WORD request = LOWORD(wp);
      if (request == SB_LINEUP && topRow_ > 0) --topRow_;
      if (request == SB_LINEDOWN && topRow_ + 1 < GetRowCount()) ++topRow_;
      Repaint();
      return 0;
    }
    default:
      return CWnd::WindowProc(msg, wp, lp);
  }
}

// SendMessage returns after the parent has handled the notification, so its answer can be handed
// back. The parent may have destroyed the list by then, so callers that go on using it test
// HasWindow() first. Without a parent the answer is 0.
LRESULT CQObjList::Notify(NMHDR* header, UINT code) {
  HWND window = GetSafeHwnd();
  header->hwndFrom = window;
  header->idFrom = UINT_PTR(GetDlgCtrlID(window));
  header->code = code;
  HWND parent = GetParent(window);
  if (!parent) return 0;
  return ::SendMessage(parent, WM_NOTIFY, WPARAM(header->idFrom), reinterpret_cast<LPARAM>(header));
}

void CQObjList::SelectByUser(int row) {
  // A click on the current row, or Up on the first row, sends no change notification.
  if (row == currentRow_) return;
  SetIndex(row);
  NMQLISTROW change{{}, row};
  Notify(&change.hdr, kQListSelChange);
}

void CQObjList::OnKeyDown(UINT virtualKey) {
  NMQLISTKEY key{{}, virtualKey};
  // The owner sees the key first and may keep it from the list.
  if (Notify(&key.hdr, kQListKeyDown) != 0 || !HasWindow()) return;
  const int count = GetRowCount();
  if (count == 0) return;
  // A page keeps one row in common with the last view: 10 visible rows move by 9. It is at least
  // 1, so the key still moves in a tiny window.
  const int page = VisibleRowCount() > 1 ? VisibleRowCount() - 1 : 1;
  int row = currentRow_;
  switch (virtualKey) {
    case VK_UP:
      row = row <= 0 ? 0 : row - 1;
      break;
    case VK_DOWN:
      // With no current row (-1), this gives row 0, as Up does.
      row = row + 1 < count ? row + 1 : count - 1;
      break;
    case VK_HOME:
      row = 0;
      break;
    case VK_END:
      row = count - 1;
      break;
    case kPageUpKey:
      row = row - page > 0 ? row - page : 0;
      break;
    case kPageDownKey:
      row = row + page < count ? row + page : count - 1;
      break;
    default:
      return;
  }
  SelectByUser(row);
}

void CQObjList::OnMouseDown(int button, POINT point) {
  SetFocus(GetSafeHwnd());
  if (point.y < kHeaderHeight) {
    if (button == kLeftButton) OnHeaderClick(point);
    return;
  }
  const int row = RowFromPoint(point);
  // A press below the rows keeps the selection but is still reported, with row -1.
  if (row >= 0) SelectByUser(row);
  // The parent may have closed the window while handling the selection change.
  if (!HasWindow()) return;
  NMQLISTMOUSE press{{}, button, point, row};
  Notify(&press.hdr, kQListMouseButton);
}

void CQObjList::OnDoubleClick(POINT point) {
  const int row = RowFromPoint(point);
  if (row < 0) return;
  SelectByUser(row);
  if (!HasWindow()) return;
  NMQLISTROW open{{}, row};
  Notify(&open.hdr, kQListDoubleClick);
}

void CQObjList::OnHeaderClick(POINT point) {
  int left = 0;
  for (size_t i = 0; i < columns_.size(); ++i) {
    // Hidden columns take no width, so the next visible one starts at the same left edge.
    const ListColumn& column = columns_[i];
    if (column.Hidden()) continue;
    const int right = left + column.width * kWidthUnit;
    if (point.x >= left && point.x < right) {
      // The sort column again turns the order round.
      const bool again = int(i) == sortColumn_;
      // Direction 0 leaves a newly chosen column to its own default order; 1 is ascending and -1
      // descending.
      SetListSort(int(i), again ? (sortDescending_ ? 1 : -1) : 0);
      return;
    }
    left = right;
  }
}
