/*
 * Runs FindContactDatabase against a fake host placed in the running object table and checks the
 * database name and type it leaves behind. The result outlives the probe: GetDatabaseName and
 * GetDatabaseType return it after the host has left the table, until the next probe replaces it.
 */
#include "common/database_probe.h"

#include <gtest/gtest.h>

#include "tests/common/fake_host_application.h"
#include "tests/common/param_name.h"

namespace {

using test_host::FakeHostApplication;
using test_host::NamedContactDatabase;
using test_host::ScopedRunningObject;

class DatabaseProbeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The table is shared by the process, so an entry left by another test could be found as the
    // host.
    RunningObjectTable::Instance().Clear();
    host_ = MakeCom<FakeHostApplication>();
  }
  void TearDown() override { RunningObjectTable::Instance().Clear(); }

  // Probes with the host answering a database of that name.
  void ProbeWithDatabase(const std::string& name) {
    host_->database = ComPtr<IContactDatabase>(MakeCom<NamedContactDatabase>(name).Get());
    // The host is registered only until the end of this function, so the probe has to run before
    // it returns.
    ScopedRunningObject running(kHostApplicationDisplayName, host_.Get());
    FindContactDatabase();
  }

  ComPtr<FakeHostApplication> host_;
};

struct ProbeCase {
  const char* name;
  const char* expectedType;
};

void PrintTo(const ProbeCase& c, std::ostream* os) { *os << c.name; }

class DatabaseProbeNameTest : public DatabaseProbeTest,
                              public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(DatabaseProbeNameTest, KeepsTheNameAndTellsItsKind) {
  ProbeWithDatabase(GetParam().name);
  EXPECT_EQ(GetDatabaseName(), GetParam().name);
  EXPECT_EQ(GetDatabaseType(), GetParam().expectedType);
}

// The kind follows from the ending .mdb, whatever its letter case; contacts.md shows that a near
// match is not enough.
INSTANTIATE_TEST_SUITE_P(Names, DatabaseProbeNameTest,
                         ::testing::Values(ProbeCase{"C:\\DATA\\CONTACT.MDB", "Access70"},
                                           ProbeCase{"c:\\data\\contact.mdb", "Access70"},
                                           ProbeCase{"\\\\server\\share\\x.Mdb", "Access70"},
                                           ProbeCase{"OrvoContacts", "ODBC"},
                                           ProbeCase{"contacts.md", "ODBC"}),
                         [](const auto& info) { return param_name::Spelt(info.param.name); });

TEST_F(DatabaseProbeTest, NoHostGivesErrorInBothAndShowsNothing) {
  // Leaves a real name behind, so Error can be there afterwards only if the second probe
  // overwrites it.
  ProbeWithDatabase("C:\\DATA\\CONTACT.MDB");  // a probe that found one first
  FindContactDatabase();                       // and then no host at all
  EXPECT_EQ(GetDatabaseName(), "Error");
  EXPECT_EQ(GetDatabaseType(), "Error");
  EXPECT_EQ(DatabaseName, "Error");
}

TEST_F(DatabaseProbeTest, AHostWithoutADatabaseGivesError) {
  ScopedRunningObject running(kHostApplicationDisplayName, host_.Get());
  FindContactDatabase();
  EXPECT_EQ(GetDatabaseName(), "Error");
  EXPECT_EQ(GetDatabaseType(), "Error");
}

TEST_F(DatabaseProbeTest, AHostThatDoesNotKnowTheMethodGivesError) {
  host_->unknownNames = {"GetCurrentContactDatabase"};
  ProbeWithDatabase("C:\\DATA\\CONTACT.MDB");
  EXPECT_EQ(GetDatabaseType(), "Error");
}

TEST_F(DatabaseProbeTest, ReleasesWhatItTook) {
  // Made before the counts are taken, as the host goes on holding it.
  host_->database = ComPtr<IContactDatabase>(MakeCom<NamedContactDatabase>("OrvoContacts").Get());
  const long objects = ModuleObjectCount().load();
  const long strings = SysLiveStringCount();
  {
    // The block ends the registration before the counts are compared, so the table's own reference
    // does not disturb them.
    ScopedRunningObject running(kHostApplicationDisplayName, host_.Get());
    FindContactDatabase();
  }
  EXPECT_EQ(ModuleObjectCount().load(), objects);
  EXPECT_EQ(SysLiveStringCount(), strings);
  // One reference is left, the fixture's host_.
  EXPECT_EQ(host_->RefCount(), 1);
}

}  // namespace
