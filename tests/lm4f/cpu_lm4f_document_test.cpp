// The document's project operations: saving by extension, the style sheet
// beside an export, loading the chip settings, and the reset.
#include "lm4f/cpu_lm4f_document.h"

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>
#include <tavwin/message_box.h>

#include "tests/lm4f/lm4f_test_support.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;

// This text stands at the path before the plug-in is asked to save, so a case in which nothing is
// written shows as a file still equal to it.
constexpr const char* kHostPart = "<TavProject><Host/></TavProject>";

// Sub-second parts are cut off, since a copy need only keep its source's time to the second.
auto WholeSeconds(fs::file_time_type time) { return std::chrono::floor<std::chrono::seconds>(time); }

class DocumentTest : public ::testing::Test {
 protected:
  // Starts the application with a description file that names the style
  // sheet "<dir>/style/report.xsl" (or none).
  void Start(uint16_t language, bool namesStyleSheet = true) {
    // Without a style sheet the element is left out altogether, not written empty.
    const std::string styleSheet =
        namesStyleSheet ? "<StyleSheet>" + dir.File("style/report.xsl") + "</StyleSheet>" : std::string();
    const std::string description =
        dir.Write("plugin.xml", "<PluginDescription>" + styleSheet + "</PluginDescription>");
    // The old application is destroyed before the next is built. Assigning alone would construct
    // the second while the first still lived.
    app.reset();
    app = std::make_unique<lm4ftest::StartedApplication>("TM4C123GH6PM", "-", language, description);
    CCpuLM4FConfigs& configs = app->configs();
    configs.m_ports.resize(1);
    // One existing port with the value 7 in its first attribute is what the save tests look for as
    // pad PA0.
    configs.m_ports[0].exists = true;
    configs.m_ports[0].attributes[0] = 7;
  }
  CCpuLM4FDocument& Document() { return app->document(); }
  // The host writes its part first, then asks the plug-in to save.
  bool SaveAs(const std::string& path) {
    tavtest::WriteFile(path, kHostPart);
    return Document().SaveAs(path.c_str());
  }
  std::string WriteStyleSheet(const std::string& name, const std::string& content) {
    const std::string path = dir.Write("style/" + name, content);
    // The source is dated two days back, so a copy that merely received the current time would
    // fail the time comparison.
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(48));
    return path;
  }

  // Declared before the application, so it is destroyed after it and the description file outlives
  // its user.
  tavtest::TempDir dir;
  std::unique_ptr<lm4ftest::StartedApplication> app;
};

TEST_F(DocumentTest, SaveAsChoosesByTheExactExtension) {
  Start(1041);
  // The sheet is present for all cases, so a missing copy can only be due to the extension.
  WriteStyleSheet("report.xsl", "<xsl/>");
  enum class Written { kProject, kExport, kNothing };
  const struct {
    const char* name;
    Written written;
  } cases[] = {
      {"out/p.tvq", Written::kProject}, {"out/p.xml", Written::kExport}, {"out/p.TVQ", Written::kNothing},
      {"out/p.XML", Written::kNothing}, {"out/p", Written::kNothing},    {"out/p.tvq.bak", Written::kNothing},
      {"out/ptvq", Written::kNothing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.File(c.name);
    // Clearing the folder keeps the sheet copied for p.xml from being found again in the p.TVQ
    // case that follows.
    fs::remove_all(dir.File("out"));
    EXPECT_EQ(SaveAs(path), c.written != Written::kNothing);
    const std::string text = tavtest::ReadFile(path);
    switch (c.written) {
      // The number format tells the two outputs apart: the same 7 is eight hex digits in a project
      // and plain decimal in an export.
      case Written::kProject: EXPECT_NE(text.find("<pad name=\"PA0\">0x00000007</pad>"), std::string::npos); break;
      case Written::kExport: EXPECT_NE(text.find("<pad name=\"PA0\">7</pad>"), std::string::npos); break;
      case Written::kNothing: EXPECT_EQ(text, kHostPart); break;
    }
    EXPECT_EQ(tavtest::Exists(dir.File("out/report.xsl")), c.written == Written::kExport);
  }
}

TEST_F(DocumentTest, TheExportGetsTheStyleSheetOfItsLanguageUnderThePlainName) {
  const struct {
    uint16_t language;
    // Language 1041 reads the plain name, while 1033 has its number inserted before the extension.
    // Both are copied to report.xsl.
    const char* source;
  } cases[] = {{1041, "report.xsl"}, {1033, "report.1033.xsl"}};
  WriteStyleSheet("report.xsl", "<japanese/>");
  WriteStyleSheet("report.1033.xsl", "<english/>");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    Start(c.language);
    const std::string target = dir.File("export/report.xsl");
    // Otherwise the sheet left by the 1041 pass would still be there when the 1033 pass is
    // checked.
    fs::remove_all(dir.File("export"));
    EXPECT_TRUE(SaveAs(dir.File("export/project.xml")));
    const std::string source = dir.File(std::string("style/") + c.source);
    EXPECT_EQ(tavtest::ReadFile(target), tavtest::ReadFile(source));
    EXPECT_EQ(WholeSeconds(fs::last_write_time(target)), WholeSeconds(fs::last_write_time(source)))
        << "the source's times, in whole seconds";
  }
}

TEST_F(DocumentTest, AStyleSheetThatCannotBeCopiedFailsTheExportButKeepsIt) {
  WriteStyleSheet("report.xsl", "<japanese/>");
  // The first pass names a sheet that exists only under its plain name, which language 1036 does
  // not fall back to. The second names none.
  for (const bool namesStyleSheet : {true, false}) {
    SCOPED_TRACE(namesStyleSheet);
    Start(1036, namesStyleSheet);
    const std::string path = dir.File("export/project.xml");
    EXPECT_FALSE(SaveAs(path));
    // The export is on disk although the save returned false, so false does not mean that nothing
    // was written.
    EXPECT_NE(tavtest::ReadFile(path).find("<CPU fileversion=\"300\""), std::string::npos);
    EXPECT_FALSE(tavtest::Exists(dir.File("export/report.xsl")));
  }
  EXPECT_TRUE(tavwin::RecordedMessageBoxes().empty()) << "the failed copy is not shown";
}

TEST_F(DocumentTest, ExportingBesideTheStyleSheetLeavesItIntact) {
  Start(1041);
  const std::string styleSheet = WriteStyleSheet("report.xsl", "<xsl:stylesheet>original</xsl:stylesheet>");
  // Here the source and the target of the copy are the same file. Opening the target for writing
  // first would empty the sheet before it was read.
  EXPECT_TRUE(SaveAs(dir.File("style/project.xml")));
  EXPECT_EQ(tavtest::ReadFile(styleSheet), "<xsl:stylesheet>original</xsl:stylesheet>");
}

TEST_F(DocumentTest, AChipSettingsFileThatCannotBeReadChangesNothing) {
  Start(1041);
  ASSERT_TRUE(Document().LoadChipSettings(lm4ftest::ExampleSettingsPath("TM4C123GH6PM").c_str()));
  CCpuLM4FConfigs& configs = *Document().GetConfigs();
  // A change made by hand after the load, which would be lost if the failed load rebuilt the
  // configurations.
  configs.m_uarts[3].use = true;
  EXPECT_FALSE(Document().LoadChipSettings(dir.File("missing.vemo").c_str()));
  EXPECT_EQ(tavwin::RecordedMessageBoxes().size(), 1u) << "the reader's message";
  EXPECT_EQ(CountPeripheral(*Document().GetSettings(), "port"), 6);
  EXPECT_NE(GetPinModeElement(Document().GetSettings()->m_portSettings), nullptr);
  // Asserted, not just expected, because the next line indexes element 3.
  ASSERT_EQ(configs.m_uarts.size(), 8u);
  EXPECT_TRUE(configs.m_uarts[3].use);

  Document().Reset();
  EXPECT_TRUE(Document().GetSettings()->m_children.empty());
  EXPECT_EQ(CountPeripheral(*Document().GetSettings(), "uart"), 0);
  EXPECT_TRUE(configs.m_uarts.empty());
  EXPECT_TRUE(configs.m_ports.empty());
  // The reset empties the contents but keeps the objects and their links, so the reference taken
  // before it is still the document's own.
  EXPECT_EQ(configs.m_settings, Document().GetSettings());
  CZOVApDocument& base = Document();
  EXPECT_EQ(base.GetConfigs(), &configs);
}

TEST_F(DocumentTest, TheMemoryUsageListStaysEmpty) {
  Start(1041);
  Document().BuildMemUsage();
  EXPECT_TRUE(Document().GetMemUsage().m_items.empty());
}

}  // namespace
