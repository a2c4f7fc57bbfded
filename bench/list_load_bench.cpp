// The contract list zone loading every record of one contact (all records
// shown), placed as the stand-in host places it and driven by its reload
// timer, against a bare SQLite read of the same rows and columns with the
// same SQL. One database per size, built once in a temporary folder.
//
// Counters per size: load_ms and bare_ms (mean per run), ratio (load over
// bare), load_us_per_row (flat when the load grows linearly), peak_heap_mb:
// the most the process heap held during one load above what it held before
// it (the list emptied first), every malloc counted by its usable size
// (heap_meter.h), and kept_heap_mb: what it still held after it (the rows
// the list keeps).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "bench/bench_host.h"
#include "bench/heap_meter.h"
#include "common/edition.h"
#include "hostapp/app/host_application.h"
#include "hostapp/db/contact_db.h"
#include "hostapp/db/jet_sql.h"
#include "hostapp/host_context.h"
#include "platform/com/creation.h"
#include "platform/com/moniker.h"
#include "platform/com/ole.h"
#include "platform/com/registry.h"
#include "platform/win/message_loop.h"
#include "zone/zone_ctrl.h"

MODULE_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv);

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kContact = "{guid {C0000000-0000-4000-8000-000000000099}}";
constexpr DWORD kPastReloadDelayMs = 300;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A contact database of `count` contracts, all of one contact.
std::unique_ptr<bench_host::Database> BuildDatabase(int count, std::string* error) {
  return bench_host::Database::Build(
      "list_load_bench_" + std::to_string(count),
      [count](hostapp::ContactDb& db, std::string* why) {
        const std::string contact =
            std::string(
                "INSERT INTO Contacts (ConGUID, Company, FirstName, LastName, EntityType, "
                "OutlineLevel, OwnerGUID, Private) VALUES (") +
            kContact + ", '华北电子有限公司', '明', '王', 0, 0, " + db.DefaultUserGuid() +
            ", False)";
        if (!db.Execute(contact, why)) return false;
        // The rows are made by SQLite itself: amounts as numbers, dates as DATE
        // serials, texts and GUIDs as the host stores them.
        const std::string rows =
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(count) +
            ") INSERT INTO KVR_Data (GUID, ContactGUID, UserGUID, ViewSecType, EditSecType, "
            "ViewUserGUID, ViewGroupGUID, EditUserGUID, EditGroupGUID, Description, Phase, "
            "Status, Revenue, ReceivedAmount, PurchaseCost, ProductType, ContractDate, Contact, "
            "ContractNum) SELECT printf('{guid {D0000000-0000-4000-8000-%012d}}', i), '" +
            std::string(kContact) + "', '" + db.DefaultUserGuid() +
            "', 2, 2, ' ', ' ', ' ', ' ', '合同' || i, "
            "CASE i % 3 WHEN 0 THEN '洽谈' WHEN 1 THEN '签约' ELSE '执行' END, '执行中', "
            "1000 + i * 0.5, i % 1000, 250.25, '软件', 46000 + i % 365, '王 明', "
            "printf('HT-%07d', i) FROM n";
        return bench_host::ExecuteAll(db, {rows}, why);
      },
      error);
}

// The host around one zone, placed in a window of its own.
class HostedListZone : public bench_host::Host {
 public:
  explicit HostedListZone(hostapp::ContactDb* db)
      : Host(db, ZoneCtrl::kPreferredWidth, ZoneCtrl::kPreferredHeight) {}

  // Creates the control through its class factory, hands it the host's
  // objects, activates it in the window, shows all records and puts the
  // contact, which starts the first loading's timer.
  bool Place() {
    if (!Create(&DllGetClassObject, edition::kZoneCtrlClsid)) return false;
    // An empty init string: the zone's default columns.
    if (FAILED(Put("WorkSpace", hostapp::CreateWorkSpace(Context()).Get())) ||
        FAILED(Put("ContactSet", hostapp::CreateContactSet(Context()).Get())) ||
        FAILED(PutValue("InitString", Variant(std::string()))))
      return false;
    if (!Activate(ZoneCtrl::kPreferredWidth, ZoneCtrl::kPreferredHeight)) return false;
    Ctrl().OnViewAll();
    return SUCCEEDED(Put("Contact", hostapp::LoadContact(Context(), kContact).Get()));
  }

  // Lets the pending reload timer fire: one whole loading.
  void LoadOnTimer() { AdvanceClock(kPastReloadDelayMs); }
  // The host's update that restarts the reload timer.
  void AskForReload() { Ctrl().ExecuteCmd("[OnUpdate(4)]"); }
  void ClearList() {
    if (Ctrl().List()) Ctrl().List()->ClearList();
  }
  int ListedRows() const { return Ctrl().List() ? Ctrl().List()->GetRowCount() : -1; }

 private:
  ZoneCtrl& Ctrl() const {
    return *static_cast<ZoneCtrl*>(static_cast<COleControl*>(Control()));
  }
  HRESULT PutValue(const char* name, const Variant& value) {
    DispatchDriver driver(Control());
    DISPID id = DISPID_UNKNOWN;
    if (FAILED(driver.GetIdOfName(name, &id))) return E_FAIL;
    return driver.PutProperty(id, value);
  }
  HRESULT Put(const char* name, IUnknown* object) {
    return PutValue(name, Variant(QueryAs<IDispatch>(object).Get()));
  }
};

// The same SQL, translated as the host translates it, read row by row with
// a prepared statement: each text and number taken once. Answers the rows
// read, or -1.
int64_t BareRead(sqlite3* db, const std::string& sqliteSql, size_t* bytes) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sqliteSql.c_str(), int(sqliteSql.size()), &stmt, nullptr) != SQLITE_OK)
    return -1;
  int64_t rows = 0;
  const int columns = sqlite3_column_count(stmt);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    for (int c = 0; c < columns; ++c) {
      switch (sqlite3_column_type(stmt, c)) {
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
          *bytes += size_t(sqlite3_column_double(stmt, c) != 0);
          break;
        case SQLITE_NULL:
          break;
        default:
          sqlite3_column_text(stmt, c);
          *bytes += size_t(sqlite3_column_bytes(stmt, c));
      }
    }
    ++rows;
  }
  sqlite3_finalize(stmt);
  return rows;
}

bench_host::Database* DatabaseOf(int count, std::string* error) {
  static std::map<int, std::unique_ptr<bench_host::Database>> built;
  auto& db = built[count];
  if (!db) db = BuildDatabase(count, error);
  return db.get();
}

void BM_ListLoad(benchmark::State& state) {
  const int count = int(state.range(0));
  std::string error;
  bench_host::Database* records = DatabaseOf(count, &error);
  if (!records) {
    state.SkipWithError(("building the database failed: " + error).c_str());
    return;
  }
  HostedListZone zone(&records->Db());
  if (!zone.Place()) {
    state.SkipWithError("placing the zone failed");
    return;
  }
  // The first loading (all records, once the contact is put) also gives the SQL
  // for the bare read.
  zone.LoadOnTimer();
  std::string sqliteSql;
  if (zone.LastSql().find("KVR_Data.ContractNum") == std::string::npos) {
    state.SkipWithError("the zone does not show its default columns");
    return;
  }
  if (zone.ListedRows() != count || !hostapp::TranslateJetSql(zone.LastSql(), &sqliteSql, &error)) {
    state.SkipWithError("the first loading did not list every record");
    return;
  }

  double loadMs = 0;
  double bareMs = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    zone.AskForReload();
    const Clock::time_point loadStart = Clock::now();
    zone.LoadOnTimer();
    const double load = MillisecondsSince(loadStart);
    const Clock::time_point bareStart = Clock::now();
    const int64_t bareRows = BareRead(records->Db().Handle(), sqliteSql, &bytes);
    const double bare = MillisecondsSince(bareStart);
    if (zone.ListedRows() != count || bareRows != count) {
      state.SkipWithError("a run read another number of rows");
      return;
    }
    state.SetIterationTime(load / 1000);
    loadMs += load;
    bareMs += bare;
  }
  benchmark::DoNotOptimize(bytes);

  // Metered from an empty list, so that the rows the load replaces do not
  // hide what it takes.
  int64_t peak = 0;
  int64_t kept = 0;
  {
    zone.ClearList();
    zone.AskForReload();
    heap_meter::Meter meter;
    zone.LoadOnTimer();
    peak = meter.Peak();
    kept = meter.Live();
  }
  const double runs = double(state.iterations());
  state.counters["load_ms"] = loadMs / runs;
  state.counters["bare_ms"] = bareMs / runs;
  state.counters["ratio"] = bareMs > 0 ? loadMs / bareMs : 0;
  state.counters["load_us_per_row"] = loadMs * 1000 / runs / count;
  state.counters["peak_heap_mb"] = double(peak) / (1024 * 1024);
  state.counters["kept_heap_mb"] = double(kept) / (1024 * 1024);
  state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_ListLoad)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
