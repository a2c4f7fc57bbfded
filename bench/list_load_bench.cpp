// The contract list zone loading every record of one contact (all records
// shown), placed as the stand-in host places it and driven by its reload
// timer, against two bare SQLite reads of the same rows and columns with the
// same SQL (list_bare_reads.h): `touch` takes each value once, `rows` builds
// and keeps each row's text as the list minimally must. One database per
// size, built once in a temporary folder.
//
// BM_ListLoad: steady reloads, unsorted or with a sort column set (sort 1:
// an amount, 2: a date, 3: a text). BM_ListFirstLoad: a fresh control's
// first load, the heap given back to the system before it. Each case runs
// kRuns times, each run the load and both bare reads one after the other,
// and reports the median with its lowest and highest (`_low`, `_high`) of:
// load_ms, vs_touch and vs_rows (the load over each bare read within one
// run), load_us_per_row (flat when the load grows linearly), and the page
// faults a run's load and its touch read take (load_faults, touch_faults:
// memory the process had given back and touches again, or first touches). The steady
// case also reports peak_heap_mb: the most the process heap held during one
// load above what it held before it (the list emptied first), every malloc
// counted by its usable size (heap_meter.h), and kept_heap_mb: what it still
// held after it (the rows the list keeps); and in resident memory, from the
// list emptied and the freed heap given back: resident_added_mb, what the
// process holds after the load above what it held before, resident_vs_kept,
// that over kept_heap_mb, and peak_resident_mb, the most it held during the
// load above the start (resident_memory.h).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_host.h"
#include "bench/heap_meter.h"
#include "bench/list_bare_reads.h"
#include "bench/resident_memory.h"
#include "bench/run_spread.h"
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
constexpr int kRuns = 7;

// The sort columns of the cases, by the case's sort argument.
const char* SortField(int64_t sort) {
  switch (sort) {
    case 1: return "ReceivedAmount";
    case 2: return "ContractDate";
    case 3: return "Phase";
    default: return nullptr;
  }
}

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The page faults the process has taken so far (those served from memory).
int64_t MinorFaults() {
  struct rusage usage {};
  getrusage(RUSAGE_SELF, &usage);
  return int64_t(usage.ru_minflt);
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
  // Empties the list and has it give back the room its rows had, which it
  // otherwise keeps for the next load's rows.
  void ClearList() {
    if (!Ctrl().List()) return;
    Ctrl().List()->ClearList();
    Ctrl().List()->FreeExtra();
  }
  // Sorts ascending on the field's column; the reloads keep it.
  bool SortBy(const char* field) {
    return Ctrl().List() && Ctrl().List()->Sortby(field, 1) == TRUE;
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

bench_host::Database* DatabaseOf(int count, std::string* error) {
  static std::map<int, std::unique_ptr<bench_host::Database>> built;
  auto& db = built[count];
  if (!db) db = BuildDatabase(count, error);
  return db.get();
}

// The database of the case's size, or the case skipped.
bench_host::Database* RecordsFor(benchmark::State& state, int count) {
  std::string error;
  bench_host::Database* records = DatabaseOf(count, &error);
  if (!records) state.SkipWithError(("building the database failed: " + error).c_str());
  return records;
}

// The translated SQL of the zone's last loading, after checking that it
// listed every record with its default columns.
bool LoadedSql(benchmark::State& state, const HostedListZone& zone, int count,
               std::string* sqliteSql) {
  std::string error;
  if (zone.LastSql().find("KVR_Data.ContractNum") == std::string::npos) {
    state.SkipWithError("the zone does not show its default columns");
    return false;
  }
  if (zone.ListedRows() != count || !hostapp::TranslateJetSql(zone.LastSql(), sqliteSql, &error)) {
    state.SkipWithError("the loading did not list every record");
    return false;
  }
  return true;
}

// One run's times: the load and both bare reads.
struct RunTimes {
  std::vector<double> loadMs, vsTouch, vsRows, usPerRow, loadFaults, touchFaults;

  // Reads both baselines right after a load of `loadMs` that took
  // `faults` page faults; false when one read another number of rows.
  bool Add(double load, int64_t faults, sqlite3* db, const std::string& sqliteSql, int count) {
    size_t bytes = 0;
    const int64_t faultsBefore = MinorFaults();
    Clock::time_point start = Clock::now();
    const int64_t touched = list_bare_reads::Touch(db, sqliteSql, &bytes);
    const double touch = MillisecondsSince(start);
    touchFaults.push_back(double(MinorFaults() - faultsBefore));
    loadFaults.push_back(double(faults));
    benchmark::DoNotOptimize(bytes);
    std::vector<std::string> kept;
    start = Clock::now();
    const int64_t built = list_bare_reads::Rows(db, sqliteSql, &kept);
    const double rows = MillisecondsSince(start);
    if (touched != count || built != count) return false;
    loadMs.push_back(load);
    vsTouch.push_back(touch > 0 ? load / touch : 0);
    vsRows.push_back(rows > 0 ? load / rows : 0);
    usPerRow.push_back(load * 1000 / count);
    return true;
  }
  void Report(benchmark::State& state) const {
    run_spread::Report(state, "load_ms", loadMs);
    run_spread::Report(state, "vs_touch", vsTouch);
    run_spread::Report(state, "vs_rows", vsRows);
    run_spread::Report(state, "load_us_per_row", usPerRow);
    run_spread::Report(state, "load_faults", loadFaults);
    run_spread::Report(state, "touch_faults", touchFaults);
  }
};

void BM_ListLoad(benchmark::State& state) {
  const int count = int(state.range(0));
  const char* sortField = SortField(state.range(1));
  bench_host::Database* records = RecordsFor(state, count);
  if (!records) return;
  HostedListZone zone(&records->Db());
  if (!zone.Place()) {
    state.SkipWithError("placing the zone failed");
    return;
  }
  // The first loading (all records, once the contact is put) also gives the SQL
  // for the bare reads.
  zone.LoadOnTimer();
  std::string sqliteSql;
  if (!LoadedSql(state, zone, count, &sqliteSql)) return;
  if (sortField && !zone.SortBy(sortField)) {
    state.SkipWithError("sorting on the column failed");
    return;
  }
  state.SetLabel(sortField ? std::string("sorted by ") + sortField : "unsorted");

  RunTimes runs;
  for (auto _ : state) {
    zone.AskForReload();
    const int64_t faultsBefore = MinorFaults();
    const Clock::time_point loadStart = Clock::now();
    zone.LoadOnTimer();
    const double load = MillisecondsSince(loadStart);
    const int64_t faults = MinorFaults() - faultsBefore;
    if (zone.ListedRows() != count ||
        !runs.Add(load, faults, records->Db().Handle(), sqliteSql, count)) {
      state.SkipWithError("a run read another number of rows");
      return;
    }
    state.SetIterationTime(load / 1000);
  }

  // Metered from an empty list, so that the rows the load replaces do not
  // hide what it takes.
  int64_t peak = 0;
  int64_t kept = 0;
  int64_t residentBefore = 0;
  int64_t residentAfter = 0;
  int64_t residentPeak = -1;
  {
    zone.ClearList();
    zone.AskForReload();
    // The rows the list let go are given back first, so that only what the
    // load takes shows.
    malloc_trim(0);
    residentBefore = resident_memory::Now();
    const bool peakReset = resident_memory::ResetPeak();
    heap_meter::Meter meter;
    zone.LoadOnTimer();
    peak = meter.Peak();
    kept = meter.Live();
    residentAfter = resident_memory::Now();
    if (peakReset) residentPeak = resident_memory::Peak();
  }
  runs.Report(state);
  constexpr double kMb = 1024 * 1024;
  state.counters["peak_heap_mb"] = double(peak) / kMb;
  state.counters["kept_heap_mb"] = double(kept) / kMb;
  const double residentAdded = double(residentAfter - residentBefore);
  state.counters["resident_added_mb"] = residentAdded / kMb;
  state.counters["resident_vs_kept"] = kept > 0 ? residentAdded / double(kept) : 0;
  if (residentPeak >= 0)
    state.counters["peak_resident_mb"] = double(residentPeak - residentBefore) / kMb;
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_ListFirstLoad(benchmark::State& state) {
  const int count = int(state.range(0));
  bench_host::Database* records = RecordsFor(state, count);
  if (!records) return;
  RunTimes runs;
  for (auto _ : state) {
    HostedListZone zone(&records->Db());
    if (!zone.Place()) {
      state.SkipWithError("placing the zone failed");
      return;
    }
    // What earlier cases freed goes back to the system: the load finds a
    // heap that has to grow again, as in a fresh process.
    malloc_trim(0);
    const int64_t faultsBefore = MinorFaults();
    const Clock::time_point loadStart = Clock::now();
    zone.LoadOnTimer();
    const double load = MillisecondsSince(loadStart);
    const int64_t faults = MinorFaults() - faultsBefore;
    std::string sqliteSql;
    if (!LoadedSql(state, zone, count, &sqliteSql)) return;
    if (!runs.Add(load, faults, records->Db().Handle(), sqliteSql, count)) {
      state.SkipWithError("a run read another number of rows");
      return;
    }
    state.SetIterationTime(load / 1000);
  }
  runs.Report(state);
  state.SetItemsProcessed(state.iterations() * count);
}

void Sizes(benchmark::internal::Benchmark* bench, bool sorts) {
  for (int64_t count : {1000, 10000, 100000, 300000})
    for (int64_t sort = 0; sort <= (sorts ? 3 : 0); ++sort) bench->Args({count, sort});
}

BENCHMARK(BM_ListLoad)
    ->ArgNames({"rows", "sort"})
    ->Apply([](benchmark::internal::Benchmark* b) { Sizes(b, true); })
    ->Iterations(kRuns)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_ListFirstLoad)
    ->ArgNames({"rows", "sort"})
    ->Apply([](benchmark::internal::Benchmark* b) { Sizes(b, false); })
    ->Iterations(kRuns)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
