/*
 * Writes small scripts into a temporary folder and reads them back through ReadScriptFile, which
 * returns success as a bool and fills either the text or an error message. The fixture makes the
 * folder before each test and removes it with its contents afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "hostapp/app/script_file.h"

namespace hostapp {
namespace {

class ScriptFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process ID keeps test processes that run at the same time out of each other's folder.
    folder_ = std::filesystem::temp_directory_path() /
              ("script_file_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string Write(const std::string& name, const std::string& text) {
    std::string path = (folder_ / name).string();
    // Binary mode keeps "\r\n" as written, and the temporary stream closes at the end of the
    // statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  std::filesystem::path folder_;
};

TEST_F(ScriptFileTest, ReadsTheWholeFile) {
  std::string text = "echo 一\r\nwait 300\n";
  text += std::string(200000, 'x');  // more than one read's worth
  std::string read, error;
  ASSERT_TRUE(ReadScriptFile(Write("a.script", text), &read, &error)) << error;
  EXPECT_EQ(read, text);
  // read still holds the long text here, so an empty result shows that it is replaced, not
  // appended to.
  ASSERT_TRUE(ReadScriptFile(Write("empty.script", ""), &read, &error)) << error;
  EXPECT_EQ(read, "");
}

TEST_F(ScriptFileTest, RefusesAFolderAndAMissingFile) {
  // The preset value shows that a failed read leaves the caller's text alone.
  std::string read = "kept", error;
  EXPECT_FALSE(ReadScriptFile(folder_.string(), &read, &error));
  EXPECT_EQ(error, "cannot run " + folder_.string() + ": it is a folder, not a script file");
  std::string missing = (folder_ / "missing.script").string();
  EXPECT_FALSE(ReadScriptFile(missing, &read, &error));
  EXPECT_EQ(error, "cannot read the script " + missing + ": No such file or directory");
  EXPECT_EQ(read, "kept");
}

}  // namespace
}  // namespace hostapp
