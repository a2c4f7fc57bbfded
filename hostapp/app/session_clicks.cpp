// The script's clicks on a zone's list beyond selecting a row: a right
// click (on a row, or below the last one), which opens the zone's context
// menu, a double click on a row, and a click on a column's header.
#include "hostapp/app/host_session.h"
#include "hostapp/app/list_clicks.h"
#include "hostapp/app/script_arguments.h"
#include "platform/tlx/qobjlist.h"

namespace hostapp {

int HostSession::ZoneRowArgument(const CQObjList& list, const std::string& text,
                                 const std::string& tag, bool belowAllowed) {
  if (belowAllowed && text == "0") return -1;
  if (list.GetRowCount() == 0) throw ScriptError(tag + ": the list has no rows");
  return int(NumberArgument(text, 1, list.GetRowCount(), "the row (1 is the first)")) - 1;
}

void HostSession::RightClickRow(const std::string& tag, const std::string& rowText) {
  CQObjList& list = ZoneList(tag);
  const int row = ZoneRowArgument(list, rowText, tag, true);
  std::string error;
  if (!UserRightClickList(list, row, &error)) throw ScriptError(tag + ": " + error);
}

void HostSession::DoubleClickRow(const std::string& tag, const std::string& rowText) {
  CQObjList& list = ZoneList(tag);
  const int row = ZoneRowArgument(list, rowText, tag, false);
  std::string error;
  if (!UserClickListRow(list, row, true, &error)) throw ScriptError(tag + ": " + error);
}

void HostSession::SortList(const std::string& tag, const std::string& field) {
  std::string error;
  if (!UserClickListHeader(ZoneList(tag), field, &error)) throw ScriptError(tag + ": " + error);
}

}  // namespace hostapp
