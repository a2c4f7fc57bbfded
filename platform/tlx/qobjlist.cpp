// The list's columns and rows.
#include "platform/tlx/qobjlist.h"

#include "platform/tlx/string_array.h"

namespace {

constexpr COLORREF kWindowColor = 0x00FFFFFF;
constexpr COLORREF kAlternateRowColor = 0x00F5F0F0;

// A row text's values: the pieces between the "|"; the last "|" ends the
// last value rather than starting an empty one.
std::vector<std::string> SplitRow(const std::string& text) {
  std::vector<std::string> values;
  size_t start = 0;
  while (start < text.size()) {
    const size_t bar = text.find('|', start);
    if (bar == std::string::npos) {
      values.push_back(text.substr(start));
      break;
    }
    values.push_back(text.substr(start, bar - start));
    start = bar + 1;
  }
  return values;
}

char Folded(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

bool EqualsNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Folded(a[i]) != Folded(b[i])) return false;
  return true;
}

}  // namespace

CQObjList::CQObjList() = default;

CQObjList::~CQObjList() = default;

BOOL CQObjList::Create(HWND parent, UINT id, const RECT& rect) {
  return CreateEx(0, kWindowClass, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP,
                  rect, parent, id);
}

CQObjList* CQObjList::FromHandle(HWND window) {
  return dynamic_cast<CQObjList*>(CWnd::FromHandle(window));
}

HRESULT CQObjList::SetListColumns(IStringArray* definitions) {
  if (!definitions) return E_POINTER;
  _QStringArrayDual array(definitions);
  std::vector<ListColumn> columns;
  const SHORT count = array.Count();
  for (SHORT i = 1; i <= count; ++i) {
    ListColumn column;
    if (!ListColumn::Parse(array.Item(i), &column)) return E_INVALIDARG;
    columns.push_back(std::move(column));
  }
  columns_ = std::move(columns);
  // The former sort column may not be there any more.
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

int CQObjList::AddString(const std::string& rowText, int position) {
  const int count = GetRowCount();
  Row row{rowText, SplitRow(rowText), {}, 0, nullptr};
  if (position == -1) {
    position = count;
    if (autoSort_ && sortColumn_ >= 0) {
      // After the rows it does not sort before, so that equal rows keep
      // the order in which they came.
      position = 0;
      while (position < count && !SortsBefore(row, rows_[size_t(position)])) ++position;
    }
  }
  if (position < 0 || position > count) return -1;
  rows_.insert(rows_.begin() + position, std::move(row));
  if (currentRow_ >= position) ++currentRow_;
  Repaint();
  return position;
}

BOOL CQObjList::RemoveItem(int row) {
  if (row < 0 || row >= GetRowCount()) return FALSE;
  rows_.erase(rows_.begin() + row);
  if (currentRow_ == row) {
    currentRow_ = -1;
  } else if (currentRow_ > row) {
    --currentRow_;
  }
  if (topRow_ > 0 && topRow_ >= GetRowCount()) topRow_ = GetRowCount() - 1;
  Repaint();
  return TRUE;
}

void CQObjList::ClearList() {
  rows_.clear();
  currentRow_ = -1;
  topRow_ = 0;
  Repaint();
}

BOOL CQObjList::SetIndex(int row) {
  if (row < -1 || row >= GetRowCount()) return FALSE;
  currentRow_ = row;
  ScrollIntoView(row);
  Repaint();
  return TRUE;
}

std::string CQObjList::GetRowText(int row) const {
  if (row < 0 || row >= GetRowCount()) return {};
  return rows_[size_t(row)].text;
}

std::string CQObjList::GetString(const std::string& field, int row) const {
  if (row < 0 || row >= GetRowCount()) return {};
  const int column = FindColumn(field);
  const std::vector<std::string>& values = rows_[size_t(row)].values;
  if (column < 0 || size_t(column) >= values.size()) return {};
  return values[size_t(column)];
}

int CQObjList::SearchField(const std::string& field, const std::string& value, int startRow) const {
  const int column = FindColumn(field);
  if (column < 0) return -1;
  for (int row = startRow < 0 ? 0 : startRow; row < GetRowCount(); ++row) {
    const std::vector<std::string>& values = rows_[size_t(row)].values;
    const std::string& text = size_t(column) < values.size() ? values[size_t(column)] : "";
    if (EqualsNoCase(text, value)) return row;
  }
  return -1;
}

BOOL CQObjList::SetData(int row, const std::string& data) {
  if (row < 0 || row >= GetRowCount()) return FALSE;
  rows_[size_t(row)].data = data;
  return TRUE;
}

std::string CQObjList::GetData(int row) const {
  if (row < 0 || row >= GetRowCount()) return {};
  return rows_[size_t(row)].data;
}

void CQObjList::SetScreenUpdate(BOOL on) {
  const bool was = screenUpdate_;
  screenUpdate_ = on != FALSE;
  if (screenUpdate_ && !was) Repaint();
}

void CQObjList::SetBasicRowColoring(BOOL on) {
  basicRowColoring_ = on != FALSE;
  Repaint();
}

int CQObjList::VisibleRowCount() const {
  RECT client{0, 0, 0, 0};
  if (HasWindow()) GetClientRect(&client);
  const int rows = (client.bottom - kHeaderHeight) / kRowHeight;
  return rows > 0 ? rows : 0;
}

void CQObjList::ScrollIntoView(int row) {
  if (row < 0) return;
  const int visible = VisibleRowCount();
  if (row < topRow_) {
    topRow_ = row;
  } else if (visible > 0 && row >= topRow_ + visible) {
    topRow_ = row - visible + 1;
  }
}

int CQObjList::RowFromPoint(POINT point) const {
  if (point.y < kHeaderHeight || point.x < 0) return -1;
  const int row = topRow_ + int((point.y - kHeaderHeight) / kRowHeight);
  return row < GetRowCount() ? row : -1;
}

BOOL CQObjList::SetRowObject(int row, int iconId, IUnknown* object) {
  if (row < 0 || row >= GetRowCount()) return FALSE;
  Row& r = rows_[size_t(row)];
  r.iconId = iconId;
  r.object = ComPtr<IUnknown>(object);
  return TRUE;
}

HBITMAP CQObjList::GetRowBitmap(int row) const {
  if (!rowBitmapsOn_ || !rowBitmap_ || row < 0 || row >= GetRowCount()) return nullptr;
  const Row& r = rows_[size_t(row)];
  if (r.iconId == 0 && !r.object) return nullptr;
  return rowBitmap_(r.iconId, RowColor(row), r.object.Get());
}

COLORREF CQObjList::RowColor(int row) const {
  return basicRowColoring_ && row % 2 == 1 ? kAlternateRowColor : kWindowColor;
}

void CQObjList::Repaint() {
  if (screenUpdate_) Invalidate(TRUE);
}
