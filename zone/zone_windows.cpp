// The control's window: creation with the host binding, the database probe
// and the child windows (list and totals box), layout and destruction.
#include <exception>

#include "common/ascii_text.h"
#include "common/database_probe.h"
#include "platform/mfc/exceptions.h"
#include "zone/zone_ctrl.h"

namespace {

constexpr UINT kListId = 0;
constexpr const char* kTotalsFontFace = "MS Sans Serif";
// A negative height asks for a character height of 10 units, not a cell height.
constexpr LONG kTotalsFontHeight = -10;

}  // namespace

// The order matters: the host is bound before the database is looked for, and the list exists
// before pending columns are applied. Returning -1 makes the window's creation fail.
int ZoneCtrl::OnCreate() {
  if (COleControl::OnCreate() == -1) return -1;
  // Keeps the control's own painting out of the areas its child windows cover.
  ModifyStyle(0, WS_CLIPCHILDREN);
  // A window made again binds anew; Bind lets go of the earlier binding.
  host_.Bind();
  FindContactDatabase();
  isOdbc_ = EqualsIgnoringAsciiCase(GetDatabaseType(), "ODBC");
  databaseName_ = GetDatabaseName();
  if (!CreateChildWindows()) return -1;
  ApplyPendingColumns();
  // A reload asked for before the window existed is due now.
  if (reloadPending_) StartReloadTimer();
  return 0;
}

// Builds the list and the totals box at zero size; LayOut sizes them later. Each failed step
// throws to the handler below, which removes whatever was already made and returns false.
bool ZoneCtrl::CreateChildWindows() {
  try {
    const RECT none{0, 0, 0, 0};
    auto list = std::make_unique<CQObjList>();
    if (!list->Create(GetSafeHwnd(), kListId, none)) ThrowMemoryException();
    // The callback holds a bare this, so the list must not outlive the control.
    list->SetRowBitmapCallback([this](int iconId, COLORREF color, IUnknown* rowObject) {
      return GetRowIcon(iconId, color, rowObject);
    });
    list->EnableRowBitmaps(TRUE);
    list->SetBasicRowColoring(TRUE);
    list_ = std::move(list);

    totalsBox_ = CreateWindowEx(0, "EDIT", "",
                                WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY | ES_WANTRETURN,
                                0, 0, 0, 0, GetSafeHwnd(), kTotalsBoxId);
    if (!totalsBox_) ThrowMemoryException();
    LOGFONT font;
    font.lfHeight = kTotalsFontHeight;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfPitchAndFamily = FF_SWISS;
    font.lfFaceName = kTotalsFontFace;
    totalsFont_ = CreateFontIndirect(&font);
    if (!totalsFont_) ThrowMemoryException();
    ::SendMessage(totalsBox_, WM_SETFONT, reinterpret_cast<WPARAM>(totalsFont_), FALSE);
    return true;
  } catch (const std::exception&) {
    DestroyChildWindows();
    return false;
  }
}

// Columns set before the list existed are kept until now, then released so that they are applied
// only once.
void ZoneCtrl::ApplyPendingColumns() {
  if (!pendingColumns_ || !list_) return;
  list_->SetListColumns(pendingColumns_.Get());
  pendingColumns_.Reset();
}

// Works on a half-built set and may be called twice, since each member is tested and then cleared.
// The font goes after the totals box, which uses it as long as it lives.
void ZoneCtrl::DestroyChildWindows() {
  if (list_) {
    list_->DestroyWindow();
    list_.reset();
  }
  if (totalsBox_) {
    // The handle may outlast its window, so only a live one is destroyed.
    if (IsWindow(totalsBox_)) ::DestroyWindow(totalsBox_);
    totalsBox_ = nullptr;
  }
  if (totalsFont_) {
    DeleteObject(totalsFont_);
    totalsFont_ = nullptr;
  }
}

void ZoneCtrl::OnSize(UINT type, int cx, int cy) {
  COleControl::OnSize(type, cx, cy);
  LayOut(cx, cy);
}

void ZoneCtrl::LayOut(int width, int height) {
  if (!list_ || !totalsBox_) return;
  if (!totalsShown_) {
    list_->MoveWindow(0, 0, 0, 0, FALSE);
    return;
  }
  // Both values stop at 0: a control lower than kListBottomGap gets a list of height 0 instead of
  // a negative one, and the totals box then starts no higher than the top edge.
  const int listHeight = height - kListBottomGap > 0 ? height - kListBottomGap : 0;
  const int totalsTop = height - kTotalsHeight > 0 ? height - kTotalsHeight : 0;
  list_->MoveWindow(0, 0, width, listHeight, FALSE);
  ::MoveWindow(totalsBox_, 0, totalsTop, width, kTotalsHeight, TRUE);
}

// Releases the host's objects and the child windows before the base class handles the destruction.
// contactGuid_ is left as it is, so a later SetContact still counts as a change of contact.
void ZoneCtrl::OnDestroy() {
  contactSet_.Reset();
  contactDatabase_.Reset();
  contact_.Reset();
  DestroyChildWindows();
  workSpace_.Reset();
  user_.Reset();
  COleControl::OnDestroy();
}

// Tests for a window first, so visibility is not asked of a control without one.
bool ZoneCtrl::IsVisible() const { return HasWindow() && IsWindowVisible(); }
