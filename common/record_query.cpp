/*
 * Gets a contact filter's FROM and WHERE text from the host platform and completes it into a
 * SELECT by splicing in tables and a condition. The splicing is plain, case-sensitive text search
 * for the table names and for WHERE in capitals.
 */
#include "common/record_query.h"

#include <vector>

#include "common/edition.h"
#include "platform/tlx/query_clauses.h"

std::string FilterFromWhere(const std::string& filterText, IContactDatabase* database) {
  std::vector<char> buffer(size_t(kWhereClauseBufferSize), '\0');
  // Passed in as the buffer's size, then read back as the length of the text.
  int length = kWhereClauseBufferSize;
  if (FAILED(TLX_GetWhereClause(filterText.c_str(), buffer.data(), &length, database))) return {};
  return std::string(buffer.data(), size_t(length));
}

std::string RecordQuerySql(const std::string& fromWhere, const std::string& condition,
                           const std::string& selectList, const char* extraTable) {
  const std::string table = edition::kRecordTable;
  const std::string extra = extraTable ? extraTable : "";
  if (fromWhere.empty()) {
    return selectList + " FROM Contacts, " + table + (extra.empty() ? "" : ", " + extra) +
           " WHERE " + condition;
  }
  std::string clause = fromWhere;
  // A filter that does not read the record table gets it, joined to the
  // contacts it selects.
  if (clause.find(table) == std::string::npos) {
    const size_t where = clause.find(" WHERE");
    if (where != std::string::npos) {
      clause.insert(where, "," + table);
      // Searched again because the insertion has moved the keyword. The 6 below skips "WHERE ", so
      // "FROM Contacts WHERE x" becomes "FROM Contacts,T WHERE Contacts.ConGUID = T.ContactGUID
      // AND x" for a record table T.
      const size_t after = clause.find("WHERE ");
      if (after != std::string::npos)
        clause.insert(after + 6, "Contacts.ConGUID = " + table + ".ContactGUID AND ");
    }
  }
  // A further table joins behind the record table.
  if (!extra.empty() && clause.find(extra) == std::string::npos) {
    const size_t where = clause.find(" WHERE");
    if (where != std::string::npos) clause.insert(where, "," + extra);
  }
  return selectList + " " + clause + " AND " + condition;
}
