// Writing a report table: N `Activity` rows through the DAO record set
// (AddNew, seven SetField by name, Update, each Update landing on disk),
// against SQLite inserting the same rows (one prepared statement, one
// transaction) and against writing the finished file's bytes sequentially,
// all in the same run and the same temporary folder.
//
// Counters per size: dao_ms, sqlite_ms, sequential_ms (per run),
// vs_sqlite and vs_sequential (DAO over each), us_per_row (DAO).
// Run with --benchmark_repetitions to see the median and the spread.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/dao/dao.h"

namespace {

using Clock = std::chrono::steady_clock;

// steady_clock does not jump when the system time is set, so a difference taken here cannot come
// out negative.
double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Both writers pick the item with i % 5, so a change in the number of texts means changing that
// divisor in both loops.
const char* const kItems[] = {"陌生电话拜访", "发送资料", "客户拜访: 潜在客户", "客户拜访: 客户", "购买产品的客户"};

// The process id in the name keeps two benchmark processes running at once out of each other's
// files. The constructor first empties the folder, since an earlier process with the same id may
// have left one behind, and the destructor deletes it with everything written in it.
struct Folder {
  Folder() : path(std::filesystem::temp_directory_path() / ("report_bench_" + std::to_string(getpid()))) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

// Creating the engine, workspace, database and table happens inside the timed call, so at 1000
// rows this fixed cost weighs more in us_per_row than at 100000.
void WriteWithDao(const std::string& file, int rows) {
  CdbDBEngine engine;
  CdbWorkspace ws = engine.CreateWorkspace("UserWorkspace", "Admin", "");
  CdbDatabase db = ws.CreateDatabase(file.c_str(), dbLangGeneral, dbVersion30);
  CdbTableDef def = db.CreateTableDef("Activity");
  CdbField fields[] = {def.CreateField("ActionItem", dbText, 50), def.CreateField("WeekNo", dbInteger, -1),
                       def.CreateField("ActionNo", dbInteger, -1), def.CreateField("Revenue", dbSingle, -1),
                       def.CreateField("Month", dbSingle, -1),     def.CreateField("Year", dbSingle, -1),
                       def.CreateField("SalesRep", dbText, 50)};
  for (CdbField& f : fields) def.Fields.Append(f);
  db.TableDefs.Append(def);
  def.Fields["SalesRep"].SetAllowZeroLength(TRUE);
  CdbRecordset rs = db.OpenRecordset("SELECT * FROM Activity");
  // These three values are the same in every row and are built once, which keeps their
  // construction out of the per-row cost.
  const Variant rep("张伟"), month(SHORT{2}), year(SHORT{2026});
  for (int i = 0; i < rows; ++i) {
    // The row follows from i alone, so both writers produce the same table. Row 7 gets the third
    // item, week 3, count 0 and revenue 200000.
    const Variant item(kItems[i % 5]), week(static_cast<SHORT>(i % 5 + 1)), count(static_cast<SHORT>(i % 7));
    CY cy;
    // CY counts ten-thousandths, so 2000000000 is 200000.0000. The revenues cycle through 0,
    // 200000 and 400000, the same amounts that the SQLite loop binds as doubles.
    cy.int64 = static_cast<int64_t>(i % 3) * 2000000000;
    const Variant revenue(cy);
    rs.AddNew();
    rs.SetField("ActionItem", &item);
    rs.SetField("WeekNo", &week);
    rs.SetField("ActionNo", &count);
    rs.SetField("Revenue", &revenue);
    rs.SetField("Month", &month);
    rs.SetField("Year", &year);
    rs.SetField("SalesRep", &rep);
    rs.Update();
  }
  // Closed from the inside out, record set before database before workspace, and all before
  // returning, because the caller reads the finished file back right afterwards.
  rs.Close();
  db.Close();
  ws.Close();
}

void WriteWithSqlite(const std::string& file, int rows) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db,
               "CREATE TABLE Activity (ActionItem TEXT, WeekNo INTEGER, ActionNo INTEGER, Revenue REAL, "
               "Month REAL, Year REAL, SalesRep TEXT)",
               nullptr, nullptr, nullptr);
  // Without this explicit transaction SQLite would commit after each INSERT, and the comparison
  // would measure commits instead of inserts. The CREATE TABLE before it commits on its own.
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO Activity VALUES (?, ?, ?, ?, ?, ?, ?)", -1, &st, nullptr);
  for (int i = 0; i < rows; ++i) {
    // SQLITE_STATIC tells SQLite not to copy the text. That holds here because the item texts and
    // the name literal live as long as the program.
    sqlite3_bind_text(st, 1, kItems[i % 5], -1, SQLITE_STATIC);
    sqlite3_bind_int(st, 2, i % 5 + 1);
    sqlite3_bind_int(st, 3, i % 7);
    sqlite3_bind_double(st, 4, (i % 3) * 200000.0);
    sqlite3_bind_double(st, 5, 2);
    sqlite3_bind_double(st, 6, 2026);
    sqlite3_bind_text(st, 7, "张伟", -1, SQLITE_STATIC);
    sqlite3_step(st);
    // A stepped statement must be reset before new values can be bound. Reset keeps the old
    // bindings, which does no harm since all seven are bound again for the next row.
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// The lower bound for the comparison: the same bytes in plain writes, with no fsync, so the time
// is that of handing the data to the system.
void WriteSequentially(const std::string& file, const std::string& bytes) {
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Goes in steps of 2048 bytes with a shorter last one: 5000 bytes become 2048, 2048 and 904.
  // Empty input still creates an empty file.
  for (size_t at = 0; at < bytes.size(); at += 2048)
    if (::write(fd, bytes.data() + at, std::min<size_t>(2048, bytes.size() - at)) < 0) break;
  ::close(fd);
}

void BM_ReportWrite(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  Folder folder;
  const std::string mdb = (folder.path / "Activity.mdb").string();
  const std::string lite = (folder.path / "activity.db").string();
  const std::string copy = (folder.path / "copy.mdb").string();
  double dao = 0, sqlite = 0, sequential = 0;
  for (auto _ : state) {
    // Each run starts without the files of the run before; an Activity table left in the SQLite
    // file would make CREATE TABLE fail. The removal comes before the clock is read, so the
    // counters leave it out.
    std::filesystem::remove(mdb);
    std::filesystem::remove(lite);
    std::filesystem::remove(copy);
    Clock::time_point t = Clock::now();
    WriteWithDao(mdb, rows);
    dao += MillisecondsSince(t);
    t = Clock::now();
    WriteWithSqlite(lite, rows);
    sqlite += MillisecondsSince(t);
    // Reading the DAO file back falls between two timed stretches and counts for neither. The
    // benchmark's own time column covers the whole loop body, this included, so the counters are
    // the figures to compare.
    std::ifstream in(mdb, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    t = Clock::now();
    WriteSequentially(copy, bytes);
    sequential += MillisecondsSince(t);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["dao_ms"] = dao / runs;
  state.counters["sqlite_ms"] = sqlite / runs;
  state.counters["sequential_ms"] = sequential / runs;
  // The sums cover the same runs, so the number of runs cancels out and no division by it is
  // needed.
  state.counters["vs_sqlite"] = dao / sqlite;
  state.counters["vs_sequential"] = dao / sequential;
  // Total milliseconds to microseconds, then per run, then per row: 600 ms over 3 runs of 1000
  // rows gives 200.
  state.counters["us_per_row"] = dao * 1000.0 / runs / rows;
}

// A fixed count of three keeps the library from choosing the number of iterations itself, as each
// one writes three whole files.
BENCHMARK(BM_ReportWrite)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
