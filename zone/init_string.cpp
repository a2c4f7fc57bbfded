// The init string the host keeps for the zone: rewritten when the host asks
// for it, from the host's filter group, the list's columns and the states.
#include <array>
#include <cstdio>

#include "common/command_string.h"
#include "platform/mfc/module_state.h"
#include "platform/tlx/string_array.h"
#include "zone/zone_ctrl.h"
#include "zone/zone_resource_ids.h"

namespace {

// Groups FindInitGroup looks through.
constexpr size_t kInitGroupRoom = 40;

// A column definition as it can stand between double quotes in a command string.
// The reader of command strings takes a double quote for the end of the
// quoting and a square bracket for the end of the group, so those become a
// single quote and parentheses; the definition then always reads back.
std::string DefinitionForInitString(std::string definition) {
  for (char& c : definition) {
    if (c == '"') c = '\'';
    if (c == '[') c = '(';
    if (c == ']') c = ')';
  }
  return definition;
}

// "[SetListColumns(" and each definition in double quotes, "|" between them, and
// ")]" after the last one; a list without columns gives the opening alone.
std::string ColumnsGroup(IStringArray* columns) {
  _QStringArrayDual array(columns);
  std::string group = "[SetListColumns(";
  const SHORT count = array.Count();
  for (LONG i = 1; i <= count; ++i) {
    if (i > 1) group += "|";
    group += '"';
    group += DefinitionForInitString(array.Item(i));
    group += '"';
  }
  if (count > 0) group += ")]";
  return group;
}

// The SetListColumns group of a command string as it stands; empty when it
// has none.
std::string HeldColumnsGroup(const std::string& initString) {
  std::array<std::string, kMaxCommandGroups> groups;
  int count = 0;
  SplitCommandGroups(initString, groups, &count);
  std::array<std::string, kMaxCommandArgs> args;
  for (int g = 0; g < count; ++g) {
    std::string name;
    int argCount = 0;
    if (ParseCommand(groups[size_t(g)], &name, args, &argCount) && name == "SETLISTCOLUMNS")
      return "[" + groups[size_t(g)] + "]";
  }
  return {};
}

}  // namespace

std::string ZoneCtrl::BuildSetListColumnsCmd() const {
  if (!list_) return {};
  ComPtr<IStringArray> columns;
  if (FAILED(list_->GetListColumns(columns.Put())) || !columns) return {};
  return ColumnsGroup(columns.Get());
}

std::string ZoneCtrl::FindInitGroup(const std::string& initString, const std::string& keyword) {
  std::array<std::string, kInitGroupRoom> groups;
  int count = 0;
  SplitCommandGroups(initString, groups, &count);
  for (int g = 0; g < count; ++g)
    if (groups[size_t(g)].find(keyword) != std::string::npos) return "[" + groups[size_t(g)] + "]";
  return {};
}

std::string ZoneCtrl::GetInitString() {
  ModuleStateScope module(ThisModuleInstance());
  std::string columns = BuildSetListColumnsCmd();
  // Columns that cannot be had from the list are kept as they were: those
  // given before the list existed, or else the group already held.
  if (columns.empty() && !list_ && pendingColumns_) columns = ColumnsGroup(pendingColumns_.Get());
  if (columns.empty()) columns = HeldColumnsGroup(initString_);
  const std::string keyword = LoadModuleString(zone_res::kToolBarKeyword);
  initString_ = FindInitGroup(initString_, keyword) + columns;
  char states[64];
  std::snprintf(states, sizeof states, "[SetStates(%d|%d|%d|%d|%d)]", rollUp_ ? 1 : 0,
                viewAll_ ? 1 : 0, useFilter_ ? 1 : 0, 0, ownRecords_ ? 1 : 0);
  initString_ += states;
  return initString_;
}
