// The host's free-text commands get the rest of their line as written: SQL
// string literals and Jet dates reach the database and the filter unchanged.
#include <gtest/gtest.h>

#include <sstream>

#include "hostapp/app/data_folder.h"
#include "hostapp/app/host_commands.h"
#include "hostapp/app/host_session.h"

namespace hostapp {
namespace {

// Each test gets its own started session over a temporary folder and drives the host's commands
// through the session's interpreter. Members are destroyed in reverse order, so out_ goes last,
// after the session that writes to it.
class FreeTextLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    folder_ = DataFolder::Make("", &error);
    ASSERT_TRUE(folder_) << error;
    session_ = std::make_unique<HostSession>(out_, folder_->Path(), "");
    AddHostCommands(*session_);
    ASSERT_TRUE(session_->Start(&error)) << error;
  }
  void TearDown() override { session_->Shutdown(); }
  // The transcript of the lines, without their "> " echoes.
  std::string Run(const std::string& lines) {
    // Only the text is cleared between calls; the session goes on, so a filter set by one Run is
    // still there for the next.
    out_.str("");
    TextLineSource source(lines);
    session_->Script().Run(source);
    std::istringstream in(out_.str());
    std::string line, printed;
    // A blank printed line is kept as a bare newline, which is how an echo without text shows up
    // in the result.
    while (std::getline(in, line))
      if (line.rfind("> ", 0) != 0) printed += line + "\n";
    return printed;
  }

  std::ostringstream out_;
  std::unique_ptr<DataFolder> folder_;
  std::unique_ptr<HostSession> session_;
};

TEST_F(FreeTextLinesTest, SqlAndQueryKeepStringLiteralsAndDates) {
  // The INSERT prints nothing. The date comparison is true for each row, so the row comes back
  // only if the # signs arrive as part of the SQL instead of starting a comment.
  EXPECT_EQ(Run("database empty\n"
                "sql INSERT INTO Contacts (ConGUID, Company, EntityType) VALUES "
                "({guid {C1000000-0000-4000-8000-000000000001}}, \"华东\", 1)\n"
                "query SELECT Company FROM Contacts WHERE Company = \"华东\" AND "
                "#2024/3/5# < #2024/3/6#\n"),
            "row: 华东\n");
  EXPECT_FALSE(session_->Script().Failed());
}

TEST_F(FreeTextLinesTest, FilterAndEchoTakeTheTextAsWritten) {
  Run("filter Contacts.Company = \"华东\" AND Contacts.Birthday < #2024/3/5#\n");
  EXPECT_EQ(session_->Context().filterText,
            "Contacts.Company = \"华东\" AND Contacts.Birthday < #2024/3/5#");
  // The script line here is a text quoted as a whole, so the outer quotes go and each \" inside
  // becomes a plain quote.
  Run("filter \"Contacts.LastName = \\\"陈\\\"\"\n");
  EXPECT_EQ(session_->Context().filterText, "Contacts.LastName = \"陈\"");
  // Without any text the command clears the filter set above.
  Run("filter\n");
  EXPECT_EQ(session_->Context().filterText, "");
  EXPECT_EQ(Run("echo a \"quoted\" word # and a hash\necho \"wholly quoted\"\necho\n"),
            "a \"quoted\" word # and a hash\nwholly quoted\n\n");
  EXPECT_FALSE(session_->Script().Failed());
}

}  // namespace
}  // namespace hostapp
