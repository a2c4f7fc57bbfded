// The record selection dialog listing every record of one contact, all of
// which the user may view (view types 2, 0 and 1 in turn), against a bare
// SQLite read of the same rows with the same SQL, translated as the host
// translates it, taking the twelve columns the dialog reads. One database
// per size, built once in a temporary folder.
//
// Counters per size: list_ms and bare_ms (mean per run), ratio (list over
// bare) and list_us_per_row (flat when the listing grows linearly). Run
// with --benchmark_repetitions to see the median and the spread.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "attach/select_record_dialog.h"
#include "bench/bench_host.h"
#include "hostapp/db/contact_db.h"
#include "hostapp/db/jet_sql.h"
#include "hostapp/host_context.h"
#include "platform/com/creation.h"
#include "platform/com/registry.h"
#include "platform/win/message_loop.h"
#include "resources/attach/attach_resources.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kContact = "{guid {C0000000-0000-4000-8000-000000000099}}";
constexpr const char* kGroup = "{guid {A1000000-0000-4000-8000-000000000099}}";
constexpr const char* kReadColumns[] = {"GUID",   "ViewSecType", "ViewUserGUID",      "ViewGroupGUID",
                                        "Description", "OppType", "Status",          "Rating",
                                        "Phase",  "SalesRep",    "ForecastCloseDate", "Revenue"};

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A contact database of `count` contracts of one contact, viewable by the
// database's one user by each of the three view types, in a folder of its
// own that goes with it.
std::unique_ptr<bench_host::Database> BuildRecordDatabase(int count, std::string* error) {
  return bench_host::Database::Build(
      "attach_list_bench_" + std::to_string(count),
      [count](hostapp::ContactDb& db, std::string* why) {
        const std::string user = db.DefaultUserGuid();
        const std::string setup[] = {
            std::string("INSERT INTO Contacts (ConGUID, Company, FirstName, LastName, EntityType, "
                        "OutlineLevel, OwnerGUID, Private) VALUES (") +
                kContact + ", '华北电子有限公司', '明', '王', 0, 0, " + user + ", False)",
            std::string("INSERT INTO UserGroups (GroupGUID, GroupName) VALUES (") + kGroup + ", '销售部')",
            "INSERT INTO UserGroupMembers (UserGUID, GroupGUID) VALUES (" + user + ", " + kGroup + ")",
        };
        for (const std::string& statement : setup)
          if (!db.Execute(statement, why)) return false;
        const std::string rows =
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(count) +
            ") INSERT INTO KVR_Data (GUID, ContactGUID, UserGUID, ViewSecType, EditSecType, "
            "ViewUserGUID, ViewGroupGUID, EditUserGUID, EditGroupGUID, Description, Phase, Status, "
            "Rating, Revenue, SalesRep) "
            "SELECT printf('{guid {D0000000-0000-4000-8000-%012d}}', i), '" +
            std::string(kContact) + "', '" + user +
            "', i % 3, 2, CASE i % 3 WHEN 0 THEN '" + user + "' ELSE ' ' END, CASE i % 3 WHEN 1 THEN '" +
            kGroup + "' ELSE ' ' END, ' ', ' ', '合同' || i, "
            "CASE i % 3 WHEN 0 THEN '洽谈' WHEN 1 THEN '签约' ELSE '执行' END, '执行中', '中', "
            "1000 + i * 0.5, '王 明' FROM n";
        return bench_host::ExecuteAll(db, {rows}, why);
      },
      error);
}

// The dialog over the host's objects, built as a window without running
// modally, so that each run is one FillRecordList.
class HostedDialog {
 public:
  explicit HostedDialog(bench_host::Database* records) {
    ClearMessageQueue();
    Registry::Instance().Clear();
    ctx_.db = &records->Db();
    ctx_.currentUserGuid = records->Db().DefaultUserGuid();
    ctx_.trace = [this](const std::string& line) {
      if (line.rfind("sql: ", 0) == 0) lastSql_ = line.substr(5);
    };
    hostapp::RegisterHostClassObjects(&ctx_);
    CoCreateInstance(CLSID_HostRecordset, nullptr, CLSCTX_INPROC_SERVER, IHostRecordset::iid,
                     records_.PutVoid());
    database_ = hostapp::CreateContactDatabase(&ctx_);
    if (records_) {
      const Bstr name(records->Db().Path());
      records_->SetODBC(VARIANT_FALSE);
      records_->SetDatabase(name.Get());
      records_->SetReadOnly(VARIANT_TRUE);
    }
    dialog_.m_records = records_.Get();
    dialog_.m_database = database_.Get();
    dialog_.m_contactGuid = kContact;
    dialog_.m_user = {ctx_.currentUserGuid, kGroup};
  }
  ~HostedDialog() {
    if (dialog_.GetSafeHwnd()) dialog_.DestroyWindow();
    records_.Reset();
    database_.Reset();
    hostapp::RevokeHostClassObjects();
  }

  bool Open() {
    return records_ && dialog_.CreateIndirect(AttachDialogs().at(129), nullptr) && dialog_.List();
  }
  void Fill() { dialog_.FillRecordList(); }
  int ListedRows() const { return dialog_.List()->GetRowCount(); }
  const std::string& LastSql() const { return lastSql_; }

 private:
  hostapp::HostContext ctx_;
  ComPtr<IHostRecordset> records_;
  ComPtr<IContactDatabase> database_;
  CSelectRecordDlg dialog_;
  std::string lastSql_;
};

// The same SQL read row by row with a prepared statement, the twelve
// columns taken once each. Answers the rows read, or -1.
int64_t BareRead(sqlite3* db, const std::string& sqliteSql, size_t* bytes) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sqliteSql.c_str(), int(sqliteSql.size()), &stmt, nullptr) != SQLITE_OK)
    return -1;
  std::vector<int> read;
  for (int c = 0; c < sqlite3_column_count(stmt); ++c)
    for (const char* name : kReadColumns)
      if (std::string(sqlite3_column_name(stmt, c)) == name) read.push_back(c);
  int64_t rows = 0;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    for (int c : read) {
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
  if (!db) db = BuildRecordDatabase(count, error);
  return db.get();
}

void BM_AttachList(benchmark::State& state) {
  const int count = int(state.range(0));
  std::string error;
  bench_host::Database* records = DatabaseOf(count, &error);
  if (!records) {
    state.SkipWithError(("building the database failed: " + error).c_str());
    return;
  }
  HostedDialog dialog(records);
  // Opening lists the records once and gives the SQL for the bare read.
  if (!dialog.Open()) {
    state.SkipWithError("the dialog could not be opened");
    return;
  }
  std::string sqliteSql;
  if (dialog.ListedRows() != count || !hostapp::TranslateJetSql(dialog.LastSql(), &sqliteSql, &error)) {
    state.SkipWithError("the first listing did not list every record");
    return;
  }
  double listMs = 0;
  double bareMs = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    const Clock::time_point listStart = Clock::now();
    dialog.Fill();
    const double list = MillisecondsSince(listStart);
    const Clock::time_point bareStart = Clock::now();
    const int64_t bareRows = BareRead(records->Db().Handle(), sqliteSql, &bytes);
    const double bare = MillisecondsSince(bareStart);
    if (dialog.ListedRows() != count || bareRows != count) {
      state.SkipWithError("a run read another number of rows");
      return;
    }
    state.SetIterationTime(list / 1000);
    listMs += list;
    bareMs += bare;
  }
  benchmark::DoNotOptimize(bytes);
  const double runs = double(state.iterations());
  state.counters["list_ms"] = listMs / runs;
  state.counters["bare_ms"] = bareMs / runs;
  state.counters["ratio"] = bareMs > 0 ? listMs / bareMs : 0;
  state.counters["list_us_per_row"] = listMs * 1000 / runs / count;
  state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_AttachList)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
