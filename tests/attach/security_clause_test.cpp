// The selection dialog's SQL condition of the view right, as exact texts,
// each also run on the host's SQLite engine.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "attach/select_record_dialog.h"
#include "hostapp/db/contact_db.h"
#include "hostapp/host_context.h"
#include "tests/common/edition_under_test.h"

namespace {

// Compares the condition BuildSecurityClause returns with exact texts and, in several tests, runs
// it as a query. ClauseFor covers users of the demo database by way of the host's own workspace
// object. Small fakes passed straight to the builder supply the states that database does not
// offer, such as no current user or a failing group request. For those the builder must return "
// (1 = 2) ", which is false for each row, so that doubt about the user lists nothing.
constexpr const char* kAdmin = "{guid {A0000000-0000-4000-8000-000000000001}}";
constexpr const char* kZhangWei = "{guid {A0000000-0000-4000-8000-000000000002}}";

// A workspace whose user and user database the test decides.
struct FakeUser : DispatchObject<FakeUser, IUser> {
  static const DispatchTable<FakeUser>& Dispatch() {
    static const DispatchTable<FakeUser> table{};
    return table;
  }
  // Empty unless a test sets it, which by itself gives the user with an empty GUID.
  std::string guid;
  HRESULT GetGUID(BSTR* out) override {
    *out = SysAllocStdString(guid);
    return S_OK;
  }
  HRESULT GetName(BSTR*) override { return E_NOTIMPL; }
  HRESULT GetDisplayName(BSTR*) override { return E_NOTIMPL; }
  HRESULT GetLevel(SHORT*) override { return E_NOTIMPL; }
  HRESULT GetGroups(BSTR*) override { return E_NOTIMPL; }
};

// Stands for a user database that is present but cannot answer the request for groups. The output
// is set to null, so the caller has no string to free.
struct FailingUsers : DispatchObject<FailingUsers, IUserDatabase> {
  static const DispatchTable<FailingUsers>& Dispatch() {
    static const DispatchTable<FailingUsers> table{};
    return table;
  }
  HRESULT GetDisplayText(BSTR, BSTR*) override { return E_NOTIMPL; }
  HRESULT FindUser(BSTR, IUser**) override { return E_NOTIMPL; }
  HRESULT GetGroupListSQL(BSTR* sql) override {
    *sql = nullptr;
    return E_FAIL;
  }
};

struct FakeWorkSpace : DispatchObject<FakeWorkSpace, IWorkSpace> {
  static const DispatchTable<FakeWorkSpace>& Dispatch() {
    static const DispatchTable<FakeWorkSpace> table{};
    return table;
  }
  ComPtr<IUser> user;
  ComPtr<IUserDatabase> users;
  // Detaching a copy hands the caller a reference of its own while the member keeps its reference.
  // With no user set, the output is null and the call fails.
  HRESULT GetCurrentUser(IUser** out) override {
    *out = ComPtr<IUser>(user).Detach();
    return user ? S_OK : E_FAIL;
  }
  HRESULT GetContactDatabase(IContactDatabase**) override { return E_NOTIMPL; }
  HRESULT GetUserDatabase(IUserDatabase** out) override {
    *out = ComPtr<IUserDatabase>(users).Detach();
    return users ? S_OK : E_FAIL;
  }
};

class SecurityClauseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name and the process id keep tests and parallel runs in separate directories.
    dir_ = std::filesystem::temp_directory_path() /
           ("attach_clause_" + std::string(::testing::UnitTest::GetInstance()
                                               ->current_test_info()
                                               ->name()) +
            "_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    std::string error;
    db_ = hostapp::ContactDb::Create((dir_ / "contacts.db").string(), true, &error);
    ASSERT_TRUE(db_) << error;
    ctx_.db = db_.get();
  }
  void TearDown() override {
    // The context's plain pointer is cleared before its database goes away.
    ctx_.db = nullptr;
    db_.reset();
    std::filesystem::remove_all(dir_);
  }

  // The workspace is a temporary that lives until the end of the full expression, so the pointer
  // from Get() is valid throughout the call.
  std::string ClauseFor(const std::string& userGuid) {
    ctx_.currentUserGuid = userGuid;
    return CSelectRecordDlg::BuildSecurityClause(hostapp::CreateWorkSpace(&ctx_).Get(), "KVR_Data");
  }
  // The clause as the engine reads it; false when it is refused.
  bool Runs(const std::string& clause) {
    std::vector<std::string> columns;
    std::vector<std::vector<Variant>> rows;
    std::string error;
    // The parentheses keep the clause together as one condition. A refused statement is reported
    // here with the engine's message, and rowCount_ means something only after a true result.
    const bool ran = db_->Query("SELECT GUID FROM KVR_Data WHERE (" + clause + ")", &columns,
                                &rows, &error);
    EXPECT_TRUE(ran) << error;
    rowCount_ = rows.size();
    return ran;
  }

  std::filesystem::path dir_;
  std::unique_ptr<hostapp::ContactDb> db_;
  hostapp::HostContext ctx_;
  size_t rowCount_ = 0;
};

TEST_F(SecurityClauseTest, AUserWithGroupsNamesThemAfterIn) {
  const std::string clause = ClauseFor(kZhangWei);
  // A row is listed unless all three inner conditions hold. A type 1 row of the user's group makes
  // the last one false, so the outer NOT lets it in. A type 0 row of another user passes all three
  // and is dropped. Type 2 fails the first and is listed for everybody.
  EXPECT_EQ(clause,
            "NOT ((KVR_Data.ViewSecType <> 2) AND NOT (KVR_Data.ViewSecType = 0 AND "
            "KVR_Data.ViewUserGUID ={guid {A0000000-0000-4000-8000-000000000002}}) AND NOT "
            "(KVR_Data.ViewSecType = 1 AND KVR_Data.ViewGroupGUID IN ({guid "
            "{A1000000-0000-4000-8000-000000000001}})))");
  EXPECT_TRUE(Runs(clause));
}

TEST_F(SecurityClauseTest, AUserWithoutGroupsStillSeesWhatEverybodyMay) {
  const std::string clause = ClauseFor(kAdmin);
  // Without groups there is no list to put after IN, so 1 = 2 takes its place. The type 1 branch
  // is then false for each row, while types 2 and 0 work as before.
  EXPECT_EQ(clause,
            "NOT ((KVR_Data.ViewSecType <> 2) AND NOT (KVR_Data.ViewSecType = 0 AND "
            "KVR_Data.ViewUserGUID ={guid {A0000000-0000-4000-8000-000000000001}}) AND NOT "
            "(KVR_Data.ViewSecType = 1 AND 1 = 2))");
  ASSERT_TRUE(Runs(clause));
  // The test adds no rows, so those counted come from the database as SetUp created it.
  EXPECT_GT(rowCount_, 0u);
}

TEST_F(SecurityClauseTest, NoUserAnEmptyGuidOrAFailingRequestListsNothing) {
  ComPtr<FakeWorkSpace> noUser = MakeCom<FakeWorkSpace>();
  EXPECT_EQ(CSelectRecordDlg::BuildSecurityClause(noUser.Get(), "KVR_Data"), " (1 = 2) ");

  ComPtr<FakeWorkSpace> emptyGuid = MakeCom<FakeWorkSpace>();
  ComPtr<FakeUser> blank = MakeCom<FakeUser>();
  emptyGuid->user = ComPtr<IUser>(blank.Get());
  EXPECT_EQ(CSelectRecordDlg::BuildSecurityClause(emptyGuid.Get(), "KVR_Data"), " (1 = 2) ");

  ComPtr<FakeWorkSpace> failing = MakeCom<FakeWorkSpace>();
  ComPtr<FakeUser> user = MakeCom<FakeUser>();
  // The user is valid here, so the group request is what fails. This must not be taken for a user
  // without groups: that clause would still list records open to everybody, while a failure lists
  // none.
  user->guid = kAdmin;
  failing->user = ComPtr<IUser>(user.Get());
  ComPtr<FailingUsers> users = MakeCom<FailingUsers>();
  failing->users = ComPtr<IUserDatabase>(users.Get());
  const std::string clause = CSelectRecordDlg::BuildSecurityClause(failing.Get(), "KVR_Data");
  EXPECT_EQ(clause, " (1 = 2) ");
  ASSERT_TRUE(Runs(clause));
  EXPECT_EQ(rowCount_, 0u);

  EXPECT_EQ(CSelectRecordDlg::BuildSecurityClause(nullptr, "KVR_Data"), " (1 = 2) ");
}

TEST_F(SecurityClauseTest, AUserGuidThatIsNoLiteralNeverEntersTheText) {
  ComPtr<FakeWorkSpace> workspace = MakeCom<FakeWorkSpace>();
  ComPtr<FakeUser> user = MakeCom<FakeUser>();
  // Pasted into the clause, this text would close the bracket around the user test and add a
  // condition of its own. The builder must refuse it as a whole, as it does an empty GUID.
  user->guid = "x) OR (1 = 1";
  workspace->user = ComPtr<IUser>(user.Get());
  EXPECT_EQ(CSelectRecordDlg::BuildSecurityClause(workspace.Get(), "KVR_Data"), " (1 = 2) ");
}

}  // namespace
