// The host's project operations through the module: opening the example
// projects, saving them as a project file and as an XML export, reopening
// what was saved, and a save that fails on the way.
#include <string>

#include <tavwin/message_box.h>

#include "tests/integration/plugin_fixture.h"
#include "tests/support/file_size_limit.h"

namespace {

// Has an element of the host's own, which must survive the plug-in's save, and no CPU section, so
// any section read back was written by the plug-in.
constexpr const char* kHostPart =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TavProject version=\"1.0\"><Project name=\"saved\"/></TavProject>\n";

struct Board {
  const char* chip;
  const char* target;
};

// Two entries, each used as the other's opposite when a project is opened under the wrong chip.
constexpr Board kBoards[] = {{"TM4C123GH6PM", "EK-TM4C123GXL"}, {"TM4C1294NCPDT", "EK-TM4C1294XL"}};

std::string ExampleProject(const Board& board) { return tavtest::PluginDir() + "/projects/" + board.target + ".tvq"; }

// The first CPU section of a project text: all the host sees of the
// configuration.
std::string CpuSection(const std::string& text) {
  // If either tag is missing the result is empty: a search that starts from npos finds nothing.
  // Two texts without a section would therefore compare equal, so a caller should check one of
  // them for content first.
  const size_t begin = text.find("<CPU ");
  const std::string end = "</CPU>";
  const size_t last = text.find(end, begin);
  return begin == std::string::npos || last == std::string::npos ? std::string()
                                                                 : text.substr(begin, last + end.size() - begin);
}

// The same text with every pad value as the export writes it.
std::string WithDecimalPads(std::string text) {
  // Takes each value to be exactly eight hex digits right after a tag. ">0x92010001<" becomes
  // ">2449539073<": the ten characters after the ">" are replaced, "0x" included.
  const std::string prefix = ">0x";
  // The next search starts at the same ">". It is no longer followed by "0x", so the search moves
  // on to the next pad.
  for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at)) {
    const std::string decimal = std::to_string(std::stoul(text.substr(at + prefix.size(), 8), nullptr, 16));
    text.replace(at + 1, 10, decimal);
  }
  return text;
}

class ProjectFilesTest : public PluginTest {
 protected:
  // The host writes its part of the file first, then the plug-in adds its section.
  int32_t SaveAs(const std::string& path) {
    // Overwrites what an earlier save left at this path, so the section read back afterwards comes
    // from the latest save.
    tavtest::WriteFile(path, kHostPart);
    return Api().SaveAs(path.c_str());
  }
  // Needs a started module: without one GetInfo leaves the name as it was, and there is none to
  // return.
  std::string DisplayName() {
    PluginInfo info{};
    Api().GetInfo(&info);
    return info.displayName;
  }

  tavtest::TempDir dir;
};

TEST_F(ProjectFilesTest, ExampleProjectsSaveAndReopenUnchanged) {
  const std::string styleSheet = tavtest::ConfigDir() + "/Ostrel/cpu/lm4f/style/cpu_lm4f.xsl";
  for (const Board& board : kBoards) {
    SCOPED_TRACE(board.target);
    // Started for the other board: the project file names its own chip.
    const Board& other = &board == &kBoards[0] ? kBoards[1] : kBoards[0];
    ASSERT_EQ(Start(Options(other.chip, other.target)), 0);
    const std::string example = CpuSection(tavtest::ReadFile(ExampleProject(board)));
    // CpuSection gives an empty string when it finds nothing; without this check the comparisons
    // below could pass on two empty texts.
    ASSERT_FALSE(example.empty());

    EXPECT_EQ(Api().OpenProjectFile(ExampleProject(board).c_str()), 0);
    EXPECT_EQ(DisplayName(), std::string(board.chip) + "(" + board.target + ")");
    const std::string project = dir.File(std::string(board.target) + ".tvq");
    ASSERT_EQ(SaveAs(project), 1);
    const std::string saved = tavtest::ReadFile(project);
    // The host part has the root and its first element on one line. The line break after the root
    // shows that the whole document is written anew, with the host's declaration and version kept.
    EXPECT_EQ(saved.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TavProject version=\"1.0\">\n", 0), 0u);
    EXPECT_NE(saved.find("<Project name=\"saved\"/>"), std::string::npos) << "the host's part stays";
    EXPECT_EQ(CpuSection(saved), example);

    // The ending .xml selects the export: pad values in decimal and the style sheet written beside
    // it. The .tvq above keeps them in hex.
    const std::string exported = dir.File(std::string("export/") + board.target + ".xml");
    ASSERT_EQ(SaveAs(exported), 1);
    EXPECT_EQ(CpuSection(tavtest::ReadFile(exported)), WithDecimalPads(example));
    EXPECT_EQ(tavtest::ReadFile(dir.File("export/cpu_lm4f.xsl")), tavtest::ReadFile(styleSheet));

    // The export must read back as well: its decimal pads, saved as a project again, have to give
    // the example's hex text.
    for (const std::string& reopened : {project, exported}) {
      EXPECT_EQ(Api().OpenProjectFile(reopened.c_str()), 0);
      const std::string again = dir.File("again.tvq");
      ASSERT_EQ(SaveAs(again), 1);
      EXPECT_EQ(CpuSection(tavtest::ReadFile(again)), example) << reopened;
    }
    // The next round starts for another chip and should not find this round's application.
    host.Finish();
  }
  EXPECT_TRUE(tavwin::RecordedMessageBoxes().empty());
}

TEST_F(ProjectFilesTest, OpenProjectAndNewProjectOfTheStartedChip) {
  const Board& board = kBoards[1];
  ASSERT_EQ(Start(Options(board.chip, board.target)), 0);
  EXPECT_EQ(Api().OpenProject(ExampleProject(board).c_str()), 0);
  ASSERT_EQ(SaveAs(dir.File("open.tvq")), 1);
  EXPECT_EQ(CpuSection(tavtest::ReadFile(dir.File("open.tvq"))), CpuSection(tavtest::ReadFile(ExampleProject(board))));

  // The example is still open here, so the checks on the fresh section also show that its
  // settings, such as the Ethernet in use, are gone.
  EXPECT_EQ(Api().NewProject(0), 0);
  ASSERT_EQ(SaveAs(dir.File("new.tvq")), 1);
  const std::string fresh = CpuSection(tavtest::ReadFile(dir.File("new.tvq")));
  EXPECT_NE(fresh.find("<UART name=\"UART7\" enable=\"false\">"), std::string::npos) << "the chip's eight UARTs";
  EXPECT_NE(fresh.find("<Ethernet name=\"Ethernet0\" enable=\"false\">"), std::string::npos);
  EXPECT_NE(fresh.find("<pad name=\"PC0\">0x92010001</pad>"), std::string::npos) << "the debug pins";
  EXPECT_EQ(fresh.find("PORTI"), std::string::npos) << "a port the chip lacks";

  EXPECT_EQ(Api().OpenProject(nullptr), 0);
  ASSERT_EQ(SaveAs(dir.File("none.tvq")), 1);
  // Opening no file gives the same configuration as a new project.
  EXPECT_EQ(CpuSection(tavtest::ReadFile(dir.File("none.tvq"))), fresh);
}

TEST_F(ProjectFilesTest, AFailedSaveLeavesTheFileByteForByte) {
  const Board& board = kBoards[0];
  ASSERT_EQ(Start(Options(board.chip, board.target)), 0);
  ASSERT_EQ(Api().OpenProjectFile(ExampleProject(board).c_str()), 0);
  for (const char* name : {"project.tvq", "project.xml"}) {
    SCOPED_TRACE(name);
    // Leaves just this round's message box to be counted below.
    tavwin::ClearMessageBoxes();
    const std::string path = dir.Write(name, kHostPart);
    // Starts at the success value, so the 0 checked below must come from SaveAs.
    int32_t result = 1;
    {
      // The host part fits into 1024 bytes but the file with its CPU section does not, so the
      // write fails on the way. The limit ends with the block, before the file is read back and
      // the next one is written.
      const tavtest::FileSizeLimit limit(1024);
      result = Api().SaveAs(path.c_str());
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(tavtest::ReadFile(path), kHostPart);
    ASSERT_EQ(tavwin::RecordedMessageBoxes().size(), 1u);
    EXPECT_EQ(tavwin::RecordedMessageBoxes()[0].text,
              "XMLException Error at file \"" + path + "\", line 0\n  Message: write error");
  }
  EXPECT_FALSE(tavtest::Exists(dir.File("cpu_lm4f.xsl"))) << "no style sheet beside a failed export";

  const std::string upper = dir.Write("project.TVQ", kHostPart);
  // No size limit applies here: the ending is compared with its case, so .TVQ is refused and the
  // file is left alone.
  EXPECT_EQ(Api().SaveAs(upper.c_str()), 0);
  EXPECT_EQ(tavtest::ReadFile(upper), kHostPart);
}

}  // namespace
