// The contract funnel building its phase summary, placed as the stand-in
// host places it, from the list zone's states (KvrStates, which builds at
// once inside ExecuteCmd) to its return, against a bare SQLite statement
// stepping the same translated SQL and reading GUID, key and amount. One
// contact with 1,000 and 10,000 contracts; all contacts with 100,000
// contracts over 1,000 contacts. One database per size, built once.
//
// Counters per size: build_ms and bare_ms (mean per run), ratio (build over
// bare), us_per_row (flat when the build grows linearly) and peak_kb: the
// most the process heap held during one build above what it held before.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "bench/bench_host.h"
#include "bench/heap_meter.h"
#include "common/edition.h"
#include "funnel/funnel_ctrl.h"
#include "hostapp/db/jet_sql.h"
#include "platform/chart/chart_control.h"

MODULE_EXPORT HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** ppv);

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kContact = "{guid {C0000000-0000-4000-8000-000000000001}}";

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// `count` contracts over `contacts` contacts (the first is kContact).
std::unique_ptr<bench_host::Database> BuildDatabase(int count, int contacts, std::string* error) {
  return bench_host::Database::Build(
      "funnel_build_bench_" + std::to_string(count) + "_" + std::to_string(contacts),
      [count, contacts](hostapp::ContactDb& db, std::string* why) {
        const std::string n = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < ";
        const std::string people =
            n + std::to_string(contacts) +
            ") INSERT INTO Contacts (ConGUID, Company, FirstName, LastName, EntityType, "
            "OutlineLevel, OwnerGUID, Private) SELECT "
            "printf('{guid {C0000000-0000-4000-8000-%012d}}', i), '华北电子', '明', '王' || i, 0, "
            "0, '" + db.DefaultUserGuid() + "', 0 FROM n";
        const std::string rows =
            n + std::to_string(count) +
            ") INSERT INTO KVR_Data (GUID, ContactGUID, UserGUID, Phase, Revenue, "
            "ReceivedAmount, ReceivableAmount, PurchaseCost, OtherCost, ContractDate, Contact) "
            "SELECT printf('{guid {D0000000-0000-4000-8000-%012d}}', i), "
            "printf('{guid {C0000000-0000-4000-8000-%012d}}', 1 + i % " +
            std::to_string(contacts) + "), '" + db.DefaultUserGuid() +
            "', CASE i % 5 WHEN 0 THEN '洽谈' WHEN 1 THEN '签约' WHEN 2 THEN '执行' "
            "WHEN 3 THEN '验收' ELSE '回款' END, 1000 + i * 0.5, i % 1000, 0, 250.25, 0, "
            "46000 + i % 365, '王 明' FROM n";
        return bench_host::ExecuteAll(db, {people, rows}, why);
      },
      error);
}

// The host around one funnel, placed in a window of its own.
class HostedFunnel : public bench_host::Host {
 public:
  explicit HostedFunnel(hostapp::ContactDb* db)
      : Host(db, FunnelCtrl::kPreferredWidth, FunnelCtrl::kPreferredHeight) {}

  bool Place() {
    if (!Create(&DllGetClassObject, edition::kFunnelCtrlClsid)) return false;
    Ctrl().SetWorkSpace(hostapp::CreateWorkSpace(Context()).Get());
    Ctrl().SetContactSet(hostapp::CreateContactSet(Context()).Get());
    if (!Activate(FunnelCtrl::kPreferredWidth, FunnelCtrl::kPreferredHeight)) return false;
    Ctrl().SetContact(hostapp::LoadContact(Context(), kContact).Get());
    return Ctrl().Chart() != nullptr;
  }

  // The list zone's states: the build runs inside the call.
  void Build(bool allContacts) {
    Ctrl().ExecuteCmd(allContacts ? "[KvrStates(0|1|1|0|0)]" : "[KvrStates(0|0|1|0|0)]");
  }
  double ChartedSum() const {
    double sum = 0;
    if (const ChartControl* chart = FindChartIn(Ctrl().GetSafeHwnd()))
      for (const ChartPoint& p : chart->State().series[0].points) sum += p.value;
    return sum;
  }

 private:
  FunnelCtrl& Ctrl() const {
    return *static_cast<FunnelCtrl*>(static_cast<COleControl*>(Control()));
  }
};

// The translated SQL stepped with a prepared statement reading the record's
// GUID (column 1), the amount (column 2) and the key (the last column).
int64_t BareRead(sqlite3* db, const std::string& sqliteSql, double* sum) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sqliteSql.c_str(), int(sqliteSql.size()), &stmt, nullptr) != SQLITE_OK)
    return -1;
  const int key = sqlite3_column_count(stmt) - 1;
  int64_t rows = 0;
  size_t bytes = 0;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    sqlite3_column_text(stmt, 1);
    bytes += size_t(sqlite3_column_bytes(stmt, 1));
    *sum += sqlite3_column_double(stmt, 2);
    sqlite3_column_text(stmt, key);
    bytes += size_t(sqlite3_column_bytes(stmt, key));
    ++rows;
  }
  benchmark::DoNotOptimize(bytes);
  sqlite3_finalize(stmt);
  return rows;
}

bench_host::Database* DatabaseOf(int count, int contacts, std::string* error) {
  static std::map<std::pair<int, int>, std::unique_ptr<bench_host::Database>> built;
  auto& db = built[{count, contacts}];
  if (!db) db = BuildDatabase(count, contacts, error);
  return db.get();
}

void BM_FunnelBuild(benchmark::State& state) {
  const int count = int(state.range(0));
  const bool allContacts = state.range(1) != 0;
  const int contacts = allContacts ? 1000 : 1;
  std::string error;
  bench_host::Database* records = DatabaseOf(count, contacts, &error);
  if (!records) {
    state.SkipWithError(("building the database failed: " + error).c_str());
    return;
  }
  HostedFunnel funnel(&records->Db());
  if (!funnel.Place()) {
    state.SkipWithError("placing the funnel failed");
    return;
  }
  funnel.Build(allContacts);
  std::string sqliteSql;
  if (!hostapp::TranslateJetSql(funnel.LastSql(), &sqliteSql, &error)) {
    state.SkipWithError(("the funnel's SQL does not translate: " + error).c_str());
    return;
  }
  double buildMs = 0;
  double bareMs = 0;
  for (auto _ : state) {
    const Clock::time_point buildStart = Clock::now();
    funnel.Build(allContacts);
    const double build = MillisecondsSince(buildStart);
    const Clock::time_point bareStart = Clock::now();
    double bareSum = 0;
    const int64_t bareRows = BareRead(records->Db().Handle(), sqliteSql, &bareSum);
    const double bare = MillisecondsSince(bareStart);
    if (bareRows != count || std::abs(funnel.ChartedSum() - bareSum) > 0.01 * count) {
      state.SkipWithError("the chart does not sum every record");
      return;
    }
    state.SetIterationTime(build / 1000);
    buildMs += build;
    bareMs += bare;
  }
  int64_t peak = 0;
  {
    heap_meter::Meter meter;
    funnel.Build(allContacts);
    peak = meter.Peak();
  }
  const double runs = double(state.iterations());
  state.counters["build_ms"] = buildMs / runs;
  state.counters["bare_ms"] = bareMs / runs;
  state.counters["ratio"] = bareMs > 0 ? buildMs / bareMs : 0;
  state.counters["us_per_row"] = buildMs * 1000 / runs / count;
  state.counters["peak_kb"] = double(peak) / 1024;
  state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_FunnelBuild)
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({100000, 1})
    ->UseManualTime()
    ->Repetitions(3)
    ->ReportAggregatesOnly(false)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
