// The module's main job on the example projects, as the host runs it: open
// the project, generate its sources, and compare every generated file with
// the expected one checked in under tests/fixtures/generated/<board>. The
// expected files change only on purpose: TAV_REGENERATE_EXPECTED=1 writes
// them anew, and the rewrite is reviewed as a diff (git diff
// tests/fixtures/generated) before it is committed. The generated C files
// compile for the target when the cross compiler is installed.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>

#include "tests/integration/plugin_fixture.h"
#include "tests/support/target_toolchain.h"

namespace {

struct Board {
  const char* chip;
  const char* target;
};

constexpr Board kBoards[] = {{"TM4C123GH6PM", "EK-TM4C123GXL"}, {"TM4C1294NCPDT", "EK-TM4C1294XL"}};

void PrintTo(const Board& board, std::ostream* stream) { *stream << board.target; }

bool Regenerating() {
  const char* value = std::getenv("TAV_REGENERATE_EXPECTED");
  return value && std::string(value) == "1";
}

std::string ExpectedDir(const Board& board) {
  return tavtest::SourceDir() + "/tests/fixtures/generated/" + board.target;
}

// The files the copy lists deliver: the shipped headers and drivers.
std::set<std::string> ShippedFiles() {
  std::set<std::string> names;
  for (const char* folder : {"include", "drivers"}) {
    const std::string path = tavtest::SourceDir() + "/examples/config/Ostrel/cpu/lm4f/" + folder;
    for (const auto& entry : std::filesystem::directory_iterator(path)) names.insert(entry.path().filename());
  }
  return names;
}

std::set<std::string> FileNames(const std::string& directory) {
  std::set<std::string> names;
  if (!std::filesystem::exists(directory)) return names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) names.insert(entry.path().filename());
  return names;
}

class GeneratedSourcesTest : public PluginTest, public ::testing::WithParamInterface<Board> {
 protected:
  // Generates the example project of the board into the output directory;
  // answers the error lines the module sent.
  std::vector<std::string> Generate() {
    const Board& board = GetParam();
    EXPECT_EQ(Start(Options(board.chip, board.target)), 0);
    const std::string project = tavtest::PluginDir() + "/projects/" + board.target + ".tvq";
    EXPECT_EQ(Api().OpenProjectFile(project.c_str()), 0);
    host.ClearMessages();
    EXPECT_EQ(Api().GenerateSources(output.path().c_str()), 0);
    std::vector<std::string> errors;
    for (const tavhost::OutputLineCopy& line : host.OutputLines()) {
      if (line.kind == kOutputError) errors.push_back(line.text);
    }
    return errors;
  }

  tavtest::TempDir output;
};

TEST_P(GeneratedSourcesTest, TheExampleProjectGeneratesTheExpectedFiles) {
  const std::vector<std::string> errors = Generate();
  EXPECT_TRUE(errors.empty()) << errors.front();
  const std::set<std::string> shipped = ShippedFiles();
  std::set<std::string> generated;
  for (const std::string& name : FileNames(output.path())) {
    if (!shipped.count(name)) generated.insert(name);
  }
  const std::string expectedDir = ExpectedDir(GetParam());
  if (Regenerating()) {
    std::filesystem::remove_all(expectedDir);
    for (const std::string& name : generated) {
      tavtest::WriteFile(expectedDir + "/" + name, tavtest::ReadFile(output.File(name)));
    }
    GTEST_SKIP() << "expected files written to " << expectedDir;
  }
  EXPECT_EQ(generated, FileNames(expectedDir));
  for (const std::string& name : generated) {
    SCOPED_TRACE(name);
    EXPECT_EQ(tavtest::ReadFile(output.File(name)), tavtest::ReadFile(expectedDir + "/" + name));
    EXPECT_EQ(tavtest::ReadFile(output.File(name)).find("#error"), std::string::npos);
  }
}

TEST_P(GeneratedSourcesTest, TheGeneratedSourcesCompileForTheTarget) {
  const std::optional<std::string> compiler = tavtest::FindProgram("arm-none-eabi-gcc");
  if (!compiler) GTEST_SKIP() << "arm-none-eabi-gcc is not installed";
  Generate();
  const std::vector<std::string> sources = tavtest::CSources(output.path());
  EXPECT_FALSE(sources.empty());
  for (const std::string& source : sources) {
    SCOPED_TRACE(source);
    const tavtest::CommandResult result = tavtest::BuildForTarget(*compiler, output.path(), {source}, "-fsyntax-only");
    EXPECT_EQ(result.status, 0) << result.output;
  }
}

INSTANTIATE_TEST_SUITE_P(ExampleBoards, GeneratedSourcesTest, ::testing::ValuesIn(kBoards),
                         [](const ::testing::TestParamInfo<Board>& info) {
                           std::string name = info.param.target;
                           name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                           return name;
                         });

}  // namespace
