// Files and paths that once took the host down: a directory where a file is
// read or written, definitions whose file names lead to a directory, and a
// peripheral count that would take all memory. Each is a failed read or
// write reported in the reader's format, and the host goes on.
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <tavwin/message_box.h>

#include "tests/integration/plugin_fixture.h"

namespace {

// A project with an empty root element, put in place before a save so that the save has a file to
// work on.
constexpr const char* kHostPart = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TavProject/>\n";

// The line is 0 because nothing was parsed: the failure comes from opening the path.
std::string CannotOpen(const std::string& path) {
  return "XMLException Error at file \"" + path + "\", line 0\n  Message: cannot open file";
}

// The example configuration copied, so a test can spoil one of its files.
class UnusableFilesTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    // The copy needs the recursive option to take the subdirectories along. It goes into the
    // existing temporary directory, so spoiling a file leaves the original configuration alone.
    std::filesystem::copy(tavtest::ConfigDir(), config.path(), std::filesystem::copy_options::recursive);
  }

  std::string ChipDir() const { return config.File("Ostrel/cpu/lm4f"); }
  std::string ChipFile(const std::string& name) const { return ChipDir() + "/" + name; }
  // Replaces the first occurrence only. A text that is not found fails the test, as the file would
  // otherwise stay intact and the test would check an unspoiled configuration.
  void Replace(const std::string& name, const std::string& from, const std::string& to) {
    std::string text = tavtest::ReadFile(ChipFile(name));
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    tavtest::WriteFile(ChipFile(name), text.replace(at, from.size(), to));
  }
  // Tests spoil their files before they call this, so the host starts on the changed
  // configuration.
  void StartWith(const std::string& chip) {
    tavhost::StartOptions options = Options(chip, "-");
    options.configDir = config.path();
    ASSERT_EQ(Start(options), 0);
    // Messages from the start are dropped, so a test sees just those of its own call.
    tavwin::ClearMessageBoxes();
  }
  std::vector<std::string> MessageBoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : tavwin::RecordedMessageBoxes()) texts.push_back(box.text);
    return texts;
  }

  tavtest::TempDir config;
  tavtest::TempDir work;
};

TEST_F(UnusableFilesTest, AProjectPathThatNamesADirectory) {
  StartWith("TM4C123GH6PM");
  const std::string project = work.File("some-dir");
  ASSERT_EQ(mkdir(project.c_str(), 0755), 0);
  // The result is 0 although opening failed; the failure shows in the message boxes.
  EXPECT_EQ(Api().OpenProjectFile(project.c_str()), 0);
  EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>(2, CannotOpen(project)))
      << "the chip selection and the CPU section each read the file";
  EXPECT_TRUE(Api().Validate()) << "the host goes on with the chip it had";
}

TEST_F(UnusableFilesTest, SavingOntoADirectoryNamedLikeAProject) {
  StartWith("TM4C123GH6PM");
  ASSERT_EQ(Api().NewProject(0), 0);
  // Both extensions are tried, as the host may treat a project and an exported file differently,
  // and each has to fail with one message.
  for (const char* name : {"project.tvq", "export.xml"}) {
    const std::string target = work.File(name);
    ASSERT_EQ(mkdir(target.c_str(), 0755), 0);
    tavwin::ClearMessageBoxes();
    EXPECT_EQ(Api().SaveAs(target.c_str()), 0) << name;
    EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{CannotOpen(target)});
    // The directory is still there and empty, so the failed save has left no file inside it.
    EXPECT_TRUE(std::filesystem::is_empty(target));
  }
}

TEST_F(UnusableFilesTest, AChipWithoutPortElementLoadsItsPortsFromTheDefinitionsDirectory) {
  // Without the element the port file's name is empty, and joined to the definitions directory it
  // leaves that directory with a trailing slash, which is the path in the message.
  Replace("TM4C123GH6PM.vemo", "<port>TM4C123GH6PM_port.vemo</port>", "");
  StartWith("TM4C123GH6PM");
  EXPECT_EQ(Api().NewProject(0), 0);
  EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{CannotOpen(ChipDir() + "/")});
}

TEST_F(UnusableFilesTest, AChipWithAnEmptyDefinitionFileName) {
  // An empty file name in the chip list leads to the same path as the missing port element, but at
  // the chip's own settings.
  Replace("chips.xml", "vemo_file=\"TM4C123GH6PM.vemo\"", "vemo_file=\"\"");
  StartWith("TM4C123GH6PM");
  EXPECT_EQ(Api().NewProject(0), 0);
  EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{CannotOpen(ChipDir() + "/")});
}

TEST_F(UnusableFilesTest, ADirectoryNamedLikeTheEthernetSettings) {
  // The file must go first, since mkdir fails on a name that is taken.
  std::filesystem::remove(ChipFile("Ethernet.vemo"));
  ASSERT_EQ(mkdir(ChipFile("Ethernet.vemo").c_str(), 0755), 0);
  StartWith("TM4C1294NCPDT");
  EXPECT_EQ(Api().NewProject(0), 0);
  EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{CannotOpen(ChipFile("Ethernet.vemo"))});
}

TEST_F(UnusableFilesTest, APeripheralCountBeyondAnyChipIsAFailedLoadOfTheSettings) {
  Replace("TM4C123GH6PM.vemo", "port=\"6\"", "port=\"300000000\"");
  StartWith("TM4C123GH6PM");
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(Api().NewProject(0), 0);
  // Creating 300000000 records would show as a long run or exhausted memory, so the time limit
  // checks that the count is refused before it is used.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
  EXPECT_EQ(MessageBoxTexts(),
            std::vector<std::string>{"XMLException Error at file \"" + ChipFile("TM4C123GH6PM.vemo") +
                                     "\", line 0\n  Message: the peripheral count "
                                     "port=\"300000000\" of the chip is above 4096"});
  // The start value -1 tells an answer of 0 from a query that wrote nothing.
  int32_t ports = -1;
  PeripheralQuery query{"CFG_PERIPH", kParamInteger, 0, kParamGet, &ports, nullptr, "port"};
  EXPECT_EQ(host.Command(CmdQueryPeripheral, kQueryCommandIndex, &query), 1);
  EXPECT_EQ(ports, 0) << "nothing of the refused file stays";
}

TEST_F(UnusableFilesTest, NegativePeripheralCountsStayWithoutRecords) {
  // A negative count is accepted without a message and treated like zero, unlike one above the
  // limit.
  Replace("TM4C123GH6PM.vemo", "port=\"6\"", "port=\"-5\"");
  StartWith("TM4C123GH6PM");
  EXPECT_EQ(Api().NewProject(0), 0);
  EXPECT_TRUE(MessageBoxTexts().empty());
  const std::string target = work.Write("p.tvq", kHostPart);
  ASSERT_EQ(Api().SaveAs(target.c_str()), 1);
  // The blank after the name keeps longer element names that begin with Port from matching.
  EXPECT_EQ(tavtest::ReadFile(target).find("<Port "), std::string::npos);
}

}  // namespace
