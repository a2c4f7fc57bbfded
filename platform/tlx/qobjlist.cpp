#include "platform/tlx/qobjlist.h"

#include "platform/tlx/string_array.h"

namespace {

constexpr COLORREF kWindowColor = 0x00FFFFFF;
constexpr COLORREF kAlternateRowColor = 0x00F5F0F0;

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

int CQObjList::AddString(const std::string& rowText, int position) {
  const int count = GetRowCount();
  if (position == -1) position = count;
  if (position < 0 || position > count) return -1;
  rows_.insert(rows_.begin() + position, Row{rowText, 0, nullptr});
  if (currentRow_ >= position) ++currentRow_;
  Repaint();
  return position;
}

void CQObjList::ClearList() {
  rows_.clear();
  currentRow_ = -1;
  Repaint();
}

BOOL CQObjList::SetIndex(int row) {
  if (row < -1 || row >= GetRowCount()) return FALSE;
  currentRow_ = row;
  Repaint();
  return TRUE;
}

std::string CQObjList::GetRowText(int row) const {
  if (row < 0 || row >= GetRowCount()) return {};
  return rows_[size_t(row)].text;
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
