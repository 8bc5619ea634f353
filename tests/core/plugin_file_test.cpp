/*
 * Loads small plugin definitions from a temporary file and checks the fields they fill and the
 * error texts. The fixture's Load helper writes the text and loads it into the same object each
 * time, so a second call in a test starts from the fields that the first one left.
 */
#include "core/zovap_plugin_file.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace {

class PluginFileTest : public ::testing::Test {
 protected:
  bool Load(const std::string& content, CString* error) {
    return file.Load(dir.Write("plugin.xml", content).c_str(), *error);
  }
  tavtest::TempDir dir;
  CZOVApPluginFileCpu file;
};

// Names are matched by case and only among the root's direct children, so "chipfile" and the
// DllFile inside Other are passed over.
TEST_F(PluginFileTest, ReadsEachTextAndTheLastOfANameWins) {
  CString error;
  ASSERT_TRUE(
      Load("<any class=\"cpu\"><DllFile>a.so</DllFile><StyleSheet>one.xsl</StyleSheet>"
           "<StyleSheet>two.xsl</StyleSheet><chipfile>ignored</chipfile><ChipFile>chips.xml</ChipFile>"
           "<Other><DllFile>nested</DllFile></Other><VemoFile/><CompilerDir><!--c-->x</CompilerDir>"
           "<KernelPlugin>k</KernelPlugin></any>",
           &error))
      << error.GetString();
  EXPECT_EQ(file.m_class, "cpu");
  EXPECT_EQ(file.m_dllFile, "a.so");
  EXPECT_EQ(file.m_styleSheet, "two.xsl");
  EXPECT_EQ(file.m_chipFile, "chips.xml");
  EXPECT_EQ(file.m_vemoFile, "");
  EXPECT_EQ(file.m_compilerDir, "") << "an element that begins with a comment has no text";
  EXPECT_EQ(file.m_kernelPlugin, "k");
  EXPECT_EQ(file.m_path, dir.File("plugin.xml"));
}

// An element that is present but empty clears its field, while an absent one leaves it: m_chipFile
// goes from "c.xml" to "", m_dllFile stays "a.so".
TEST_F(PluginFileTest, ALaterLoadKeepsTheTextsItDoesNotHold) {
  CString error;
  ASSERT_TRUE(Load("<d class=\"first\"><DllFile>a.so</DllFile><ChipFile>c.xml</ChipFile></d>", &error));
  ASSERT_TRUE(Load("<d><ChipFile></ChipFile></d>", &error));
  EXPECT_EQ(file.m_class, "first");
  EXPECT_EQ(file.m_dllFile, "a.so");
  EXPECT_EQ(file.m_chipFile, "");
}

TEST_F(PluginFileTest, ErrorTexts) {
  CString error;
  const std::string missing = dir.File("missing.xml");
  EXPECT_FALSE(file.Load(missing.c_str(), error));
  EXPECT_EQ(
      error,
      ("XMLException Error at file \"" + missing + "\", line 0, column 0\n   Message: Failed to open file").c_str());

  EXPECT_FALSE(Load("<d>\n  <DllFile>x</Dll>\n</d>", &error));
  EXPECT_EQ(error.Left(error.Find(", line")).str(), "XMLException Error at file \"" + dir.File("plugin.xml") + "\"");
  EXPECT_NE(error.Find(", line 2, column "), -1) << error.GetString();
  EXPECT_NE(error.Find("\n   Message: "), -1);

  ASSERT_EQ(mkdir(dir.File("dir.xml").c_str(), 0755), 0);
  EXPECT_FALSE(file.Load(dir.File("dir.xml").c_str(), error));
  EXPECT_EQ(error, ("XMLException Error at file \"" + dir.File("dir.xml") +
                    "\", line 0, column 0\n   Message: Failed to open file")
                       .c_str());

  std::string deep = "<d>\n";
  for (int i = 0; i < 50000; ++i) deep += "<a>";
  EXPECT_FALSE(Load(deep, &error));
  EXPECT_EQ(error, ("XMLException Error at file \"" + dir.File("plugin.xml") +
                    "\", line 2, column 1534\n   Message: the elements nest deeper than 512 levels")
                       .c_str());

  EXPECT_FALSE(Load("<!-- only a comment -->", &error));
  EXPECT_NE(error.Find("XMLException Error at file \""), -1) << error.GetString();
}

}  // namespace
