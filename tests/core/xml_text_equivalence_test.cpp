// ReadXmlText parses a text in place; Boost's read_xml of the same text
// through a stream is the behaviour it keeps: the same tree, or the same
// error message at the same line. Compared over a table of tricky texts and
// over random mutations of the example definitions.
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <boost/property_tree/xml_parser.hpp>

#include "core/hlv_xml_reader.h"
#include "tests/support/test_support.h"

namespace {

namespace xml = boost::property_tree::xml_parser;

struct Reading {
  bool read = false;
  boost::property_tree::ptree tree;
  std::string message;
  unsigned long line = 0;
};

Reading ThroughTheStream(const std::string& text) {
  Reading reading;
  std::istringstream stream(text);
  try {
    xml::read_xml(stream, reading.tree, xml::no_comments | xml::trim_whitespace);
    reading.read = true;
  } catch (const xml::xml_parser_error& error) {
    reading.message = error.message();
    reading.line = error.line();
  }
  return reading;
}

Reading InPlace(std::string text) {
  Reading reading;
  try {
    ReadXmlText(text, reading.tree, "file.xml");
    reading.read = true;
  } catch (const xml::xml_parser_error& error) {
    reading.message = error.message();
    reading.line = error.line();
  }
  return reading;
}

void ExpectSameReading(const std::string& text) {
  const Reading expected = ThroughTheStream(text);
  const Reading actual = InPlace(text);
  EXPECT_EQ(actual.read, expected.read) << text;
  EXPECT_TRUE(actual.tree == expected.tree) << text;
  EXPECT_EQ(actual.message, expected.message) << text;
  EXPECT_EQ(actual.line, expected.line) << text;
}

TEST(XmlTextEquivalenceTest, TrickyTextsReadAsThroughTheStream) {
  const std::vector<std::string> texts = {
      "",
      " ",
      "<a/>",
      "\xEF\xBB\xBF<a x='1'/>",
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\n  <b c=\"&lt;&amp;&#65;&#x42;\">  text  with   blanks "
      "</b>\n</a>\n",
      "<a><!-- a comment --><b/><!-- another --></a>",
      "<a><![CDATA[ <not> an element ]]>tail</a>",
      "<a>one<b/>two<c/>three</a>",
      "<a><b>1</b><b>2</b><b>3</b></a>",
      "<a x=\"1\" y='2' z=\"\"/>",
      "<a>\n\n\n<b>\n</a>",
      "<a>\n<b></c>\n</a>",
      "<a",
      "<a x=\"1></a>",
      "\n\n<a>&unknown;</a>",
      "<a/><b/>",
      "<!DOCTYPE a><a/>",
      "<?pi stuff?><a/>",
      "text only",
      std::string("<a>x\0y</a>", 10),
      std::string("<a/>\0<b", 7),
      std::string("\0", 1),
      "<a>\xe3\x82\xaf\xe3\x83\xad\xe3\x83\x83\xe3\x82\xaf</a>",
      "<a b=\"\xff\xfe\"/>",
      "</a>",
      "<a></a></a>",
      "<a>\r\n<b/>\r\n</a>\r\n",
  };
  for (const std::string& text : texts) ExpectSameReading(text);
}

// The example definitions, each cut short, and with a byte replaced here
// and there: every way a real file can be malformed on its way.
TEST(XmlTextEquivalenceTest, MutatedDefinitionsReadAsThroughTheStream) {
  const std::string text = tavtest::ReadFile(tavtest::ConfigDir() + "/Ostrel/cpu/lm4f/Ethernet.vemo");
  ASSERT_FALSE(text.empty());
  ExpectSameReading(text);
  std::mt19937 random(1107);
  std::uniform_int_distribution<size_t> position(0, text.size() - 1);
  const std::string bytes("<>/=\"'&!?[]-\n \0x", 16);
  std::uniform_int_distribution<size_t> byte(0, bytes.size() - 1);
  for (int i = 0; i < 300; ++i) {
    ExpectSameReading(text.substr(0, position(random)));
    std::string mutated = text;
    for (int n = 0; n < 3; ++n) mutated[position(random)] = bytes[byte(random)];
    ExpectSameReading(mutated);
    if (HasFailure()) break;
  }
}

}  // namespace
