// Start of the application object: display name, plug-in information, the
// description file, the chip file and the language resource module.
#include <fstream>

#include <tavwin/babel.h>
#include <tavwin/message_box.h>

#include "tests/integration/plugin_fixture.h"

namespace {

using ApplicationStartTest = PluginTest;

std::string DisplayName(PluginApi& api) {
  PluginInfo info{};
  api.GetInfo(&info);
  return info.displayName;
}

// A target goes in parentheses after the chip name. The target "-" drops the parentheses, while an
// empty one keeps them with nothing inside.
TEST_F(ApplicationStartTest, DisplayName) {
  const struct {
    const char* target;
    const char* expected;
  } cases[] = {{"B1", "TM4C123GH6PM(B1)"}, {"-", "TM4C123GH6PM"}, {"", "TM4C123GH6PM()"}};
  for (const auto& c : cases) {
    ASSERT_EQ(Start(Options("TM4C123GH6PM", c.target)), 0);
    EXPECT_EQ(DisplayName(Api()), c.expected);
  }
}

TEST_F(ApplicationStartTest, PluginInformationAndVersionBlock) {
  ASSERT_EQ(Start(), 0);
  PluginInfo info{};
  Api().GetInfo(&info);
  EXPECT_STREQ(info.displayName, "TM4C123GH6PM(EK-TM4C123GXL)");
  // The plug-in hands out its Japanese texts in code page 932, so the expected literal is
  // converted before the bytes are compared.
  EXPECT_EQ(std::string(info.productName), tavtest::Cp932("TAV OST CPU プラグイン LM4F"));
  EXPECT_STREQ(info.fileVersion, "1.0.0.1");
  EXPECT_EQ(std::string(info.fileDescription), tavtest::Cp932("Stellaris LM4F / TM4C123 / TM4C129 CPU プラグイン"));
  EXPECT_STREQ(info.legalCopyright, "Copyright (C) 2026 TAV OST project");
  ASSERT_NE(info.identifier, nullptr);
  // A GUID in braces has 38 characters: 32 hex digits, four hyphens and two braces. Just the
  // length and the opening brace are checked, not the value.
  EXPECT_EQ(std::string(info.identifier).size(), 38u);
  EXPECT_EQ(info.identifier[0], '{');
  EXPECT_TRUE(tavwin::RecordedMessageBoxes().empty());
}

TEST_F(ApplicationStartTest, UnreadableDescriptionFileIsShownAndStartGoesOn) {
  tavhost::StartOptions options = Options();
  // The path mixes a macro, backslashes and a doubled separator. The expected form below has the
  // macro replaced, forward slashes and a single separator before plugin.xml.
  options.descriptionPath = "$(TAV_CFG_OST)\\missing\\\\plugin.xml";
  EXPECT_EQ(Start(options), 0);
  const std::string expanded = tavtest::ConfigDir() + "/Ostrel/missing/plugin.xml";
  const auto& boxes = tavwin::RecordedMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  // Line and column are 0 because the file could not be opened, so no parsing position exists.
  EXPECT_EQ(boxes[0].text, "Error: File " + expanded + "\nMessage: XMLException Error at file \"" + expanded +
                               "\", line 0, column 0\n   Message: Failed to open file");
  EXPECT_EQ(boxes[0].style, MB_ICONEXCLAMATION);
  EXPECT_EQ(boxes[0].owner, host.Frame().m_hWnd);
  char buffer[256] = {};
  EXPECT_EQ(Api().Command(CmdGetInitProject, sizeof buffer + 1, buffer), 0) << "no chip file, no chips";
}

TEST_F(ApplicationStartTest, DescriptionAndChipFilesExpandTheirMacros) {
  tavtest::TempDir config;
  config.Write("Ostrel/lm4f/chips.xml",
               "<chips><chip name=\"TM4C123GH6PM\" vemo_file=\"x.vemo\"><targets>"
               "<target name=\"B1\" init-project=\"init\\b1.tvq\"/></targets></chip></chips>");
  // The same chip file is named twice. The start must still succeed without a message box, and the
  // project query must still find its answer.
  const std::string description =
      config.Write("Ostrel/plugin.xml",
                   "<d><ChipFile>$(TAV_CFG_OST)\\lm4f\\chips.xml</ChipFile><ChipFile>$(TAV_CFG_OST)\\lm4f\\"
                   "chips.xml</ChipFile></d>");
  tavhost::StartOptions options = Options("TM4C123GH6PM", "B1");
  options.configDir = config.path();
  // TAV_CFG stands for the configuration directory itself and TAV_CFG_OST for its Ostrel
  // subdirectory, so both macros lead into the temporary directory.
  options.descriptionPath = "$(TAV_CFG)\\Ostrel\\plugin.xml";
  ASSERT_EQ(Start(options), 0);
  EXPECT_TRUE(tavwin::RecordedMessageBoxes().empty());
  char buffer[512] = {};
  ASSERT_EQ(Api().Command(CmdGetInitProject, sizeof buffer + 1, buffer), 1);
  // The relative init-project path is resolved against the plug-in directory, not the directory of
  // the chip file, and its backslash becomes a slash.
  EXPECT_EQ(std::string(buffer), tavtest::PluginDir() + "/init/b1.tvq");
}

// Uses the error box as a probe for the language in use: the description path cannot be opened, so
// the start shows a text that comes from the language module or is built in.
class LanguageModuleTest : public PluginTest {
 protected:
  // The message box of an unreadable description file shows string 6005.
  std::string ErrorBoxText(uint16_t language) {
    // Boxes of an earlier start are dropped, so the last one recorded below belongs to this start.
    tavwin::ClearMessageBoxes();
    tavhost::StartOptions options = Options();
    options.languageId = language;
    options.descriptionPath = "/nonexistent/plugin.xml";
    Start(options);
    const auto& boxes = tavwin::RecordedMessageBoxes();
    // The text is copied before Finish ends the start. With no box the result is empty, which
    // fails the callers' prefix checks.
    std::string text = boxes.empty() ? std::string() : boxes.back().text;
    host.Finish();
    return text;
  }
  static bool LanguageModuleMapped(uint16_t language) {
    // Linux lists the files mapped into the process here, so a loaded module shows up by its file
    // name, for example libcpu_lm4f.1033.so.
    std::ifstream maps("/proc/self/maps");
    const std::string name = "libcpu_lm4f." + std::to_string(language) + ".so";
    for (std::string line; std::getline(maps, line);) {
      if (line.find(name) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(LanguageModuleTest, AnotherLanguageLoadsItsModuleAndItsTextWins) {
  // rfind with position 0 can match at the very beginning alone, so a result of 0 means the text
  // starts with this prefix. The [1033] mark tells the module's text from the built-in one.
  EXPECT_EQ(ErrorBoxText(1033).rfind("[1033] Error: file /nonexistent/plugin.xml\nMessage: XMLException", 0), 0u);
  EXPECT_FALSE(LanguageModuleMapped(1033)) << "Finish frees the language module";
  EXPECT_EQ(ErrorBoxText(1041).rfind("Error: File /nonexistent/plugin.xml", 0), 0u) << "built-in text again";
}

TEST_F(LanguageModuleTest, LanguageJapaneseNeverLooksForAModule) {
  tavhost::StartOptions options = Options();
  options.languageId = 1041;
  options.descriptionPath = "/nonexistent/plugin.xml";
  // Unlike ErrorBoxText, this leaves the start unfinished: after Finish a loaded module would be
  // gone again and the mapping check would prove nothing.
  Start(options);
  EXPECT_FALSE(LanguageModuleMapped(1041));
  EXPECT_EQ(tavwin::RecordedMessageBoxes().back().text.rfind("Error: File ", 0), 0u);
}

TEST_F(LanguageModuleTest, AMissingLanguageModuleLeavesTheBuiltInTexts) {
  // The start has to go on with the built-in wording when no module for the language can be
  // loaded.
  EXPECT_EQ(ErrorBoxText(1036).rfind("Error: File /nonexistent/plugin.xml", 0), 0u);
}

}  // namespace
