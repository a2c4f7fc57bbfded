/*
 * Exercises the registry store on its own: a tree of keys and named values, kept in memory and
 * saved to a text file. Outside a RegistryChange every modification writes the file at once;
 * inside one, writes wait until the outermost change ends. The tests prove persistence by
 * detaching the file, clearing memory and opening the file again, always in that order. The store
 * is a process-wide singleton, so each case starts and ends by detaching and emptying it.
 */
#include "platform/com/registry.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace {

namespace fs = std::filesystem;

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reg.Open("");
    reg.Clear();
    // The process id keeps test processes running at the same time out of each other's folder.
    dir = fs::temp_directory_path() / ("registry_test_" + std::to_string(getpid()));
    fs::create_directories(dir);
    file = (dir / "registry.txt").string();
  }
  void TearDown() override {
    // The file is detached before Clear and before its folder is removed, so that clearing does
    // not try to save into it.
    reg.Open("");
    reg.Clear();
    fs::remove_all(dir);
  }
  Registry& reg = Registry::Instance();
  fs::path dir;
  std::string file;
};

TEST_F(RegistryTest, KeysCompareWithoutCaseAndKeepFirstSpelling) {
  ASSERT_TRUE(reg.SetValue("HKEY_CLASSES_ROOT\\CLSID\\{AB}\\InprocServer32", "", "/x/a.so"));
  ASSERT_TRUE(reg.SetValue("hkey_classes_root\\clsid\\{ab}\\inprocserver32", "ThreadingModel",
                           "Apartment"));
  EXPECT_EQ(reg.GetValue("Hkey_Classes_Root\\Clsid\\{aB}\\InProcServer32"), "/x/a.so");
  EXPECT_EQ(reg.GetValue("HKEY_CLASSES_ROOT\\CLSID\\{AB}\\InprocServer32", "threadingmodel"),
            "Apartment");
  // Both spellings reached one key, which is listed once and as first written.
  EXPECT_EQ(reg.SubKeys("HKEY_CLASSES_ROOT\\CLSID"), std::vector<std::string>{"{AB}"});
  auto entries = reg.Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].key, "HKEY_CLASSES_ROOT\\CLSID\\{AB}\\InprocServer32");
  // The unnamed value sorts ahead of the named one.
  EXPECT_EQ(entries[0].name, "");
  EXPECT_EQ(entries[1].name, "ThreadingModel");
  // A value name keeps its first spelling as well.
  ASSERT_TRUE(
      reg.SetValue("HKEY_CLASSES_ROOT\\CLSID\\{AB}\\InprocServer32", "THREADINGMODEL", "Both"));
  EXPECT_EQ(reg.Entries()[1].name, "ThreadingModel");
  EXPECT_EQ(reg.Entries()[1].value, "Both");
}

TEST_F(RegistryTest, MissingKeysAndValues) {
  EXPECT_FALSE(reg.GetValue("HKEY_CLASSES_ROOT\\Nothing").has_value());
  EXPECT_FALSE(reg.KeyExists("HKEY_CLASSES_ROOT\\Nothing"));
  ASSERT_TRUE(reg.CreateKey("HKEY_CLASSES_ROOT\\Empty"));
  EXPECT_TRUE(reg.KeyExists("HKEY_CLASSES_ROOT\\Empty"));
  // A key can exist without a value. GetValue then returns no value, which differs from the empty
  // string that a stored empty value returns.
  EXPECT_FALSE(reg.GetValue("HKEY_CLASSES_ROOT\\Empty").has_value());
  EXPECT_FALSE(reg.DeleteValue("HKEY_CLASSES_ROOT\\Empty", "x"));
  EXPECT_FALSE(reg.DeleteKey("HKEY_CLASSES_ROOT\\Nothing"));
  // Malformed paths are refused, not guessed at.
  for (const char* bad : {"", "\\A", "A\\", "A\\\\B"}) {
    // Each of these paths has an empty component: nothing at all, or a leading, trailing or
    // doubled backslash.
    EXPECT_FALSE(reg.CreateKey(bad)) << bad;
    EXPECT_FALSE(reg.SetValue(bad, "", "v")) << bad;
    EXPECT_FALSE(reg.KeyExists(bad)) << bad;
  }
}

TEST_F(RegistryTest, DeleteKeyRemovesTheSubtree) {
  reg.SetValue("HKEY_CLASSES_ROOT\\CLSID\\{A}", "", "a");
  reg.SetValue("HKEY_CLASSES_ROOT\\CLSID\\{A}\\InprocServer32", "", "p");
  // Creates MiscStatus on the way, without a value of its own; that intermediate key must go with
  // the subtree too.
  reg.SetValue("HKEY_CLASSES_ROOT\\CLSID\\{A}\\MiscStatus\\1", "", "1");
  reg.SetValue("HKEY_CLASSES_ROOT\\CLSID\\{B}", "", "b");
  ASSERT_TRUE(reg.DeleteKey("hkey_classes_root\\clsid\\{a}"));
  EXPECT_FALSE(reg.KeyExists("HKEY_CLASSES_ROOT\\CLSID\\{A}\\MiscStatus"));
  EXPECT_EQ(reg.GetValue("HKEY_CLASSES_ROOT\\CLSID\\{B}"), "b");
  ASSERT_TRUE(reg.DeleteValue("HKEY_CLASSES_ROOT\\CLSID\\{B}", ""));
  // Deleting the last value leaves the key in place.
  EXPECT_TRUE(reg.KeyExists("HKEY_CLASSES_ROOT\\CLSID\\{B}"));
}

TEST_F(RegistryTest, EntriesAreSortedByWholePath) {
  reg.SetValue("HKEY_CLASSES_ROOT\\b", "", "1");
  reg.SetValue("HKEY_CLASSES_ROOT\\A B", "", "2");
  reg.SetValue("HKEY_CLASSES_ROOT\\a\\c", "", "3");
  reg.SetValue("HKEY_CLASSES_ROOT\\a", "z", "4");
  reg.SetValue("HKEY_CLASSES_ROOT\\a", "Y", "5");
  reg.CreateKey("HKEY_CLASSES_ROOT\\a\\empty");
  std::vector<std::string> order;
  // Whole paths are compared without case, character by character. A space (0x20) comes before a
  // backslash (0x5C), so "A B" falls between "a" and "a\c"; comparing component by component would
  // put "a\c" first. The key without values does not appear in this list.
  for (const auto& e : reg.Entries()) order.push_back(e.key + "|" + e.name);
  EXPECT_EQ(order, (std::vector<std::string>{"HKEY_CLASSES_ROOT\\a|Y", "HKEY_CLASSES_ROOT\\a|z",
                                             "HKEY_CLASSES_ROOT\\A B|", "HKEY_CLASSES_ROOT\\a\\c|",
                                             "HKEY_CLASSES_ROOT\\b|"}));
  // Keys without values: the root itself and "a\empty".
  std::vector<std::string> empty;
  // An entry with empty name and value could also be a stored empty string; only the missing
  // GetValue result marks a key that has no value.
  for (const auto& e : reg.Entries(true))
    if (e.name.empty() && e.value.empty() && !reg.GetValue(e.key)) empty.push_back(e.key);
  EXPECT_EQ(empty, (std::vector<std::string>{"HKEY_CLASSES_ROOT", "HKEY_CLASSES_ROOT\\a\\empty"}));
}

TEST_F(RegistryTest, FileRoundTripKeepsAnyBytes) {
  ASSERT_TRUE(reg.Open(file));
  EXPECT_EQ(reg.Path(), file);
  // Holds the characters that separate or escape fields in the file: tab, line feed, carriage
  // return and backslash, along with a null.
  const char raw[] = "tab\there\nnew line\\back\rslash \0null ¥";
  // The length is given because a plain C string would stop at the embedded null; the -1 drops
  // just the terminator.
  const std::string awkward(raw, sizeof raw - 1);
  ASSERT_TRUE(reg.SetValue("HKEY_CLASSES_ROOT\\Odd Key\\with\ttab", "name=with\nbreak", awkward));
  ASSERT_TRUE(reg.SetValue("HKEY_CLASSES_ROOT\\Odd Key", "", ""));
  ASSERT_TRUE(reg.CreateKey("HKEY_LOCAL_MACHINE\\Software\\Empty"));
  ASSERT_TRUE(fs::exists(file));
  // No temporary file may remain beside the saved one.
  EXPECT_FALSE(fs::exists(file + ".tmp"));

  // Forget everything in memory, then read the file back.
  reg.Open("");
  reg.Clear();
  ASSERT_TRUE(reg.Open(file));
  EXPECT_EQ(reg.GetValue("HKEY_CLASSES_ROOT\\Odd Key\\with\ttab", "name=with\nbreak"), awkward);
  // A stored empty value comes back as a value, not as missing.
  EXPECT_EQ(reg.GetValue("HKEY_CLASSES_ROOT\\Odd Key"), "");
  EXPECT_TRUE(reg.KeyExists("HKEY_LOCAL_MACHINE\\Software\\Empty"));
  // Every change is saved at once.
  ASSERT_TRUE(reg.DeleteKey("HKEY_LOCAL_MACHINE"));
  reg.Open("");
  reg.Clear();
  ASSERT_TRUE(reg.Open(file));
  EXPECT_FALSE(reg.KeyExists("HKEY_LOCAL_MACHINE\\Software"));
  EXPECT_TRUE(reg.KeyExists("HKEY_CLASSES_ROOT\\Odd Key"));
}

// The registry read back from its file alone.
std::optional<std::string> ValueInFile(const std::string& file, const std::string& key) {
  // Leaves the registry attached to the given file, so the checks after a call read what was
  // loaded and later changes are saved there again.
  Registry& reg = Registry::Instance();
  reg.Open("");
  reg.Clear();
  EXPECT_TRUE(reg.Open(file));
  return reg.GetValue(key);
}

TEST_F(RegistryTest, AChangeOfManyValuesWritesTheFileOnce) {
  ASSERT_TRUE(reg.Open(file));
  // A running total, so the checks compare differences and the total is read again before each new
  // step.
  unsigned long writes = reg.FileWrites();
  {
    RegistryChange change;
    for (int i = 0; i < 29; ++i)
      ASSERT_TRUE(reg.SetValue("HKEY_CLASSES_ROOT\\K" + std::to_string(i), "", "v"));
    {
      RegistryChange inner;  // nested: the outer change writes
      ASSERT_TRUE(reg.DeleteKey("HKEY_CLASSES_ROOT\\K0"));
      // True although nothing has been written yet: the outer change still holds the save back.
      EXPECT_TRUE(inner.End());
    }
    // 29 values set and one key deleted, all still in memory only.
    EXPECT_EQ(reg.FileWrites(), writes);
    EXPECT_TRUE(change.End());
    EXPECT_TRUE(change.End()) << "ending twice writes nothing more";
  }
  EXPECT_EQ(reg.FileWrites(), writes + 1);
  EXPECT_EQ(ValueInFile(file, "HKEY_CLASSES_ROOT\\K28"), "v");
  EXPECT_FALSE(reg.KeyExists("HKEY_CLASSES_ROOT\\K0"));

  // A change that changes nothing writes nothing; one left without End
  // writes when it goes.
  writes = reg.FileWrites();
  { RegistryChange nothing; }
  EXPECT_EQ(reg.FileWrites(), writes);
  {
    RegistryChange change;
    ASSERT_TRUE(reg.SetValue("HKEY_CLASSES_ROOT\\Late", "", "w"));
  }
  // The destructor did the writing here, as End was not called.
  EXPECT_EQ(reg.FileWrites(), writes + 1);
  EXPECT_EQ(ValueInFile(file, "HKEY_CLASSES_ROOT\\Late"), "w");
  // Outside a change every value is written at once.
  writes = reg.FileWrites();
  ASSERT_TRUE(reg.SetValue("HKEY_CLASSES_ROOT\\A", "", "1"));
  ASSERT_TRUE(reg.SetValue("HKEY_CLASSES_ROOT\\B", "", "2"));
  EXPECT_EQ(reg.FileWrites(), writes + 2);
}

TEST_F(RegistryTest, AChangeThatCannotBeWrittenSaysSoWhenItEnds) {
  const fs::path folder = dir / "gone";
  fs::create_directories(folder);
  ASSERT_TRUE(reg.Open((folder / "registry.txt").string()));
  // The folder disappears after Open has succeeded, so the next save has nowhere to go.
  fs::remove_all(folder);
  RegistryChange change;
  // Succeeds because only memory changes here. The lost write surfaces in End, so a caller that
  // ignores its result learns nothing of it.
  EXPECT_TRUE(reg.SetValue("HKEY_CLASSES_ROOT\\K", "", "v"));
  EXPECT_FALSE(change.End());
  // The change has ended although the object is still in scope, so this call writes at once and
  // reports the failure itself.
  EXPECT_FALSE(reg.SetValue("HKEY_CLASSES_ROOT\\K", "", "w")) << "outside a change at once";
}

TEST_F(RegistryTest, OpeningANewFileStartsEmpty) {
  reg.SetValue("HKEY_CLASSES_ROOT\\Old", "", "x");
  // The file does not exist yet, which is no error: the registry takes on its empty content and
  // drops what was in memory.
  ASSERT_TRUE(reg.Open((dir / "fresh.txt").string()));
  EXPECT_FALSE(reg.KeyExists("HKEY_CLASSES_ROOT\\Old"));
}

TEST_F(RegistryTest, AMalformedFileIsRefusedAndLeavesTheRegistryAlone) {
  reg.SetValue("HKEY_CLASSES_ROOT\\Kept", "", "x");
  // In order: an unknown record letter, a V record with two fields instead of three, an unknown
  // escape, an empty key, and a key whose escaped backslashes decode to two in a row, leaving an
  // empty component.
  for (const char* text :
       {"X\tkey\n", "V\tkey\tonly-two\n", "K\tbad\\qescape\n", "K\t\n", "V\tA\\\\\\\\B\tn\tv\n"}) {
    // The temporary stream closes at the end of the statement, so the text is on disk before Open
    // reads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    EXPECT_FALSE(reg.Open(file)) << text;
    EXPECT_EQ(reg.GetValue("HKEY_CLASSES_ROOT\\Kept"), "x") << text;
    // A refused file is not attached either, so later changes are not saved over it.
    EXPECT_EQ(reg.Path(), "") << text;
  }
  // Comments, blank lines and CRLF line ends are fine.
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      << "# comment\r\n\r\nV\tHKEY_CLASSES_ROOT\\\\X\t\tv\r\n";
  ASSERT_TRUE(reg.Open(file));
  // The carriage return belongs to the line end; left in, the value would be "v\r". The empty
  // field between the tabs is the name of the default value.
  EXPECT_EQ(reg.GetValue("HKEY_CLASSES_ROOT\\X"), "v");
}

// Unlike a missing file, which opens as empty, a path that exists but cannot be read as a file
// must fail.
TEST_F(RegistryTest, AnUnreadablePathIsRefused) {
  // A folder where the file should be cannot be read as one.
  EXPECT_FALSE(reg.Open(dir.string()));
}

}  // namespace
