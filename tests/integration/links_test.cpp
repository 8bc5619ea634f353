// Symbolic links at the files the module writes. A save and an export (with
// its style sheet) follow a link: the file it names gets the new content
// beside itself and the link stays a link. Generation replaces a link in the
// output directory and never writes where it points.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "tests/integration/plugin_fixture.h"

namespace {

// A project with no CPU section, so a "<CPU " found later in a target file must come from the save
// under test.
constexpr const char* kHostPart = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TavProject/>\n";

// Two temporary directories keep the ends of a link apart: links go into here, the files written
// for them into elsewhere. Each directory can then be listed alone, which shows where a stray file
// was left.
class LinksTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    ASSERT_EQ(Start(), 0);
    ASSERT_EQ(Api().OpenProjectFile(ExampleProject().c_str()), 0);
  }
  static std::string ExampleProject() { return tavtest::PluginDir() + "/projects/EK-TM4C123GXL.tvq"; }
  // The target comes first, as in symlink, and is stored as given, so a relative one counts from
  // the link's own directory. The ASSERT leaves this helper alone; the test goes on after a failed
  // link.
  static void Link(const std::string& target, const std::string& link) {
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0) << link;
  }
  static bool IsLink(const std::string& path) { return std::filesystem::is_symlink(path); }
  // Nothing but the named files: no temporary file stays.
  static std::vector<std::string> Names(const std::string& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
      names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives no fixed order; sorting lets the list be compared with a literal.
    std::sort(names.begin(), names.end());
    return names;
  }

  tavtest::TempDir here;
  tavtest::TempDir elsewhere;
};

TEST_F(LinksTest, ASaveThroughALinkReplacesTheFileItNames) {
  const std::string target = elsewhere.Write("real.tvq", kHostPart);
  const std::string link = here.File("project.tvq");
  Link(target, link);
  EXPECT_EQ(Api().SaveAs(link.c_str()), 1);
  EXPECT_TRUE(IsLink(link));
  EXPECT_NE(tavtest::ReadFile(target).find("<CPU "), std::string::npos) << "the linked project gets the section";
  EXPECT_EQ(Names(here.path()), std::vector<std::string>{"project.tvq"});
  EXPECT_EQ(Names(elsewhere.path()), std::vector<std::string>{"real.tvq"});
}

TEST_F(LinksTest, AChainOfRelativeLinksIsFollowedToItsEnd) {
  const std::string target = elsewhere.Write("real.tvq", kHostPart);
  Link(target, here.File("first.tvq"));
  // The chain runs from second.tvq to first.tvq in the same directory, then to real.tvq in the
  // other one. Resolving "first.tvq" against the working directory of the process would miss it.
  Link("first.tvq", here.File("second.tvq"));
  EXPECT_EQ(Api().SaveAs(here.File("second.tvq").c_str()), 1);
  EXPECT_TRUE(IsLink(here.File("first.tvq")));
  EXPECT_TRUE(IsLink(here.File("second.tvq")));
  EXPECT_NE(tavtest::ReadFile(target).find("<CPU "), std::string::npos);
}

TEST_F(LinksTest, AnExportAndItsStyleSheetThroughLinks) {
  const std::string exportTarget = elsewhere.Write("real.xml", kHostPart);
  const std::string styleTarget = elsewhere.Write("real.xsl", "old style sheet");
  Link(exportTarget, here.File("export.xml"));
  // The style sheet is written beside the name the host passed, not beside the file that name
  // leads to, so its link has to stand in here.
  Link(styleTarget, here.File("cpu_lm4f.xsl"));
  EXPECT_EQ(Api().SaveAs(here.File("export.xml").c_str()), 1);
  EXPECT_TRUE(IsLink(here.File("export.xml")));
  EXPECT_TRUE(IsLink(here.File("cpu_lm4f.xsl")));
  EXPECT_NE(tavtest::ReadFile(exportTarget).find("<CPU "), std::string::npos);
  EXPECT_EQ(tavtest::ReadFile(styleTarget),
            tavtest::ReadFile(tavtest::ConfigDir() + "/Ostrel/cpu/lm4f/style/cpu_lm4f.xsl"));
  // A cpu_lm4f.xsl in this list would mean that the style sheet had gone beside the export's
  // target. The extra parentheses keep the commas in the braces from splitting the macro's
  // arguments.
  EXPECT_EQ(Names(elsewhere.path()), (std::vector<std::string>{"real.xml", "real.xsl"}));
}

TEST_F(LinksTest, GenerationReplacesLinksInTheOutputDirectory) {
  const std::string script = elsewhere.Write("outside-script", "outside, from a script output");
  const std::string copy = elsewhere.Write("outside-copy", "outside, from a copy");
  Link(script, here.File("cpu_clock.c"));
  Link(copy, here.File("lm4f_uart.c"));
  // A link that names the source of the copy is replaced as well.
  Link(tavtest::ConfigDir() + "/Ostrel/cpu/lm4f/drivers/lm4f_uart.h", here.File("lm4f_uart.h"));
  EXPECT_EQ(Api().GenerateSources(here.path().c_str()), 0);
  for (const char* name : {"cpu_clock.c", "lm4f_uart.c", "lm4f_uart.h"}) {
    // is_regular_file follows links and would accept a link to a file, so this check is needed as
    // well.
    EXPECT_FALSE(IsLink(here.File(name))) << name;
    EXPECT_TRUE(std::filesystem::is_regular_file(here.File(name))) << name;
  }
  // The generated file carries its own name, which the text behind the old link does not.
  EXPECT_NE(tavtest::ReadFile(here.File("cpu_clock.c")).find("cpu_clock.c"), std::string::npos);
  EXPECT_EQ(tavtest::ReadFile(here.File("lm4f_uart.c")),
            tavtest::ReadFile(tavtest::ConfigDir() + "/Ostrel/cpu/lm4f/drivers/lm4f_uart.c"));
  EXPECT_EQ(tavtest::ReadFile(script), "outside, from a script output");
  EXPECT_EQ(tavtest::ReadFile(copy), "outside, from a copy");
  for (const std::string& name : Names(here.path())) {
    EXPECT_NE(name[0], '.') << "a temporary file stays: " << name;
  }
  for (const auto& line : host.OutputLines()) EXPECT_EQ(line.kind, kOutputInformation) << line.text;
}

}  // namespace
