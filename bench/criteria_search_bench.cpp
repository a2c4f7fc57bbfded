// The host's contact search by record fields over the contract criteria
// object, against a bare SQLite read of the same query. N contacts with one
// contract each, a tenth of them selected by status. One run: the object
// created by ProgID and given the database, the status, minimum amount and
// creation date set as fixed criteria, one typed criterion checked and
// written as a literal, the host's query built from the object, translated
// and run, and every contact read. The bare run prepares the translated
// text and reads the same columns. One database per size, built once in a
// temporary folder.
//
// Counters per size: search_ms and bare_ms (mean per run), ratio (search
// over bare), rows (contacts found).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "bench/bench_host.h"
#include "criteria/criteria_identities.h"
#include "hostapp/app/criteria_query.h"
#include "hostapp/app/host_application.h"
#include "hostapp/db/contact_db.h"
#include "hostapp/db/jet_sql.h"
#include "hostapp/host_context.h"
#include "hostapp/objects/host_objects.h"
#include "platform/com/creation.h"
#include "platform/com/moniker.h"
#include "platform/com/registry.h"
#include "platform/host/criteria_literals.h"

MODULE_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv);
MODULE_EXPORT HRESULT DllRegisterServer();

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A contact database of `count` contacts with one contract each; every
// tenth contract is in progress, the others are done.
std::unique_ptr<bench_host::Database> BuildSearchDatabase(int count, std::string* error) {
  return bench_host::Database::Build(
      "criteria_bench_" + std::to_string(count),
      [count](hostapp::ContactDb& db, std::string* why) {
        const std::string n = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                              std::to_string(count) + ") ";
        const std::string contacts =
            n + "INSERT INTO Contacts (ConGUID, Company, FirstName, LastName, EntityType, "
                "OutlineLevel, OwnerGUID, Private) SELECT "
                "printf('{guid {C1000000-0000-4000-8000-%012d}}', i), '公司' || (i % 500), '明', "
                "'王' || i, 0, 0, '" + db.DefaultUserGuid() + "', 0 FROM n";
        const std::string contracts =
            n + "INSERT INTO KVR_Data (GUID, ContactGUID, UserGUID, ViewSecType, EditSecType, "
                "Description, Status, Revenue, SalesRep, RecCreateDate) SELECT "
                "printf('{guid {D1000000-0000-4000-8000-%012d}}', i), "
                "printf('{guid {C1000000-0000-4000-8000-%012d}}', i), '" + db.DefaultUserGuid() +
                "', 2, 2, '合同' || i, CASE i % 10 WHEN 0 THEN '执行中' ELSE '已完成' END, "
                "1000 + i % 5000, '李娜', 46100 + i % 30 FROM n";
        const std::string statuses =
            "INSERT INTO KVR_QuickPick (DataField, Value) VALUES ('[Status]', '执行中'), "
            "('[Status]', '已完成')";
        return bench_host::ExecuteAll(db, {contacts, contracts, statuses}, why);
      },
      error);
}

// The host around the search: its objects over the database, its
// application object in the running-object table (which the object's
// database probe asks), and the criteria class registered by ProgID.
class SearchHost : public hostapp::HostApplicationServices {
 public:
  explicit SearchHost(hostapp::ContactDb* db) {
    Registry::Instance().Clear();
    RunningObjectTable::Instance().Clear();
    ctx_.db = db;
    ctx_.currentUserGuid = db->DefaultUserGuid();
    hostapp::RegisterHostClassObjects(&ctx_);
    app_ = MakeCom<hostapp::HostApplication>(this);
    RunningObjectTable::Instance().Register(kHostApplicationDisplayName,
                                            static_cast<IDispatch*>(app_.Get()), &rotCookie_);
    DllRegisterServer();
    ComPtr<IUnknown> factory;
    if (SUCCEEDED(DllGetClassObject(criteria_id::kObjectClsid, IUnknown::iid, factory.PutVoid())))
      CoRegisterClassObject(criteria_id::kObjectClsid, factory.Get(), CLSCTX_INPROC_SERVER,
                            REGCLS_MULTIPLEUSE, &classCookie_);
  }

  ~SearchHost() override {
    CoRevokeClassObject(classCookie_);
    RunningObjectTable::Instance().Revoke(rotCookie_);
    app_->Disconnect();
    app_.Reset();
    hostapp::RevokeHostClassObjects();
    Registry::Instance().Clear();
  }

  // One search: answers the contacts read (-1 when a step failed) and the
  // query's SQL.
  int64_t Search(std::string* sql) {
    ComPtr<ICriteriaLiterals> object;
    if (FAILED(CreateObjectByName(criteria_id::kObjectProgId, ICriteriaLiterals::iid,
                                  object.PutVoid())))
      return -1;
    ComPtr<IContactDatabase> database = hostapp::CreateContactDatabase(&ctx_);
    object->PutContactDatabase(database.Get());
    object->PutRefLiterals(hostapp::CreateHostCollection().Get());
    object->SetFieldValue(Bstr("执行中").Get(), 2);
    object->SetFieldValue(Bstr("1,000").Get(), 5);
    object->SetFieldValue(Bstr("2026/1/1").Get(), 7);

    SHORT position = 0;
    SHORT skip = 0;
    if (object->FindCriteriaField(Bstr("描述").Get(), &position, &skip) != 1 ||
        object->IsOperatorAllowed(Bstr("Like").Get(), &position, 0) != 1)
      return -1;
    std::string literal, why;
    if (!hostapp::CriteriaLiteral(*object, position, "合同*", &literal, &why)) return -1;
    const std::vector<hostapp::CriteriaTerm> terms = {
        {SHORT(position + 1), "KVR_Data.Description", "Like", literal}};
    std::string refusal;
    if (!hostapp::BuildCriteriaQuery(*object, terms, sql, &refusal)) return -1;

    std::vector<std::string> columns;
    std::vector<std::vector<Variant>> rows;
    std::string error;
    if (!ctx_.db->Query(*sql, &columns, &rows, &error)) return -1;
    return int64_t(rows.size());
  }

  // HostApplicationServices.
  void Trace(const std::string&) override {}
  BOOL RelayCommand(const std::string&, const std::string&) override { return FALSE; }
  ComPtr<IContactDatabase> CurrentContactDatabase() override {
    return hostapp::CreateContactDatabase(&ctx_);
  }
  BOOL SelectContact(const std::string&) override { return FALSE; }
  BOOL EditDocument(const std::string&) override { return FALSE; }
  std::string AddDocument(const std::string&) override { return {}; }

 private:
  hostapp::HostContext ctx_;
  ComPtr<hostapp::HostApplication> app_;
  DWORD rotCookie_ = 0;
  DWORD classCookie_ = 0;
};

// The translated text prepared and read row by row, each column's text
// taken once. Answers the rows read, or -1.
int64_t BareRead(sqlite3* db, const std::string& sqliteSql, size_t* bytes) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sqliteSql.c_str(), int(sqliteSql.size()), &stmt, nullptr) != SQLITE_OK)
    return -1;
  int64_t rows = 0;
  const int columns = sqlite3_column_count(stmt);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    for (int c = 0; c < columns; ++c) {
      sqlite3_column_text(stmt, c);
      *bytes += size_t(sqlite3_column_bytes(stmt, c));
    }
    ++rows;
  }
  sqlite3_finalize(stmt);
  return rows;
}

bench_host::Database* DatabaseOf(int count, std::string* error) {
  static std::map<int, std::unique_ptr<bench_host::Database>> built;
  auto& db = built[count];
  if (!db) db = BuildSearchDatabase(count, error);
  return db.get();
}

void BM_CriteriaSearch(benchmark::State& state) {
  const int count = int(state.range(0));
  std::string error;
  bench_host::Database* records = DatabaseOf(count, &error);
  if (!records) {
    state.SkipWithError(("building the database failed: " + error).c_str());
    return;
  }
  SearchHost host(&records->Db());
  std::string sql, sqliteSql;
  if (host.Search(&sql) != count / 10 || !hostapp::TranslateJetSql(sql, &sqliteSql, &error)) {
    state.SkipWithError("the first search did not find a tenth of the contacts");
    return;
  }

  double searchMs = 0;
  double bareMs = 0;
  size_t bytes = 0;
  int64_t found = 0;
  for (auto _ : state) {
    const Clock::time_point searchStart = Clock::now();
    found = host.Search(&sql);
    const double search = MillisecondsSince(searchStart);
    const Clock::time_point bareStart = Clock::now();
    const int64_t bareRows = BareRead(records->Db().Handle(), sqliteSql, &bytes);
    const double bare = MillisecondsSince(bareStart);
    if (found != count / 10 || bareRows != found) {
      state.SkipWithError("a run found another number of contacts");
      return;
    }
    state.SetIterationTime(search / 1000);
    searchMs += search;
    bareMs += bare;
  }
  benchmark::DoNotOptimize(bytes);
  const double runs = double(state.iterations());
  state.counters["search_ms"] = searchMs / runs;
  state.counters["bare_ms"] = bareMs / runs;
  state.counters["ratio"] = bareMs > 0 ? searchMs / bareMs : 0;
  state.counters["rows"] = double(found);
}

BENCHMARK(BM_CriteriaSearch)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
