#include "common/database_probe.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "platform/com/bind.h"
#include "platform/host/host_interfaces.h"

std::string DatabaseName;
std::string DatabaseType;

namespace {

constexpr const char* kNoDatabase = "Error";

bool ContainsMdb(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return name.find(".mdb") != std::string::npos;
}

// The database object the host gives as its current one; null when it cannot
// be had.
ComPtr<IContactDatabase> CurrentContactDatabase() {
  ComPtr<IDispatch> app;
  if (FAILED(BindRunningObject(kHostApplicationDisplayName, app.Put())) || !app) return nullptr;
  DispatchDriver driver(app.Get());
  DISPID id = DISPID_UNKNOWN;
  if (FAILED(driver.GetIdOfName("GetCurrentContactDatabase", &id))) return nullptr;
  // The method's BOOL answer says nothing the object itself does not.
  ComPtr<IDispatch> object;
  IDispatch* out = nullptr;
  Variant answer;
  driver.CallMethod(id, {Variant::ByRef(&out)}, &answer);
  object.Attach(out);
  return QueryAs<IContactDatabase>(object.Get());
}

// The name through the database's three getters; false when one fails.
bool ReadDatabaseName(IContactDatabase* db, std::string* name) {
  ComPtr<IHostDatabase> database;
  if (FAILED(db->GetDatabase(database.Put())) || !database) return false;
  ComPtr<IHostConnection> connection;
  if (FAILED(database->GetConnection(connection.Put())) || !connection) return false;
  Bstr text;
  if (FAILED(connection->GetName(text.Put()))) return false;
  *name = text.Str();
  return true;
}

}  // namespace

void FindContactDatabase() {
  DatabaseType = kNoDatabase;
  DatabaseName = kNoDatabase;
  try {
    ComPtr<IContactDatabase> db = CurrentContactDatabase();
    std::string name;
    if (!db || !ReadDatabaseName(db.Get(), &name)) return;
    DatabaseName = name;
    DatabaseType = ContainsMdb(name) ? "Access70" : "ODBC";
  } catch (const std::exception&) {
    // A failure on the way means no database is known; the strings say so.
    DatabaseType = kNoDatabase;
    DatabaseName = kNoDatabase;
  }
}

std::string GetDatabaseName() { return DatabaseName; }

std::string GetDatabaseType() { return DatabaseType; }
