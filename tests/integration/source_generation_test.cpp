// Source generation through the host: the lists in their order with one
// output line per file, a failing script followed by the next list, copies
// of newer files with their times, and file names that would leave the
// output directory.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/integration/plugin_fixture.h"

namespace {

using Line = std::pair<int32_t, std::string>;
// Both helpers build the pair of kind and text that Generate returns, so a test compares a whole
// output line in one step.
Line Info(const std::string& text) { return {kOutputInformation, text}; }
Line Error(const std::string& text) { return {kOutputError, text}; }

// A tool configuration of its own: a chip settings file whose lists name
// scripts placed in a directory below the plug-in directory, where script
// entries are looked up.
class SourceGenerationTest : public PluginTest {
 protected:
  // The files are laid out here, but the host starts only in NewProject, so a start already finds
  // its configuration in place.
  void SetUp() override {
    PluginTest::SetUp();
    // The process id keeps two test processes that run at once from sharing this directory and
    // from removing each other's scripts in TearDown.
    scriptDir = "gen-test-" + std::to_string(getpid());
    std::filesystem::create_directories(tavtest::PluginDir() + "/" + scriptDir);
    // The global SHARED is the probe for the Lua state: second.h.lua needs it set, while
    // chip.ld.lua needs it to be nil.
    WriteScript("first.c.lua",
                "SHARED = 'first'\nlocal f = assert(io.open(ZOVAGetOutputFile(), 'w'))\n"
                "f:write('/* first */\\n')\nf:close()\n");
    // The global's value becomes the file's content, so reading "first" from second.h shows that
    // the state outlived the failing script between the two.
    WriteScript("second.h.lua",
                "assert(SHARED == 'first', 'the list shares its globals')\n"
                "local f = assert(io.open(ZOVAGetOutputFile(), 'w'))\nf:write(SHARED)\nf:close()\n");
    // Indexing nil on the second line raises the error before any output is opened, hence the
    // expected position "broken.c.lua:2:" and no broken.c.
    WriteScript("broken.c.lua", "local x = nil\nx.field = 1\n");
    WriteScript("chip.ld.lua",
                "assert(SHARED == nil, 'a list starts with a fresh state')\n"
                "local f = assert(io.open(ZOVAGetOutputFile(), 'w'))\nf:write('chip')\nf:close()\n");
    // This script and the two after it leave empty files, as the tests look at nothing but their
    // output lines.
    WriteScript("systick.c.lua", "io.open(ZOVAGetOutputFile(), 'w'):close()\n");
    WriteScript("uart.c.lua", "io.open(ZOVAGetOutputFile(), 'w'):close()\n");
    WriteScript("ether.c.lua", "io.open(ZOVAGetOutputFile(), 'w'):close()\n");
    // The path is kept because the copy test sets the source's times through it.
    copySource = config.Write("drivers/driver.h", "/* driver */\n");
    // The files form a chain: plugin.xml names chips.xml, which names gen.vemo for the chip.
    // Ethernet.vemo lies beside them and is named by neither.
    config.Write("Ostrel/gen/chips.xml", "<chips><chip name=\"TM4C123GH6PM\" vemo_file=\"gen.vemo\"/></chips>");
    config.Write("Ostrel/gen/plugin.xml", "<d><ChipFile>$(TAV_CFG_OST)\\gen\\chips.xml</ChipFile></d>");
    config.Write("Ostrel/gen/gen.vemo", SettingsFile());
    config.Write("Ostrel/gen/Ethernet.vemo", EthernetFile());
  }

  void TearDown() override {
    std::error_code ignored;
    // With an error code the removal cannot throw out of the teardown, even if the directory was
    // never made.
    std::filesystem::remove_all(tavtest::PluginDir() + "/" + scriptDir, ignored);
  }

  void WriteScript(const std::string& name, const std::string& text) {
    tavtest::WriteFile(tavtest::PluginDir() + "/" + scriptDir + "/" + name, text);
  }

  // Entries use the backslash of the configuration files. The output drops the directory and the
  // last extension: an entry ending in "\first.c.lua" gives first.c.
  std::string Entry(const std::string& name) const { return "<file>" + scriptDir + "\\" + name + "</file>"; }

  // The lists stand in this file as chip, categories, source generation, while the tests expect
  // source generation, copies, chip, categories. The order is thus shown to be the host's own and
  // not that of the file.
  std::string SettingsFile() const {
    return "<Settings><Identity fileversion=\"1\"/>"
           "<chips><chip name=\"TM4C123GH6PM\"><peripheral uart=\"3\" ether=\"2\"/>"
           "<ScriptFiles>" +
           Entry("chip.ld.lua") +
           "</ScriptFiles></chip></chips>"
           "<Configurations>"
           "<Category name=\"Core\"><Other name=\"Systick\"><Driver><ScriptFiles>" +
           Entry("systick.c.lua") +
           "</ScriptFiles></Driver></Other></Category>"
           "<Category name=\"UART-COMMON\"><Driver><ScriptFiles>" +
           Entry("uart.c.lua") +
           "</ScriptFiles></Driver></Category>"
           "</Configurations>"
           "<SourceGeneration><ScriptFiles>" +
           Entry("first.c.lua") + Entry("broken.c.lua") + Entry("second.h.lua") + "<file>" + scriptDir +
           "\\..</file></ScriptFiles>"
           "<CopyFiles><file>$(TAV_CFG)\\drivers\\driver.h</file><file>$(TAV_CFG)\\drivers\\missing.h</file>"
           "</CopyFiles></SourceGeneration></Settings>";
  }

  // Both channels name the same script, so the number of ether.c lines tells how many channel
  // lists have run.
  std::string EthernetFile() const {
    std::string categories;
    for (int channel : {0, 1}) {
      categories += "<Category name=\"Ethernet" + std::to_string(channel) + "\"><Driver><ScriptFiles>" +
                    Entry("ether.c.lua") + "</ScriptFiles></Driver></Category>";
    }
    return "<Settings><Configurations>" + categories + "</Configurations></Settings>";
  }

  // Starts on the configuration and opens a new project.
  void NewProject() {
    tavhost::StartOptions options = Options("TM4C123GH6PM", "-");
    // Both paths must be set before Start, or the host would start on the configuration that
    // Options gives instead of the temporary one.
    options.configDir = config.path();
    options.descriptionPath = config.File("Ostrel/gen/plugin.xml");
    ASSERT_EQ(Start(options), 0);
    ASSERT_EQ(Api().NewProject(0), 0);
  }

  // The output lines of one generation into the output directory.
  std::vector<Line> Generate() {
    // Lines of an earlier run would otherwise be counted again; the copy test generates three
    // times.
    host.ClearMessages();
    // A fatal assertion cannot be used in a function that returns a value, so a failure is
    // recorded and the lines are still collected.
    EXPECT_EQ(Api().GenerateSources(output.path().c_str()), 0);
    std::vector<Line> lines;
    for (const tavhost::OutputLineCopy& line : host.OutputLines()) {
      // The size counts bytes, so the reported length must do so too: a kanji in code page 932
      // takes two.
      EXPECT_EQ(line.length, line.text.size());
      lines.emplace_back(line.kind, line.text);
    }
    return lines;
  }

  std::string Success(const std::string& name) const { return output.File(name) + " :" + tavtest::Cp932("成功"); }
  std::string Failure(const std::string& name) const { return output.File(name) + " :" + tavtest::Cp932("失敗"); }

  tavtest::TempDir config;
  tavtest::TempDir output;
  std::string scriptDir;
  std::string copySource;
};

TEST_F(SourceGenerationTest, ListsRunInTheirOrderWithOneLinePerFile) {
  NewProject();
  const auto lines = Generate();
  // The script list gives six lines, as two of its four entries fail and add an error line; the
  // copies give three, the chip and SysTick one each. The UART and Ethernet lists give none in a
  // new project.
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0], Info(Success("first.c")));
  EXPECT_EQ(lines[1], Info(Failure("broken.c")));
  EXPECT_EQ(lines[2].first, kOutputError);
  // Searching backwards from position 0 can match nowhere but at the very start, so this asks for
  // a leading tab.
  EXPECT_EQ(lines[2].second.rfind("\t", 0), 0u);
  EXPECT_NE(lines[2].second.find("broken.c.lua:2:"), std::string::npos) << lines[2].second;
  EXPECT_EQ(lines[3], Info(Success("second.h"))) << "the failure did not stop the list";
  // The name after the last backslash is "..", which would make the output the parent of the
  // output directory.
  EXPECT_EQ(lines[4], Info(Failure("..")));
  EXPECT_EQ(lines[5].first, kOutputError) << "a name that would leave the output directory is refused";
  EXPECT_EQ(lines[6], Info(Success("driver.h")));
  EXPECT_EQ(lines[7], Info(Failure("missing.h")));
  // The detail line names the source with forward slashes, though the entry is written with
  // backslashes.
  EXPECT_EQ(lines[8], Error("\t" + config.File("drivers/missing.h")));
  EXPECT_EQ(lines[9], Info(Success("chip.ld"))) << "the chip's list, fresh state";
  EXPECT_EQ(lines[10], Info(Success("systick.c"))) << "SysTick is used by default";
  EXPECT_EQ(tavtest::ReadFile(output.File("second.h")), "first");
  EXPECT_EQ(tavtest::ReadFile(output.File("driver.h")), "/* driver */\n");
  EXPECT_FALSE(tavtest::Exists(output.File("broken.c")));
}

TEST_F(SourceGenerationTest, UartListRunsOnceAndEthernetListsPerUsedChannel) {
  NewProject();
  // The project switches SysTick off, three UARTs on and one of two Ethernet channels on, so each
  // list's rule shows in a count.
  const std::string project =
      output.Write("in-use.tvq",
                   "<TavProject><CPU><chip vendor=\"TI\" name=\"TM4C123GH6PM\" target=\"-\"/>"
                   "<Core><CFG_SYSTICK_USE>false</CFG_SYSTICK_USE></Core>"
                   "<UART name=\"UART0\" enable=\"true\"/><UART name=\"UART1\" enable=\"true\"/>"
                   "<UART name=\"UART2\" enable=\"true\"/>"
                   "<Ethernet name=\"Ethernet0\" enable=\"false\"/><Ethernet name=\"Ethernet1\" "
                   "enable=\"true\"/></CPU></TavProject>");
  // Opening after NewProject lets the file's values replace those of the new project, where
  // SysTick is in use.
  ASSERT_EQ(Api().OpenProjectFile(project.c_str()), 0);
  std::vector<std::string> infos;
  for (const auto& line : Generate()) {
    // Failure lines are of the information kind as well, so this drops just the indented details.
    if (line.first == kOutputInformation) infos.push_back(line.second);
  }
  // The index size minus 2 below is unsigned and would wrap on a shorter list.
  ASSERT_GE(infos.size(), 3u);
  EXPECT_EQ(std::count(infos.begin(), infos.end(), Success("systick.c")), 0) << "SysTick not used";
  EXPECT_EQ(std::count(infos.begin(), infos.end(), Success("uart.c")), 1) << "once for three UARTs";
  EXPECT_EQ(infos[infos.size() - 2], Success("uart.c"));
  EXPECT_EQ(infos.back(), Success("ether.c")) << "channel 1 only";
  EXPECT_EQ(std::count(infos.begin(), infos.end(), Success("ether.c")), 1);
}

TEST_F(SourceGenerationTest, CopiesSkipAnUpToDateTargetAndCopyAnOlderOne) {
  NewProject();
  // A fixed time in the past can appear on the target only if the copy carries it over; a plain
  // write would leave the present time.
  struct timespec sourceTimes[2] = {{1500000000, 0}, {1500000000, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, copySource.c_str(), sourceTimes, 0), 0);
  Generate();
  const std::string target = output.File("driver.h");
  struct stat copied {};
  ASSERT_EQ(stat(target.c_str(), &copied), 0);
  EXPECT_EQ(copied.st_mtime, 1500000000) << "the copy carries the source's time";

  tavtest::WriteFile(target, "edited, and as new as the source");
  struct timespec same[2] = {{1500000000, 0}, {1500000000, 0}};
  // The write above has set the time to now, so the equal time must be set after it.
  ASSERT_EQ(utimensat(AT_FDCWD, target.c_str(), same, 0), 0);
  auto lines = Generate();
  // A skipped copy is reported as a success too, which is why the content has to tell whether the
  // file was written.
  EXPECT_NE(std::find(lines.begin(), lines.end(), Info(Success("driver.h"))), lines.end());
  EXPECT_EQ(tavtest::ReadFile(target), "edited, and as new as the source") << "an up-to-date target stays";

  // 1400000000 lies before the source's 1500000000, so the source counts as newer and the edit is
  // overwritten.
  struct timespec older[2] = {{1400000000, 0}, {1400000000, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, target.c_str(), older, 0), 0);
  Generate();
  EXPECT_EQ(tavtest::ReadFile(target), "/* driver */\n") << "an older target is copied again";
}

}  // namespace
