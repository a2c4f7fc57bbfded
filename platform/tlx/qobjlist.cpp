// The list's columns and rows.
#include "platform/tlx/qobjlist.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "platform/tlx/row_bars.h"
#include "platform/tlx/string_array.h"

namespace {

constexpr COLORREF kWindowColor = 0x00FFFFFF;
// A COLORREF holds blue, green and red from high to low, so this is red F0, green F0, blue F5.
constexpr COLORREF kAlternateRowColor = 0x00F5F0F0;

// Only ASCII letters change, whatever the locale; bytes above 0x7F are compared as they are.
char Folded(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Folded(a[i]) != Folded(b[i])) return false;
  return true;
}

// The block's words before the value ends: the text's size, the number of values.
constexpr size_t kHeaderWords = 2;

}  // namespace

// Packs the text into one block. "ab|c|" takes 6 words: size 5, count 2, ends 2 and 4, then 5
// bytes of text in 2 words. Without the closing bar the ends are the same, but the size is 4 and
// the text fits in 1 word.
CQObjList::RowText::RowText(std::string_view text, ListRowStore* store) {
  if (text.empty()) return;
  // Size and offsets are stored in 32 bits, so a longer text would be cut off silently.
  if (text.size() > std::numeric_limits<uint32_t>::max())
    throw std::length_error("CQObjList: row text too long");
  const char* const begin = text.data();
  // A value ends at each "|", and at the end of a text not closed by one.
  size_t values = size_t(std::count(text.begin(), text.end(), '|'));
  if (text.back() != '|') ++values;
  const size_t textWords = (text.size() + sizeof(uint32_t) - 1) / sizeof(uint32_t);
  uint32_t* const block = store->Take(kHeaderWords + values + textWords);
  block[0] = uint32_t(text.size());
  block[1] = uint32_t(values);
  uint32_t* ends = block + kHeaderWords;
  // Writes exactly `values` ends: after a closing "|", `from` equals the size and the loop stops
  // before an empty extra value.
  for (size_t from = 0; from < text.size();) {
    const size_t bar = FindBar(text, from);
    const size_t valueEnd = bar == std::string_view::npos ? text.size() : bar;
    *ends++ = uint32_t(valueEnd);
    from = valueEnd + 1;
  }
  std::memcpy(block + kHeaderWords + values, begin, text.size());
  // The object only points into the store: copies share the block, and it is valid only until the
  // store reuses its room.
  block_ = block;
}

CQObjList::RowText::RowText(std::string_view text, std::span<const uint32_t> valueEnds,
                            ListRowStore* store, bool* fits) {
  *fits = false;
  // An empty text with no ends fits and needs no block; if just one of the two is empty, they
  // contradict each other.
  if (text.empty() || valueEnds.empty()) {
    *fits = text.empty() && valueEnds.empty();
    return;
  }
  if (text.size() > std::numeric_limits<uint32_t>::max())
    throw std::length_error("CQObjList: row text too long");
  // The ends must be where a search would find them: at a "|" each, the last
  // one ending the text (at its closing "|", or at its end without one).
  const size_t last = text.back() == '|' ? text.size() - 1 : text.size();
  // Starting at -1 lets the first end be 0, which is an empty first value, while the ends must
  // still rise strictly.
  int64_t before = -1;
  for (const uint32_t end : valueEnds) {
    if (int64_t(end) <= before || end > last || (end < text.size() && text[end] != '|')) return;
    before = end;
  }
  // The ends must reach the end of the text: for "ab|c|" the single end 2 is refused, because
  // `last` is 4.
  if (size_t(before) != last) return;
  const size_t values = valueEnds.size();
  const size_t textWords = (text.size() + sizeof(uint32_t) - 1) / sizeof(uint32_t);
  // Room is taken only after the last check, because taken room is not given back row by row.
  uint32_t* const block = store->Take(kHeaderWords + values + textWords);
  block[0] = uint32_t(text.size());
  block[1] = uint32_t(values);
  std::memcpy(block + kHeaderWords, valueEnds.data(), values * sizeof(uint32_t));
  std::memcpy(block + kHeaderWords + values, text.data(), text.size());
  block_ = block;
  *fits = true;
}

std::string_view CQObjList::RowText::Text() const {
  if (!block_) return {};
  // The text starts after the two header words and one word per value, so the stored count is what
  // locates it.
  return {reinterpret_cast<const char*>(block_ + kHeaderWords + block_[1]), block_[0]};
}

std::string_view CQObjList::RowText::Value(size_t index) const {
  if (index >= ValueCount()) return {};
  const uint32_t* ends = block_ + kHeaderWords;
  // A value starts one past the bar that ends the one before: in "ab|c|", value 1 starts at 2 + 1
  // = 3 and ends at 4.
  const uint32_t start = index == 0 ? 0 : ends[index - 1] + 1;
  return Text().substr(start, ends[index] - start);
}

CQObjList::RowExtra& CQObjList::Row::Extra() {
  if (!extra) extra = std::make_unique<RowExtra>();
  return *extra;
}

CQObjList::CQObjList() = default;

CQObjList::~CQObjList() = default;

BOOL CQObjList::Create(HWND parent, UINT id, const RECT& rect) {
  return CreateEx(0, kWindowClass, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP,
                  rect, parent, id);
}

CQObjList* CQObjList::FromHandle(HWND window) {
  // The cast gives null when the window belongs to another class of object.
  return dynamic_cast<CQObjList*>(CWnd::FromHandle(window));
}

HRESULT CQObjList::SetListColumns(IStringArray* definitions) {
  if (!definitions) return E_POINTER;
  _QStringArrayDual array(definitions);
  std::vector<ListColumn> columns;
  const SHORT count = array.Count();
  // The string array counts its items from 1.
  for (LONG i = 1; i <= count; ++i) {
    ListColumn column;
    if (!ListColumn::Parse(array.Item(i), &column)) return E_INVALIDARG;
    columns.push_back(std::move(column));
  }
  columns_ = std::move(columns);
  // The former sort column may not be there any more, nor the type of the
  // column the keys are for.
  DropKeys();
  sortColumn_ = -1;
  sortDescending_ = false;
  Repaint();
  return S_OK;
}

HRESULT CQObjList::GetListColumns(IStringArray** definitions) const {
  if (!definitions) return E_POINTER;
  *definitions = nullptr;
  _QStringArrayDual array;
  if (!array.CreateDispatch()) return REGDB_E_CLASSNOTREG;
  if (!array.Init()) return E_OUTOFMEMORY;
  for (const ListColumn& column : columns_) {
    HRESULT hr = array.AddItem(column.text);
    if (FAILED(hr)) return hr;
  }
  *definitions = array.DetachDispatch();
  return S_OK;
}

int CQObjList::FindColumn(const std::string& field) const {
  for (size_t i = 0; i < columns_.size(); ++i)
    if (EqualsNoCase(columns_[i].field, field)) return int(i);
  return -1;
}

int CQObjList::AddString(std::string_view rowText, int position) {
  // A position equal to the row count is allowed and puts the row at the end.
  if (position < -1 || position > GetRowCount()) return -1;
  return InsertRow(Row{RowText(rowText, &rowStore_), nullptr}, ListSortKey(), position);
}

int CQObjList::AddRow(std::string_view rowText, std::span<const uint32_t> valueEnds,
                      const ListSortKey& sortKey) {
  bool fits = false;
  Row row{RowText(rowText, valueEnds, &rowStore_, &fits), nullptr};
  if (!fits) row.text = RowText(rowText, &rowStore_);
  return InsertRow(std::move(row), sortKey, -1);
}

BOOL CQObjList::RemoveItem(int row) {
  if (row < 0 || row >= GetRowCount()) return FALSE;
  rows_.erase(rows_.begin() + row);
  // The store may be reused only when no row is left, since the remaining rows point into it.
  if (rows_.empty()) rowStore_.Reuse();
  // Keys are matched to rows by index, so both vectors must lose the same entry.
  if (keysColumn_ >= 0) keys_.erase(keys_.begin() + row);
  if (currentRow_ == row) {
    currentRow_ = -1;
  } else if (currentRow_ > row) {
    // Keeps the same row current: with row 5 current, removing row 2 makes it row 4.
    --currentRow_;
  }
  // Keeps the top row inside the list: a top row of 9 with 9 rows left becomes 8.
  if (topRow_ > 0 && topRow_ >= GetRowCount()) topRow_ = GetRowCount() - 1;
  Repaint();
  return TRUE;
}

void CQObjList::ClearList() {
  // The rows go first because their texts point into the store that is reused next.
  rows_.clear();
  rowStore_.Reuse();
  DropKeys();
  currentRow_ = -1;
  topRow_ = 0;
  Repaint();
}

void CQObjList::FreeExtra() {
  rowStore_.FreeUnused();
  rows_.shrink_to_fit();
  keys_.shrink_to_fit();
  keyTexts_.shrink_to_fit();
}

BOOL CQObjList::SetIndex(int row) {
  if (row < -1 || row >= GetRowCount()) return FALSE;
  currentRow_ = row;
  // For -1 this does nothing, so clearing the selection leaves the scroll position alone.
  ScrollIntoView(row);
  Repaint();
  return TRUE;
}

std::string CQObjList::GetRowText(int row) const {
  if (row < 0 || row >= GetRowCount()) return {};
  return std::string(rows_[size_t(row)].text.Text());
}

std::string CQObjList::GetCell(int row, int column) const {
  if (row < 0 || row >= GetRowCount() || column < 0) return {};
  return std::string(rows_[size_t(row)].text.Value(size_t(column)));
}

std::string CQObjList::GetString(const std::string& field, int row) const {
  if (row < 0 || row >= GetRowCount()) return {};
  const int column = FindColumn(field);
  if (column < 0) return {};
  return std::string(rows_[size_t(row)].text.Value(size_t(column)));
}

int CQObjList::SearchField(const std::string& field, const std::string& value, int startRow) const {
  const int column = FindColumn(field);
  if (column < 0) return -1;
  for (int row = startRow < 0 ? 0 : startRow; row < GetRowCount(); ++row) {
    // A row too short to have this column reads as empty, so searching for an empty value finds
    // it.
    if (EqualsNoCase(rows_[size_t(row)].text.Value(size_t(column)), value)) return row;
  }
  return -1;
}

BOOL CQObjList::SetData(int row, const std::string& data) {
  if (row < 0 || row >= GetRowCount()) return FALSE;
  Row& r = rows_[size_t(row)];
  // A row without a text of the owner's needs no room for one.
  if (r.extra || !data.empty()) r.Extra().data = data;
  return TRUE;
}

std::string CQObjList::GetData(int row) const {
  if (row < 0 || row >= GetRowCount()) return {};
  const Row& r = rows_[size_t(row)];
  return r.extra ? r.extra->data : std::string();
}

void CQObjList::SetScreenUpdate(BOOL on) {
  const bool was = screenUpdate_;
  screenUpdate_ = on != FALSE;
  // Repaint drops requests while updating is off, so one full repaint on the change from off to on
  // makes up for them.
  if (screenUpdate_ && !was) Repaint();
}

void CQObjList::SetBasicRowColoring(BOOL on) {
  basicRowColoring_ = on != FALSE;
  Repaint();
}

int CQObjList::VisibleRowCount() const {
  RECT client{0, 0, 0, 0};
  if (HasWindow()) GetClientRect(&client);
  // Counts whole rows only: a client height of 100 gives (100 - 18) / 16 = 5. Without a window the
  // height is 0, and the negative result is answered as 0.
  const int rows = (client.bottom - kHeaderHeight) / kRowHeight;
  return rows > 0 ? rows : 0;
}

void CQObjList::ScrollIntoView(int row) {
  if (row < 0) return;
  const int visible = VisibleRowCount();
  if (row < topRow_) {
    topRow_ = row;
  } else if (visible > 0 && row >= topRow_ + visible) {
    // Scrolls just far enough to make the row the last whole one: with 5 visible, row 9 gives top
    // row 5, showing 5 to 9.
    topRow_ = row - visible + 1;
  }
}

int CQObjList::RowFromPoint(POINT point) const {
  if (point.y < kHeaderHeight || point.x < 0) return -1;
  // With top row 10, y = 50 gives 10 + (50 - 18) / 16 = row 12.
  const int row = topRow_ + int((point.y - kHeaderHeight) / kRowHeight);
  return row < GetRowCount() ? row : -1;
}

BOOL CQObjList::SetRowObject(int row, int iconId, IUnknown* object) {
  if (row < 0 || row >= GetRowCount()) return FALSE;
  Row& r = rows_[size_t(row)];
  // Default values on a row without extras change nothing, so no RowExtra is allocated for them.
  if (!r.extra && iconId == 0 && !object) return TRUE;
  RowExtra& extra = r.Extra();
  extra.iconId = iconId;
  extra.object = ComPtr<IUnknown>(object);
  return TRUE;
}

HBITMAP CQObjList::GetRowBitmap(int row) const {
  if (!rowBitmapsOn_ || !rowBitmap_ || row < 0 || row >= GetRowCount()) return nullptr;
  const RowExtra* extra = rows_[size_t(row)].extra.get();
  // An object alone is enough to ask the callback, even with icon id 0.
  if (!extra || (extra->iconId == 0 && !extra->object)) return nullptr;
  return rowBitmap_(extra->iconId, RowColor(row), extra->object.Get());
}

COLORREF CQObjList::RowColor(int row) const {
  // The colour follows the row's index, not its place on screen, so stripes move with the rows
  // when scrolling. Row 0 is plain and row 1 tinted.
  return basicRowColoring_ && row % 2 == 1 ? kAlternateRowColor : kWindowColor;
}

void CQObjList::Repaint() {
  if (screenUpdate_) Invalidate(TRUE);
}
