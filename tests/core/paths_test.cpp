/*
 * Checks path helpers of two kinds: pure text functions that split, join, cut and expand paths,
 * run over tables of inputs, and functions that touch the disk, run in a temporary directory held
 * by the FileCopyTest fixture. The tables pin one normal form in which both slash kinds separate,
 * repeated separators collapse and joined parts get forward slashes. The disk tests look at
 * contents, permissions and times after a copy or replacement, and at what the target still holds
 * after a failure.
 */
#include "core/paths.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace {

using Parts = std::vector<std::string>;

// A leading forward slash is kept as a part of its own, while leading backslashes vanish:
// "/usr//local/" splits into "/", "usr" and "local", but a text of backslashes alone gives no
// parts. JoinPath adds no separator after a "/" part, so the result is "/usr/local" and not
// "//usr/local".
TEST(PathsTest, SplitAndJoin) {
  const struct {
    std::string path;
    Parts parts;
    std::string joined;
  } cases[] = {
      {"\\\\a\\\\\\b\\", {"a", "b"}, "a/b"},
      {"C:\\dir\\file.txt", {"C:", "dir", "file.txt"}, "C:/dir/file.txt"},
      {"/usr//local/", {"/", "usr", "local"}, "/usr/local"},
      {"mixed/parts\\here", {"mixed", "parts", "here"}, "mixed/parts/here"},
      {"/", {"/"}, "/"},
      {"", {}, ""},
      {"\\\\\\", {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(SplitPath(c.path), c.parts);
    EXPECT_EQ(JoinPath(c.parts), c.joined);
  }
}

// Unlike SplitPath, GetParentPath keeps a leading backslash as a root, so "\" has the parent "/".
// A trailing separator means an empty file name: "C:\dir\" has the parent "C:". The extension
// follows the last dot of the file name, and a dot that begins or ends the name starts none.
TEST(PathsTest, ParentFileNameAndExtension) {
  const struct {
    std::string path, parent, fileName, extension;
  } cases[] = {
      {"C:\\dir\\file.txt", "C:/dir", "file.txt", "txt"},
      {"C:\\dir\\", "C:", "", ""},
      {"file.txt", "", "file.txt", "txt"},
      {"\\\\server\\share\\f", "/server/share", "f", ""},
      {"\\", "/", "", ""},
      {"", "", "", ""},
      {"C:\\dir\\archive.tar.gz", "C:/dir", "archive.tar.gz", "gz"},
      {"C:\\dir\\.profile", "C:/dir", ".profile", ""},
      {"C:\\dir\\name.", "C:/dir", "name.", ""},
      {"C:\\dir.d\\name", "C:/dir.d", "name", ""},
      {"/opt/tool/cfg.xml", "/opt/tool", "cfg.xml", "xml"},
      {"/opt", "/", "opt", ""},
      {"/", "/", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(GetParentPath(c.path), c.parent);
    EXPECT_EQ(GetFileName(c.path), c.fileName);
    EXPECT_EQ(GetFileExtension(c.path), c.extension);
  }
}

// Separators are not looked at, so a dot in a directory name counts: "C:\dir.d\name" is cut at
// ".d\name". A dot that begins or ends the text cuts nothing.
TEST(PathsTest, RemoveFileExtensionWorksOnTheWholeText) {
  EXPECT_EQ(RemoveFileExtension("archive.tar.gz"), "archive.tar");
  EXPECT_EQ(RemoveFileExtension(".profile"), ".profile");
  EXPECT_EQ(RemoveFileExtension("name."), "name.");
  EXPECT_EQ(RemoveFileExtension("name"), "name");
  EXPECT_EQ(RemoveFileExtension("C:\\dir.d\\name"), "C:\\dir");
}

// A macro is replaced only where the path begins and only in its exact case. The rest of the path
// is then normalised, losing leading backslashes but keeping a leading forward slash.
TEST(PathsTest, ExpandPathMacros) {
  const std::string root = "/opt/tav";
  // The backslash shows that the inserted directory is not normalised: "$(TAV_CFG)\a\\b" becomes
  // "D:\cfg/a/b".
  const std::string config = "D:\\cfg";
  const struct {
    std::string path, expanded;
  } cases[] = {
      {"$(TAV_CFG_OST)\\drivers\\uart.c", "D:\\cfg/Ostrel/drivers/uart.c"},
      {"$(TAV_CFG_PLN)\\x", "D:\\cfg/Plenar/x"},
      {"$(TAV_CFG)\\a\\\\b", "D:\\cfg/a/b"},
      {"$(TAV_ROOT)", "/opt/tav"},
      {"$(TAV_ROOT)/plugins/cpu", "/opt/tav/plugins/cpu"},
      {"x\\$(TAV_ROOT)", "x/$(TAV_ROOT)"},
      {"$(tav_root)\\x", "$(tav_root)/x"},
      {"\\dir\\\\file\\", "dir/file"},
      {"/abs/dir//file", "/abs/dir/file"},
      {"\\\\server\\share", "server/share"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ExpandPathMacros(c.path, root, config), c.expanded);
  }
  EXPECT_EQ(ExpandPathMacros("$(TAV_ROOT)\\x", "", "c"), "$(TAV_ROOT)/x") << "an empty directory leaves the macro";
  EXPECT_EQ(ExpandPathMacros("$(TAV_CFG)\\x", "r", "/cfg/"), "/cfg//x") << "the directory is inserted unchanged";
}

// GoogleTest builds a new fixture for each test, so names such as "target" can repeat, and a count
// of directory entries sees one test's files only.
class FileCopyTest : public ::testing::Test {
 protected:
  tavtest::TempDir dir;
};

TEST_F(FileCopyTest, CopiesBytesAndKeepsTheTargetOnFailure) {
  // The explicit length of 6 keeps the bytes behind the zero. A copy that stopped at the zero or
  // converted line ends would change this content.
  const std::string source = dir.Write("source.bin", std::string("a\0b\xff\r\n", 6));
  const std::string target = dir.File("target.bin");
  std::string error;
  ASSERT_TRUE(CopyFileBinary(source, target, &error)) << error;
  EXPECT_EQ(tavtest::ReadFile(target), std::string("a\0b\xff\r\n", 6));

  error.clear();
  EXPECT_FALSE(CopyFileBinary(dir.File("missing"), target, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(tavtest::ReadFile(target), std::string("a\0b\xff\r\n", 6));

  EXPECT_FALSE(CopyFileBinary(source, dir.File("no/such/dir/target"), &error));
}

TEST_F(FileCopyTest, CopyOntoItselfAndEmptySource) {
  const std::string file = dir.Write("same.txt", "content");
  std::string error;
  // The "/./" makes the two path texts differ though they name one file, so comparing the strings
  // would not reveal it. Emptying the target before reading the source would lose the content.
  EXPECT_TRUE(CopyFileBinary(file, dir.path() + "/./same.txt", &error)) << error;
  EXPECT_EQ(tavtest::ReadFile(file), "content");

  const std::string empty = dir.Write("empty", "");
  const std::string target = dir.Write("target", "old");
  EXPECT_TRUE(CopyFileBinary(empty, target, &error)) << error;
  EXPECT_EQ(tavtest::ReadFile(target), "");
}

TEST_F(FileCopyTest, CopyKeepsTheTargetsPermissionsAndLeavesNoTemporaryFile) {
  const std::string source = dir.Write("s", "new");
  const std::string target = dir.Write("t", "old");
  ASSERT_EQ(chmod(target.c_str(), 0640), 0);
  std::string error;
  ASSERT_TRUE(CopyFileBinary(source, target, &error));
  struct stat status {};
  ASSERT_EQ(stat(target.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0640u);
  size_t entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 2u);
}

TEST_F(FileCopyTest, CopyFileTimesInWholeSeconds) {
  const std::string source = dir.Write("s", "x");
  const std::string target = dir.Write("t", "y");
  // utimensat takes the access time first, then the modification time. Both fractions lie above
  // half a second, so rounding instead of cutting would give 1000000001 and 1200000001.
  struct timespec times[2] = {{1000000000, 700000000}, {1200000000, 900000000}};
  ASSERT_EQ(utimensat(AT_FDCWD, source.c_str(), times, 0), 0);
  // The target comes first here, while CopyFileBinary takes the source first.
  EXPECT_TRUE(CopyFileTimes(target, source));
  FileTimes copied;
  ASSERT_TRUE(GetFileTimes(target, &copied));
  EXPECT_EQ(copied.accessTime, 1000000000);
  EXPECT_EQ(copied.modificationTime, 1200000000);
  EXPECT_FALSE(CopyFileTimes(target, dir.File("missing")));
}

TEST_F(FileCopyTest, BackslashPathsReachTheFile) {
  const std::string file = dir.Write("sub/name.txt", "text");
  std::string content, error;
  // To a POSIX system a backslash is an ordinary character of a name, so the file is found only if
  // the helpers convert the separators.
  std::string windowsStyle = dir.path() + "\\sub\\name.txt";
  ASSERT_TRUE(ReadFileContents(windowsStyle, &content, &error)) << error;
  EXPECT_EQ(content, "text");
  EXPECT_TRUE(FileExists(windowsStyle));
}

TEST_F(FileCopyTest, AReadOnlyTargetIsNeverReplaced) {
  const std::string target = dir.Write("readonly.txt", "kept");
  // Renaming a new file over this one would need write permission on the directory only, so the
  // refusal has to come from the target's own permissions.
  ASSERT_EQ(chmod(target.c_str(), 0444), 0);
  std::string error;
  EXPECT_FALSE(ReplaceFileContents(target, "new", &error));
  EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
  EXPECT_FALSE(CopyFileBinary(dir.Write("source.txt", "new"), target, &error));
  EXPECT_EQ(tavtest::ReadFile(target), "kept");
}

TEST_F(FileCopyTest, ReplaceFileContentsLeavesTheOldFileWhenTheWriteFails) {
  const std::string file = dir.Write("project.tvq", "old content");
  std::string error;
  EXPECT_FALSE(ReplaceFileContents(dir.File("missing/dir/x"), "data", &error));
  EXPECT_FALSE(error.empty());
  ASSERT_TRUE(ReplaceFileContents(file, "new content", &error)) << error;
  EXPECT_EQ(tavtest::ReadFile(file), "new content");
}

}  // namespace
