// The FROM and WHERE part of the list and roll-up queries: the record table
// joined with the contacts, or the contact filter's own FROM and WHERE text
// with the record table spliced in.
#include <vector>

#include "platform/tlx/query_clauses.h"
#include "zone/zone_ctrl.h"

std::string ZoneCtrl::BuildWhereClause(const std::string& condition, const std::string& filterText,
                                       const std::string& selectList) {
  std::vector<char> buffer(size_t(kWhereClauseBufferSize), '\0');
  int length = kWhereClauseBufferSize;
  std::string fromWhere;
  if (SUCCEEDED(
          TLX_GetWhereClause(filterText.c_str(), buffer.data(), &length, contactDatabase_.Get())))
    fromWhere.assign(buffer.data(), size_t(length));

  const std::string table = edition::kRecordTable;
  if (fromWhere.empty()) return selectList + " FROM Contacts, " + table + " WHERE " + condition;
  // A filter that does not read the record table gets it, joined to the
  // contacts it selects.
  if (fromWhere.find(table) == std::string::npos) {
    const size_t where = fromWhere.find(" WHERE");
    if (where != std::string::npos) {
      fromWhere.insert(where, "," + table);
      const size_t after = fromWhere.find("WHERE ");
      if (after != std::string::npos)
        fromWhere.insert(after + 6, "Contacts.ConGUID = " + table + ".ContactGUID AND ");
    }
  }
  return selectList + " " + fromWhere + " AND " + condition;
}
