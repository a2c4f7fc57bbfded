// What every report test sets up first: a folder of the test's own holding
// a fresh contact database of the stand-in host, the host's classes
// registered over it with a trace of what it runs, and a scripted responder
// for the boxes and dialogs.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "hostapp/db/contact_db.h"
#include "hostapp/host_context.h"
#include "platform/com/registry.h"
#include "platform/win/scripted_responder.h"

class ReportHostTest : public ::testing::Test {
 protected:
  // Opens the database `file` (with the demo rows or empty) in a folder named
  // after `prefix` and the running test. Set `ctx_`'s user and company first.
  void OpenHost(const std::string& prefix, const std::string& file, bool demoData) {
    Registry::Instance().Clear();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ = std::filesystem::temp_directory_path() /
           (prefix + "_" + name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::string error;
    db_ = hostapp::ContactDb::Create((dir_ / file).string(), demoData, &error);
    ASSERT_TRUE(db_) << error;
    ctx_.db = db_.get();
    ctx_.trace = [this](const std::string& line) { trace_.push_back(line); };
    hostapp::RegisterHostClassObjects(&ctx_);
    responder_ = std::make_unique<ScopedModalResponder>(&script_);
  }

  // Undoes OpenHost; a folder a test made read-only is given back its rights
  // so that it can be removed.
  void CloseHost() {
    responder_.reset();
    hostapp::RevokeHostClassObjects();
    ctx_.db = nullptr;
    db_.reset();
    Registry::Instance().Clear();
    std::error_code ec;
    std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(dir_, ec);
  }

  // The SQL texts the host ran, in order.
  std::vector<std::string> SqlTrace() const {
    std::vector<std::string> sql;
    for (const std::string& line : trace_)
      if (line.rfind("sql: ", 0) == 0) sql.push_back(line.substr(5));
    return sql;
  }

  std::filesystem::path dir_;
  std::unique_ptr<hostapp::ContactDb> db_;
  hostapp::HostContext ctx_;
  std::vector<std::string> trace_;
  ScriptedResponder script_;
  std::unique_ptr<ScopedModalResponder> responder_;
};
