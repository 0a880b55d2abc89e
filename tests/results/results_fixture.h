// A fresh, empty current directory for every results-file test, and ways to open the
// calculator screens a save starts from.
#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dish/dish_screen.h"
#include "entry/parameter_tables.h"
#include "horn/horn_screen.h"
#include "support/directory_entries.h"
#include "support/headless_fixture.h"

namespace tarvone::testing {

class ResultsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    oldDir_ = cwd;
    char pattern[] = "/tmp/tarvone-results-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    tempDir_ = pattern;
    ASSERT_EQ(chdir(tempDir_.c_str()), 0);
  }

  void TearDown() override {
    for (const std::string& name : DirectoryNames()) {
      if (unlink(name.c_str()) != 0) rmdir(name.c_str());
    }
    EXPECT_EQ(chdir(oldDir_.c_str()), 0);
    rmdir(tempDir_.c_str());
    HeadlessTest::TearDown();
  }

  // A table case in a directory of its own.
  void FreshDirectory() {
    TearDown();
    SetUp();
    host.toneCount = 0;
    host.faults = FileFaults{};
  }

  // The dish screen with the cursor on row, as the menu would leave it.
  void OpenDish(int row) {
    StartGraphics();
    CalcMode = CalcKind::Dish;
    EditRow = static_cast<std::uint8_t>(row);
    PrevRow = static_cast<std::uint8_t>(row == 6 ? 5 : row + 1);
    OpenDishScreen();
  }

  // The horn screen with the cursor on the frequency row.
  void OpenHorn() {
    StartGraphics();
    CalcMode = CalcKind::Horn;
    EditRow = 6;
    PrevRow = 5;
    OpenHornScreen();
  }

  // Every entry of the directory but . and .., sorted.
  static std::vector<std::string> DirectoryNames() { return DirectoryEntries(); }

  static void MakeFile(const std::string& name, const std::string& content = "") {
    std::ofstream(name, std::ios::binary) << content;
  }

  static std::string FileBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // The notice of row 26, columns 46..67, written in XOR over the panel's green.
  static std::string Notice() { return ColourCellText(46, 26, 22); }
  static std::string Padded(const std::string& text) {
    return text + std::string(22 - text.size(), ' ');
  }

  std::string oldDir_;
  std::string tempDir_;
};

}  // namespace tarvone::testing
