/*
 * Gives the tests their paths, file access and scratch directories, and clears message-box state
 * between tests. The tool, plugin and source roots are macros fixed at compile time, and the other
 * staged paths are derived from them. File helpers work in binary mode, so the bytes from Cp932
 * reach the disk unchanged.
 */
#include "tests/support/test_support.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>
#include <tavwin/babel.h>
#include <tavwin/message_box.h>

namespace tavtest {

std::string ToolDir() { return TAV_TEST_TOOL_DIR; }
std::string PluginDir() { return TAV_TEST_PLUGIN_DIR; }
std::string ModulePath() { return PluginDir() + "/libcpu_lm4f.so"; }
std::string DescriptionPath() { return PluginDir() + "/cpu_lm4f.plugin.xml"; }
std::string ConfigDir() { return ToolDir() + "/config"; }
std::string SourceDir() { return TAV_TEST_SOURCE_DIR; }

std::string Cp932(const std::string& utf8) { return babel::Utf8ToCp932(utf8); }

void WriteFile(const std::string& path, const std::string& content) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  out << content;
  if (!out) throw std::runtime_error("cannot write " + path);
}

// A file that cannot be opened reads as an empty string, so use Exists to tell a missing file from
// an empty one.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream data;
  data << in.rdbuf();
  return data.str();
}

bool Exists(const std::string& path) { return std::filesystem::exists(path); }

TempDir::TempDir() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/tavtest.XXXXXX";
  // mkdtemp replaces the X characters in place, so the pattern must be a writable string and holds
  // the real path only afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  m_path = pattern;
}

TempDir::~TempDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor, which
  // would end the test program.
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

std::string TempDir::Write(const std::string& name, const std::string& content) const {
  const std::string path = File(name);
  WriteFile(path, content);
  return path;
}

namespace {

// Every test starts with an empty message-box sink and no handler.
class MessageBoxReset : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    tavwin::SetMessageBoxHandler(nullptr);
    tavwin::ClearMessageBoxes();
  }
};

// The initializer runs for its side effect, registering the listener during static initialization,
// before the tests run. Append hands ownership of the listener to GoogleTest, so it is not deleted
// here.
const bool kListenerInstalled = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new MessageBoxReset);
  return true;
}();

}  // namespace

}  // namespace tavtest
