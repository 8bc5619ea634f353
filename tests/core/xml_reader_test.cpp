/*
 * Runs CHLVXmlReader over files in a temporary directory and checks the tree it leaves in m_tree,
 * the error text and the message box that a failed read records. Trees are inspected through
 * FirstChild and AttributeText, which match names literally. The last test hands a tree from one
 * reader object to the next with KeepForNextRead, so that state lives outside the readers.
 */
#include "core/hlv_xml_reader.h"

#include <sys/stat.h>

#include <gtest/gtest.h>
#include <tavwin/message_box.h>

#include "core/ptree_helpers.h"
#include "tests/support/test_support.h"

namespace {

class XmlReaderTest : public ::testing::Test {
 protected:
  // Each call replaces the reader and its tree. The reader stays in the fixture so that a test can
  // look at m_tree after the read.
  bool Read(const std::string& name, const std::string& content, std::string* error) {
    reader = std::make_unique<CHLVXmlReader>(dir.Write(name, content));
    return reader->Read(*error);
  }
  tavtest::TempDir dir;
  std::unique_ptr<CHLVXmlReader> reader;
};

TEST_F(XmlReaderTest, MissingFileIsReportedWithLineZero) {
  const std::string path = dir.File("missing.vemo");
  CHLVXmlReader missing(path);
  std::string error;
  EXPECT_FALSE(missing.Read(error));
  EXPECT_EQ(error, "XMLException Error at file \"" + path + "\", line 0\n  Message: cannot open file");
  const auto& boxes = tavwin::RecordedMessageBoxes();
  // A count of one relies on the recorded list being empty when the test starts.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, error);
  EXPECT_EQ(boxes[0].style, MB_ICONERROR);
  EXPECT_EQ(boxes[0].owner, nullptr);
  EXPECT_EQ(boxes[0].caption, "Error");
}

TEST_F(XmlReaderTest, ADirectoryCannotBeOpenedAsAFile) {
  const std::string path = dir.File("Ethernet.vemo");
  // Opening a directory for reading can succeed on POSIX and fail only at the first read, yet the
  // error must be the same as for a missing file.
  ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
  CHLVXmlReader directory(path);
  std::string error;
  EXPECT_FALSE(directory.Read(error));
  EXPECT_EQ(error, "XMLException Error at file \"" + path + "\", line 0\n  Message: cannot open file");
  EXPECT_EQ(tavwin::RecordedMessageBoxes().size(), 1u);
}

TEST_F(XmlReaderTest, AFileNestedTooDeeplyIsAFailedReadBeforeItIsParsed) {
  std::string deep = "<TavProject>\n<CPU><Core>\n";
  for (int i = 0; i < 50000; ++i) deep += "<a>";
  for (int i = 0; i < 50000; ++i) deep += "</a>";
  deep += "</Core></CPU></TavProject>\n";
  std::string error;
  EXPECT_FALSE(Read("deep.tvq", deep, &error));
  EXPECT_EQ(error, "XMLException Error at file \"" + dir.File("deep.tvq") +
                       "\", line 3\n  Message: the elements nest deeper than 512 levels");
  EXPECT_TRUE(reader->m_tree.empty());
}

TEST_F(XmlReaderTest, LessThanSignsInCommentsDataAndAttributesAreNoNesting) {
  std::string noise;
  // 1000 tags would pass the limit of 512 if the scan counted them in any of the three places.
  for (int i = 0; i < 1000; ++i) noise += "<x>";
  std::string error;
  ASSERT_TRUE(Read("n.xml", "<r a=\"" + noise + "\"><!--" + noise + "--><c><![CDATA[" + noise + "]]></c></r>", &error))
      << error;
  EXPECT_EQ(AttributeText(*FirstChild(reader->m_tree, "r"), "a"), noise);
}

TEST_F(XmlReaderTest, UnclosedElementGivesTheParsersLineAndKeepsTheTree) {
  std::string error;
  ASSERT_TRUE(Read("good.xml", "<a><b>1</b></a>", &error));
  const std::string path = dir.Write("bad.xml", "<a>\n<b>\n</b>\n");
  CHLVXmlReader bad(path);
  // The reader starts with a filled tree, so the comparison at the end shows that a failed parse
  // neither clears nor partly fills it.
  bad.m_tree = reader->m_tree;
  EXPECT_FALSE(bad.Read(error));
  EXPECT_EQ(error.rfind("XMLException Error at file \"" + path + "\", line ", 0), 0u) << error;
  EXPECT_EQ(error.find(", line 0"), std::string::npos) << error;
  EXPECT_NE(error.find("\n  Message: "), std::string::npos);
  EXPECT_EQ(bad.m_tree, reader->m_tree);
}

TEST_F(XmlReaderTest, CommentsDropAndTextsAreTrimmed) {
  std::string error;
  ASSERT_TRUE(Read("c.xml", "<root a=\"1\"><!-- note --><t>\n   two   words \n</t></root>", &error)) << error;
  const PTree* root = FirstChild(reader->m_tree, "root");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(AttributeText(*root, "a"), "1");
  ASSERT_NE(FirstChild(*root, "t"), nullptr);
  // Runs of blanks inside the text shrink to one as well, not only those at its ends.
  EXPECT_EQ(FirstChild(*root, "t")->data(), "two words");
  // Boost stores a comment under this key when it keeps comments.
  EXPECT_EQ(FirstChild(*root, "<xmlcomment>"), nullptr);
}

TEST_F(XmlReaderTest, DocumentWithoutElementIsAFailedRead) {
  std::string error;
  EXPECT_FALSE(Read("empty.xml", "<?xml version=\"1.0\"?>\n<!-- nothing -->\n", &error));
  EXPECT_EQ(error.rfind("XMLException Error at file \"", 0), 0u) << error;
  EXPECT_EQ(tavwin::RecordedMessageBoxes().size(), 1u);
}

TEST_F(XmlReaderTest, FirstChildOfANameWins) {
  std::string error;
  ASSERT_TRUE(Read("d.xml", "<r><x a=\"first\"/><x a=\"second\"/><x.y a=\"dotted\"/></r>", &error));
  const PTree* root = FirstChild(reader->m_tree, "r");
  EXPECT_EQ(AttributeText(*FirstChild(*root, "x"), "a"), "first");
  // Boost's own path lookup treats a dot as a separator and would search for y below x. FirstChild
  // has to take "x.y" as one name.
  EXPECT_EQ(AttributeText(*FirstChild(*root, "x.y"), "a"), "dotted");
  EXPECT_EQ(AttributeText(*root, "absent", "fallback"), "fallback");
}

TEST_F(XmlReaderTest, KeysOfOneLengthAndFirstCharacterAreToldApartByTheRest) {
  std::string error;
  // The names nab and nac agree in length and first character, so only the last one decides. The
  // key "na" begins both and still finds nothing.
  ASSERT_TRUE(Read("k.xml", R"(<r><nab a="1"/><nac a="2"/><cab a="3"/><n a="4"/></r>)", &error));
  const PTree* root = FirstChild(reader->m_tree, "r");
  const std::string key = "nac";
  EXPECT_EQ(AttributeText(*FirstChild(*root, key), "a"), "2");
  EXPECT_EQ(AttributeText(*FirstChild(*root, std::string_view("cab")), "a"), "3");
  EXPECT_EQ(AttributeText(*FirstChild(*root, "n"), "a"), "4");
  EXPECT_EQ(FirstChild(*root, "nad"), nullptr);
  EXPECT_EQ(FirstChild(*root, "na"), nullptr);
  EXPECT_EQ(FirstChild(*root, ""), nullptr) << "no element has an empty name";
}

}  // namespace

namespace {

TEST(XmlReaderKeepTest, AKeptTreeServesOnlyTheNextReadOfTheUnchangedFile) {
  tavtest::TempDir dir;
  const std::string path = dir.Write("project.tvq", "<TavProject><CPU a=\"1\"/></TavProject>");
  std::string error;
  CHLVXmlReader first(path);
  ASSERT_TRUE(first.Read(error));
  // The tree leaves the reader here, so m_tree is empty afterwards and first can no longer be used
  // to look anything up.
  first.KeepForNextRead();
  EXPECT_TRUE(first.m_tree.empty());
  CHLVXmlReader second(path);
  ASSERT_TRUE(second.Read(error));
  EXPECT_EQ(AttributeText(*FirstChild(*FirstChild(second.m_tree, "TavProject"), "CPU"), "a"), "1");

  second.KeepForNextRead();
  // The new text is one byte longer, so the file's size differs even if both writes get the same
  // timestamp.
  tavtest::WriteFile(path, "<TavProject><CPU a=\"22\"/></TavProject>");
  CHLVXmlReader changed(path);
  ASSERT_TRUE(changed.Read(error));
  EXPECT_EQ(AttributeText(*FirstChild(*FirstChild(changed.m_tree, "TavProject"), "CPU"), "a"), "22")
      << "a changed file is read again";

  changed.KeepForNextRead();
  const std::string other = dir.Write("other.tvq", "<TavProject/>");
  CHLVXmlReader another(other);
  ASSERT_TRUE(another.Read(error));
  // The kept tree has a CPU element below TavProject and this file has none, so a size of 0 shows
  // which of them was read.
  EXPECT_EQ(FirstChild(another.m_tree, "TavProject")->size(), 0u) << "another file is not served the kept tree";
}

}  // namespace
