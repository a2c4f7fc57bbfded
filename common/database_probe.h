// The database probe: the name and kind of the host's current contact
// database, kept in two module-wide strings.
#pragma once
#include <string>

// Empty when the module is loaded. After a probe "Error" (no database known),
// or the name the host gives: a Jet .mdb path or an ODBC data source name.
extern std::string DatabaseName;
// Empty when the module is loaded. After a probe "Error", "Access70" or "ODBC".
extern std::string DatabaseType;

// Asks the running host application for its current contact database and
// sets both strings; every failure leaves them "Error". Shows nothing.
void FindContactDatabase();
// Copies of the strings; they never probe.
std::string GetDatabaseName();
std::string GetDatabaseType();
