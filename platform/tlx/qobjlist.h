// CQObjList: the list control. Its columns come from column definitions in a
// string array; a row is added as its values joined by "|" in column order.
// The owner creates the object on the heap, creates its window with Create
// and destroys both.
//
// Notifications go to the parent window as WM_NOTIFY (wParam the list's
// id, lParam the structure of qobjlist_notify.h), after what the user does
// with the mouse and the keyboard; the program's own calls (SetIndex,
// SetListSort...) send none:
//   kQListSelChange (-101), NMQLISTROW: the current row changed.
//   kQListMouseButton (-102), NMQLISTMOUSE: a mouse button went down over the rows.
//   kQListKeyDown (-103), NMQLISTKEY: a key went down; a non-zero answer
//     tells the list that the key was handled, so it does not move.
//   kQListDoubleClick (-3), NMQLISTROW: a row was double-clicked.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/host_interfaces.h"
#include "platform/mfc/wnd.h"
#include "platform/tlx/list_column.h"
#include "platform/tlx/list_row_store.h"
#include "platform/tlx/list_sort_key.h"
#include "platform/tlx/qobjlist_notify.h"

class PLATFORM_API CQObjList : public CWnd {
 public:
  static constexpr const char* kWindowClass = "QObjList";
  // The drawing geometry, in pixels: the header above the rows, the height
  // of a row, and the pixels per unit of a column's width.
  static constexpr int kHeaderHeight = 18;
  static constexpr int kRowHeight = 16;
  static constexpr int kWidthUnit = 6;

  // Gives the bitmap a row shows for its icon id, in `color`, for the
  // object the row stands for; null for none.
  using RowBitmapCallback = std::function<HBITMAP(int iconId, COLORREF color, IUnknown* rowObject)>;

  CQObjList();
  ~CQObjList() override;

  // The list's window as a visible child of `parent`.
  BOOL Create(HWND parent, UINT id, const RECT& rect);
  // The list whose window `window` is; null for any other window.
  static CQObjList* FromHandle(HWND window);

  // --- Columns ---
  // SetListColumns reads every definition of the array (E_INVALIDARG,
  // columns unchanged, when one cannot be read); the rows are kept and the
  // sort column is dropped. GetListColumns gives a new string array of the
  // current definitions.
  HRESULT SetListColumns(IStringArray* definitions);
  HRESULT GetListColumns(IStringArray** definitions) const;
  const std::vector<ListColumn>& Columns() const { return columns_; }
  // The first column showing `field` (letter case ignored); -1 when none.
  int FindColumn(const std::string& field) const;

  // --- Rows ---
  // AddString puts the row at `position` and answers its index, or -1 for a
  // position outside the list. -1 adds it at the end, or at its sorted place
  // while automatic sorting is on and a sort column is set. The row keeps
  // its own copy of the text, packed with where its values end.
  int AddString(std::string_view rowText, int position = -1);
  // AddString(rowText, -1) for an owner that built the text: `valueEnds`
  // holds where each value ends (the offset of its "|", or the text's size
  // for a last value without one), so the text is not searched again, and
  // `sortKey` what the row sorts by on the sort column while it stays the
  // sort column. Ends that do not fit the text are found as AddString finds
  // them, and a key that does not fit the column is read from the text.
  int AddRow(std::string_view rowText, std::span<const uint32_t> valueEnds,
             const ListSortKey& sortKey = ListSortKey());
  // Removes one row; FALSE for a row outside the list. The current row is
  // then none when it was the one removed.
  BOOL RemoveItem(int row);
  void ClearList();
  // Gives back the room kept for rows beyond those the list holds (after
  // a load that added many).
  void FreeExtra();
  int GetRowCount() const { return int(rows_.size()); }
  // The current row; -1 when none is selected.
  int GetCurrentRow() const { return currentRow_; }
  // Selects a row (-1 selects none) and scrolls it into view; FALSE for a
  // row outside the list.
  BOOL SetIndex(int row);
  // The row's text as it was added; empty for a row outside the list.
  std::string GetRowText(int row) const;
  // The text of the row's column that shows `field`; empty when the row or
  // the field is not there, or the row has no value for it.
  std::string GetString(const std::string& field, int row) const;
  // The text of the row's column at `column` (counted from 0); empty when
  // the row or the column is not there, or the row has no value for it.
  std::string GetCell(int row, int column) const;
  // The first row from `startRow` on whose `field` equals `value` (letter
  // case ignored, as the database compares texts); -1 when none.
  int SearchField(const std::string& field, const std::string& value, int startRow = 0) const;
  // A text of the owner's per row; FALSE / empty for a row outside the list.
  BOOL SetData(int row, const std::string& data);
  std::string GetData(int row) const;

  // --- Sorting ---
  // Sorts the rows on the column (counted from 0) and keeps that column as
  // the sort column. Direction 0 keeps the direction of the current sort
  // column, or for another column takes its own (descending when the
  // second flag letter is "d" or "D"); above 0 ascending, below 0
  // descending. Values compare by the column's type digit (flag 8): "3"
  // amounts by value, "4" dates by date, others as texts; empty values, and
  // amounts or dates that do not read, come first. Rows that compare equal
  // keep their order. FALSE for a column outside the list.
  BOOL SetListSort(int column, int direction);
  // The same for the first column showing `field`.
  BOOL Sortby(const std::string& field, int direction);
  bool AutoSort() const { return autoSort_; }
  // Only the flag: the owner re-sorts (SetListSort) when it switches it on.
  void SetAutoSort(bool on) { autoSort_ = on; }
  bool HasSortColumn() const { return sortColumn_ >= 0; }
  // The sort column; -1 when none is set.
  int SortColumn() const { return sortColumn_; }
  bool SortDescending() const { return sortDescending_; }

  // --- Display ---
  // Painting is suspended while off; switching it on repaints once.
  void SetScreenUpdate(BOOL on);
  BOOL GetScreenUpdate() const { return screenUpdate_ ? TRUE : FALSE; }
  void SetBasicRowColoring(BOOL on);
  BOOL GetBasicRowColoring() const { return basicRowColoring_ ? TRUE : FALSE; }
  // In-place editing of cells: kept for the owner, the list edits nothing.
  void EditInPlace(BOOL on) { editInPlace_ = on != FALSE; }
  BOOL GetEditInPlace() const { return editInPlace_ ? TRUE : FALSE; }
  // The first row shown below the header.
  int GetTopRow() const { return topRow_; }
  // The row at a point of the list's client area; -1 for the header or
  // below the last row.
  int RowFromPoint(POINT point) const;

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

 protected:
  LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp) override;

 private:
  // A row's text and its values, the pieces between "|" (the last "|" ends
  // the last value rather than starting an empty one; an empty text has
  // none). One block of the list's row store holds the text's size, the
  // number of values, the offset where each value ends and then the text's
  // bytes, so that values are read in place.
  class RowText {
   public:
    RowText() = default;
    RowText(std::string_view text, ListRowStore* store);
    // With the value ends already known; false `fits` when they do not fit
    // the text (the row is then left empty and takes no room).
    RowText(std::string_view text, std::span<const uint32_t> valueEnds, ListRowStore* store,
            bool* fits);
    std::string_view Text() const;
    size_t ValueCount() const { return block_ ? block_[1] : 0; }
    // The value at `index`; empty past the last one.
    std::string_view Value(size_t index) const;

   private:
    const uint32_t* block_ = nullptr;  // in the list's store; null for an empty text
  };
  // What the owner sets on few rows, if any: held apart so that a row
  // without it is two pointers.
  struct RowExtra {
    std::string data;
    int iconId = 0;
    ComPtr<IUnknown> object;
  };
  struct Row {
    RowText text;
    std::unique_ptr<RowExtra> extra;  // null until SetData or SetRowObject
    RowExtra& Extra();
  };

  // A row's key on the column keysColumn_: an amount, a date (the bits of
  // the double), or a text: the row's own value where it is ASCII (its
  // letters folded as it is compared), else its folded text in code page
  // 936, kept in keyTexts_ (`bits` its offset and size).
  struct RowKey {
    enum class Kind : uint8_t { kNone, kAmount, kDate, kAsciiText, kAnsiText };
    uint64_t bits = 0;
    Kind kind = Kind::kNone;
  };
  // Whether the keys of the rows on `column` are kept (one per row).
  bool HasKeys(size_t column) const { return keysColumn_ == int(column); }
  void DropKeys();
  // Keeps the keys of every row on `column`, read from the rows' texts
  // unless they are kept already.
  void MakeKeys(size_t column);
  RowKey KeyFromText(std::string_view value, char typeDigit);
  RowKey KeyGiven(const ListSortKey& key, std::string_view value, char typeDigit);
  // What a text key compares: the row's value or its kept text.
  std::string_view KeyText(const RowKey& key, const RowText& text) const;
  // -1, 0 or 1 as the key of row a (its text `aText`) sorts before, with or
  // after that of row b, ascending.
  static int CompareKeys(const RowKey& a, std::string_view aText, const RowKey& b,
                         std::string_view bText);
  // Puts a row at `position`, or at -1 at its place as AddString does.
  int InsertRow(Row row, const ListSortKey& sortKey, int position);

  void Repaint();
  int VisibleRowCount() const;
  void ScrollIntoView(int row);
  void SortRows();

  // User input.
  void OnKeyDown(UINT virtualKey);
  void OnMouseDown(int button, POINT point);
  void OnDoubleClick(POINT point);
  void OnHeaderClick(POINT point);
  // Makes `row` current as the user does, telling the parent when it changed.
  void SelectByUser(int row);
  LRESULT Notify(NMHDR* header, UINT code);

  std::vector<ListColumn> columns_;
  std::vector<Row> rows_;
  // The room of the rows' texts. A removed row's room stays taken until
  // the list is emptied.
  ListRowStore rowStore_;
  // The rows' sort keys on one column, kept from a sort or a load to the
  // next, in the order of rows_; keysColumn_ -1 while none are kept.
  std::vector<RowKey> keys_;
  int keysColumn_ = -1;
  std::string keyTexts_;
  int currentRow_ = -1;
  int topRow_ = 0;
  int sortColumn_ = -1;
  bool sortDescending_ = false;
  bool autoSort_ = true;
  bool screenUpdate_ = true;
  bool basicRowColoring_ = false;
  bool editInPlace_ = false;
  bool rowBitmapsOn_ = false;
  RowBitmapCallback rowBitmap_;
};
