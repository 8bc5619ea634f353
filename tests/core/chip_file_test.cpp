/*
 * Checks how a chip list in XML becomes a model, how a second read into the same model behaves,
 * and what a failed read reports. The fixture writes each text to one file in a temporary
 * directory and loads it into a model and an error text that live through the whole test, so later
 * loads in a test meet what earlier ones left.
 */
#include "core/chip_file.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace {

class ChipFileTest : public ::testing::Test {
 protected:
  bool Load(const std::string& content) { return LoadChipFile(error, dir.Write("chips.xml", content).c_str(), model); }
  tavtest::TempDir dir;
  ChipFileInfo model;
  CString error;
};

TEST_F(ChipFileTest, EverySiblingAfterTheFirstChipIsAChip) {
  // The element before the first chip is passed over, but the plain element after it counts, which
  // gives four chips: A, B, a nameless one and the second A. The targets follow the same rule: x
  // is skipped, then T1, T2 and the nameless target make three.
  ASSERT_TRUE(
      Load("<chips vendor=\"TI\" core=\"Cortex-M4F\"><ignored name=\"before\"/>"
           "<chip name=\"A\" vemo_file=\"a.vemo\"><description>first</description>"
           "<targets><x name=\"skipped\"/><target name=\"T1\" init-project=\"p1.tvq\"/>"
           "<other name=\"T2\"/><target init-project=\"p3.tvq\"/></targets></chip>"
           "<chip name=\"B\"><description><!-- c -->text</description></chip><plain/>"
           "<chip name=\"A\" vemo_file=\"duplicate.vemo\"/></chips>"));
  ASSERT_EQ(model.chips.size(), 4u);
  EXPECT_EQ(model.vendor, "TI");
  EXPECT_EQ(model.core, "Cortex-M4F");
  const ChipInfo* a = FindChipByName(model, "A");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->vemoFile, "a.vemo") << "the first of two chips of one name is found";
  EXPECT_EQ(a->owner, &model);
  EXPECT_EQ(a->description, "first");
  ASSERT_EQ(a->targets.size(), 3u);
  EXPECT_EQ(a->targets[1].name, "T2");
  EXPECT_EQ(a->targets[1].initProject, "");
  const ChipTargetInfo* unnamed = FindChipTarget(*a, "");
  ASSERT_NE(unnamed, nullptr);
  EXPECT_EQ(unnamed->initProject, "p3.tvq");
  EXPECT_EQ(FindChipTarget(*a, "T9"), nullptr);
  EXPECT_EQ(FindChipByName(model, "B")->description, "") << "a description that begins with a comment";
  // The third entry comes from the plain element, which has no attributes, so its name is empty.
  const ChipInfo& third = *std::next(model.chips.begin(), 2);
  EXPECT_EQ(third.name, "");
  EXPECT_TRUE(third.targets.empty());
  EXPECT_EQ(FindChipByName(model, "C"), nullptr);
}

TEST_F(ChipFileTest, RereadingReplacesTheListAndKeepsAbsentAttributes) {
  ASSERT_TRUE(Load("<chips vendor=\"TI\" family=\"Tiva\"><chip name=\"A\"/><chip name=\"B\"/></chips>"));
  ASSERT_TRUE(Load("<chips family=\"TM4C\"><chip name=\"A\"/><chip name=\"B\"/></chips>"));
  EXPECT_EQ(model.chips.size(), 2u);
  EXPECT_EQ(model.vendor, "TI");
  EXPECT_EQ(model.family, "TM4C");
  // With no chip element at all the read still succeeds and empties the list.
  ASSERT_TRUE(Load("<chips><nothing/></chips>"));
  EXPECT_TRUE(model.chips.empty());
}

TEST_F(ChipFileTest, AFailedReadLeavesTheModel) {
  ASSERT_TRUE(Load("<chips vendor=\"TI\"><chip name=\"A\"/></chips>"));
  // A wrong closing tag, a document without an element and an empty file each have to fail before
  // anything is stored.
  for (const char* broken : {"<chips vendor=\"X\"><chip name=\"B\"></chips>", "<!-- no element -->", ""}) {
    SCOPED_TRACE(broken);
    EXPECT_FALSE(Load(broken));
    EXPECT_NE(error.Find("XMLException Error at file \""), -1);
    EXPECT_NE(error.Find(", column "), -1);
    ASSERT_EQ(model.chips.size(), 1u);
    EXPECT_EQ(model.chips.front().name, "A");
    EXPECT_EQ(model.vendor, "TI");
  }
  std::string deep = "<chips><chip name=\"B\">";
  for (int i = 0; i < 50000; ++i) deep += "<description>";
  // The 50000 open elements would exhaust the stack of a recursive parser, so the depth limit has
  // to stop the read first.
  EXPECT_FALSE(Load(deep));
  EXPECT_NE(error.Find("the elements nest deeper than 512 levels"), -1) << error.GetString();
  // TinyXML takes what a comment may not hide from it: no reading holds more
  // elements than the text could.
  std::string comments = "<chips>";
  // Each round adds three bracketed c, 15000 in all, and they count towards the 512 levels.
  for (int i = 0; i < 5000; ++i) comments += "<!--<c>--><?x <c>?><!X <c>>";
  EXPECT_FALSE(Load(comments + "</chips>"));
  EXPECT_NE(error.Find("the elements nest deeper than 512 levels"), -1) << error.GetString();
  ASSERT_EQ(model.chips.size(), 1u);

  const std::string missing = dir.File("none.xml");
  EXPECT_FALSE(LoadChipFile(error, missing.c_str(), model));
  // A file that cannot be opened has no position, so line and column are 0.
  EXPECT_EQ(
      error,
      ("XMLException Error at file \"" + missing + "\", line 0, column 0\n   Message: Failed to open file").c_str());
}

}  // namespace
