/*
 * Refills a combo box from a quick-pick query, removing the old items before the query runs so
 * that a failure cannot leave codes of another list.
 */
#include "pages/quick_pick_combo.h"

#include "common/quick_pick.h"
#include "pages/record_table.h"

namespace {

// The Value column, read by its place in the query's SELECT list.
constexpr SHORT kValueColumn = 1;

}  // namespace

BOOL CQuickPickComboBox::FillFromQuickPick(const std::string& listText,
                                           const std::string& databaseName, int odbc) {
  // Without a window there are no items to remove.
  if (HasWindow()) {
    while (GetCount() > 0) DeleteString(0);
  }
  record_table::RecordRow codes(databaseName, odbc != 0, true);
  if (FAILED(codes.Open(quick_pick::PickListQuery(listText)))) return TRUE;
  for (; !codes.AtEnd(); codes.MoveNext()) {
    std::string value;
    codes.GetAt(kValueColumn).ToString(&value);
    AddString(value);
  }
  return TRUE;
}
