// The Jet SQL dialect the system writes, translated for SQLite.
#pragma once
#include <string>
#include <string_view>

namespace hostapp {

// Translates one Jet statement: GUID literals, #date# literals, double-quoted
// strings, Like patterns, True/False, [bracketed] names and & concatenation.
// False with a reason (and *sqlite untouched) for a text it cannot read.
bool TranslateJetSql(std::string_view jet, std::string* sqlite, std::string* error);
// The same for a condition that is put inside a larger statement: it may
// hold no semicolon.
bool TranslateJetCondition(std::string_view jet, std::string* sqlite, std::string* error);

// The one table a plain SELECT reads ("SELECT ... FROM T [alias] [WHERE ...]
// [ORDER BY ...]"), for writing rows through a record set. False for joins,
// several tables, sub-queries, grouping, DISTINCT and anything not a SELECT.
bool FindSingleTable(std::string_view jet, std::string* table);

}  // namespace hostapp
