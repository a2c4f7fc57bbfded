// CQObjList: the list control. Its columns come from column definitions in a
// string array; a row is added as its values joined by "|" in column order.
// The owner creates the object on the heap, creates its window with Create
// and destroys both.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/host/host_interfaces.h"
#include "platform/mfc/wnd.h"
#include "platform/tlx/list_column.h"

class PLATFORM_API CQObjList : public CWnd {
 public:
  static constexpr const char* kWindowClass = "QObjList";

  // Gives the bitmap a row shows for its icon id, in `color`, for the
  // object the row stands for; null for none.
  using RowBitmapCallback = std::function<HBITMAP(int iconId, COLORREF color, IUnknown* rowObject)>;

  CQObjList();
  ~CQObjList() override;

  // The list's window as a visible child of `parent`.
  BOOL Create(HWND parent, UINT id, const RECT& rect);
  // The list whose window `window` is; null for any other window.
  static CQObjList* FromHandle(HWND window);

  // Columns. SetListColumns reads every definition of the array (E_INVALIDARG,
  // columns unchanged, when one cannot be read); GetListColumns gives a new
  // string array of the current definitions.
  HRESULT SetListColumns(IStringArray* definitions);
  HRESULT GetListColumns(IStringArray** definitions) const;
  const std::vector<ListColumn>& Columns() const { return columns_; }

  // Rows. AddString puts the row at `position` (-1 or the row count: at the
  // end) and answers its index, or -1 for a position outside the list.
  int AddString(const std::string& rowText, int position = -1);
  void ClearList();
  int GetRowCount() const { return int(rows_.size()); }
  // The current row; -1 when none is selected.
  int GetCurrentRow() const { return currentRow_; }
  // Selects a row (-1 selects none); FALSE for a row outside the list.
  BOOL SetIndex(int row);
  // The row's text as it was added; empty for a row outside the list.
  std::string GetRowText(int row) const;

  // Painting is suspended while off; switching it on repaints once.
  void SetScreenUpdate(BOOL on);
  BOOL GetScreenUpdate() const { return screenUpdate_ ? TRUE : FALSE; }
  void SetBasicRowColoring(BOOL on);
  BOOL GetBasicRowColoring() const { return basicRowColoring_ ? TRUE : FALSE; }

  // Row bitmaps: the callback answers them while they are switched on.
  void SetRowBitmapCallback(RowBitmapCallback callback) { rowBitmap_ = std::move(callback); }
  void EnableRowBitmaps(BOOL on) { rowBitmapsOn_ = on != FALSE; }
  BOOL RowBitmapsEnabled() const { return rowBitmapsOn_ ? TRUE : FALSE; }
  // The icon and the object the callback is given for a row.
  BOOL SetRowObject(int row, int iconId, IUnknown* object);
  // The row's bitmap; null while switched off, without a callback, or for
  // a row without an icon.
  HBITMAP GetRowBitmap(int row) const;
  // The background of a row: alternating with basic row colouring.
  COLORREF RowColor(int row) const;

 private:
  struct Row {
    std::string text;
    int iconId = 0;
    ComPtr<IUnknown> object;
  };

  void Repaint();

  std::vector<ListColumn> columns_;
  std::vector<Row> rows_;
  int currentRow_ = -1;
  bool screenUpdate_ = true;
  bool basicRowColoring_ = false;
  bool rowBitmapsOn_ = false;
  RowBitmapCallback rowBitmap_;
};
