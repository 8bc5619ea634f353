// The copies of one list are synced together, and still read as one copy
// after the other: a later entry with the name of an earlier one sees the
// earlier copy, a failure stops no other copy, the lines keep the list's
// order and no temporary file is left.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/integration/plugin_fixture.h"

namespace {

using Line = std::pair<int32_t, std::string>;

class CopyListTest : public PluginTest {
 protected:
  // A chip whose settings hold only a copy list of the given sources.
  void StartWithCopies(const std::vector<std::string>& sources) {
    std::string entries;
    for (const std::string& source : sources) entries += "<file>" + source + "</file>";
    config.Write("Ostrel/gen/chips.xml", "<chips><chip name=\"TM4C123GH6PM\" vemo_file=\"gen.vemo\"/></chips>");
    config.Write("Ostrel/gen/plugin.xml", "<d><ChipFile>$(TAV_CFG_OST)\\gen\\chips.xml</ChipFile></d>");
    config.Write("Ostrel/gen/gen.vemo",
                 "<Settings><chips><chip name=\"TM4C123GH6PM\"/></chips><Configurations/>"
                 "<SourceGeneration><CopyFiles>" +
                     entries + "</CopyFiles></SourceGeneration></Settings>");
    tavhost::StartOptions options = Options("TM4C123GH6PM", "-");
    options.configDir = config.path();
    options.descriptionPath = config.File("Ostrel/gen/plugin.xml");
    ASSERT_EQ(Start(options), 0);
    ASSERT_EQ(Api().NewProject(0), 0);
  }

  // A source file with its modification time.
  std::string Source(const std::string& path, const std::string& content, time_t modified) {
    const std::string file = sources.Write(path, content);
    SetTime(file, modified);
    return file;
  }

  static void SetTime(const std::string& file, time_t modified) {
    const struct timespec times[2] = {{modified, 0}, {modified, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
  }

  std::vector<Line> Generate() {
    host.ClearMessages();
    EXPECT_EQ(Api().GenerateSources(output.path().c_str()), 0);
    std::vector<Line> lines;
    for (const tavhost::OutputLineCopy& line : host.OutputLines()) lines.emplace_back(line.kind, line.text);
    return lines;
  }

  Line Success(const std::string& name) const {
    return {kOutputInformation, output.File(name) + " :" + tavtest::Cp932("成功")};
  }
  Line Failure(const std::string& name) const {
    return {kOutputInformation, output.File(name) + " :" + tavtest::Cp932("失敗")};
  }
  static Line Error(const std::string& text) { return {kOutputError, "\t" + text}; }

  std::set<std::string> OutputNames() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(output.path())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  }

  static time_t ModificationTime(const std::string& file) {
    struct stat status {};
    EXPECT_EQ(stat(file.c_str(), &status), 0);
    return status.st_mtime;
  }

  tavtest::TempDir config;
  tavtest::TempDir sources;
  tavtest::TempDir output;
};

TEST_F(CopyListTest, CopiesOfOneListReadAsOneAfterTheOther) {
  const std::string readOnly = output.Write("ro.h", "kept");
  SetTime(readOnly, 100);
  ASSERT_EQ(chmod(readOnly.c_str(), 0444), 0);
  StartWithCopies({
      Source("a/x.h", "A", 1000),  // copied
      Source("b/x.h", "B", 2000),  // newer than the copy of a/x.h: copied over it
      Source("c/y.h", "C", 3000),  // copied
      Source("d/y.h", "D", 500),   // older than the copy of c/y.h: skipped
      sources.File("missing/z.h"),
      Source("e/ro.h", "E", 4000),  // the read-only target stays
      Source("f/w.h", "F", 5000),
  });
  const std::vector<Line> expected = {
      Success("x.h"),  Success("x.h"),
      Success("y.h"),  Success("y.h"),
      Failure("z.h"),  Error(sources.File("missing/z.h")),
      Failure("ro.h"), Error("cannot open \"" + readOnly + "\": Permission denied"),
      Success("w.h"),
  };
  EXPECT_EQ(Generate(), expected);
  EXPECT_EQ(tavtest::ReadFile(output.File("x.h")), "B");
  EXPECT_EQ(ModificationTime(output.File("x.h")), 2000);
  EXPECT_EQ(tavtest::ReadFile(output.File("y.h")), "C");
  EXPECT_EQ(ModificationTime(output.File("y.h")), 3000);
  EXPECT_EQ(tavtest::ReadFile(readOnly), "kept");
  EXPECT_EQ(tavtest::ReadFile(output.File("w.h")), "F");
  EXPECT_EQ(OutputNames(), (std::set<std::string>{"ro.h", "w.h", "x.h", "y.h"})) << "no temporary file is left";
}

TEST_F(CopyListTest, AListOfCopiesThatAreUpToDateRewritesNothing) {
  StartWithCopies({Source("a/one.h", "1", 1000), Source("a/two.h", "2", 1000)});
  EXPECT_EQ(Generate(), (std::vector<Line>{Success("one.h"), Success("two.h")}));
  struct stat first {};
  ASSERT_EQ(stat(output.File("one.h").c_str(), &first), 0);
  EXPECT_EQ(Generate(), (std::vector<Line>{Success("one.h"), Success("two.h")}));
  struct stat again {};
  ASSERT_EQ(stat(output.File("one.h").c_str(), &again), 0);
  EXPECT_EQ(again.st_ino, first.st_ino) << "an up-to-date copy is not replaced";
}

}  // namespace
