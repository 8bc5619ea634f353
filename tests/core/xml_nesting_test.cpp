// The nesting scan that keeps too deep a file from the recursive parsers: a
// table of texts whose markup holds "<" where no element opens, and where
// the limit falls.
#include "core/xml_nesting.h"

#include <gtest/gtest.h>

namespace {

// Nested(2) gives "<a><a></a></a>". Attributes passed along with the name are repeated in the
// closing tags too, which has no effect on the 513-level case, since the limit is already passed
// among the opening tags.
std::string Nested(size_t depth, const std::string& name = "a") {
  std::string text;
  for (size_t i = 0; i < depth; ++i) text += "<" + name + ">";
  for (size_t i = 0; i < depth; ++i) text += "</" + name + ">";
  return text;
}

// Three levels of elements around a body that must open none.
std::string Around(const std::string& body) { return "<r><s><t>" + body + "</t></s></r>"; }

struct NestingCase {
  const char* what;
  std::string text;
  bool tooDeep;
};

TEST(XmlNestingTest, MarkupThatHoldsLessThanSignsOpensNoElement) {
  const std::string opens(600, '<');
  // The first 600 * 3 characters of Nested(600) are its opening tags alone. Counted as elements
  // they would pass the limit of 512, so a result of false shows that the scan skipped them.
  const std::string elements = Nested(600).substr(0, 600 * 3);  // "<a><a>..." unclosed
  const NestingCase cases[] = {
      {"a comment", Around("<!--" + elements + "-->"), false},
      {"a comment that looks closed early", Around("<!-- -- > --" + elements + "-->"), false},
      {"a CDATA section", Around("<![CDATA[" + elements + "]]>"), false},
      {"a double-quoted attribute", Around("<x v=\"" + elements + "\"/>"), false},
      {"a single-quoted attribute", Around("<x v='" + elements + "'>text</x>"), false},
      {"a quote inside the other quotes", Around("<x v='\"' w=\"'\">" + std::string("</x>")), false},
      {"a processing instruction", Around("<?pi " + elements + "?>"), false},
      {"a processing instruction with >", Around("<?pi > </t></s></r> " + elements + "?>"), false},
      {"a declaration", "<?xml version=\"1.0\"?>" + Around("x"), false},
      {"a document type with brackets", "<!DOCTYPE r [ <!ENTITY e \"" + elements + "\"> ]>" + Around("x"), false},
      {"a bare less-than sign in a value", Around("<x v=\"" + opens + "\"/>"), false},
      {"entities", Around("&lt;&#60;&#x3c;" + std::string(600, ' ')), false},
      {"512 levels", Nested(512), false},
      {"600 elements side by side", Around([] {
         std::string siblings;
         for (int i = 0; i < 600; ++i) siblings += "<a/><b></b>";
         return siblings;
       }()),
       false},
      {"513 levels", Nested(513), true},
      {"513 levels with attributes", Nested(513, "a b=\"<\" c='>'"), true},
      {"513 levels under a comment", "<!-- x -->" + Nested(513), true},
      {"513 levels that never close", elements.substr(0, 513 * 3), true},
      {"a malformed text stops the scan", "<a =" + elements, false},
      {"a less-than sign is part of a name", "<a" + elements.substr(0, 513 * 3), true},
      {"the text ends at its first zero byte", std::string("<a>") + '\0' + elements, false},
  };
  // The limit is left at its default, which admits 512 levels and not 513. In the case of the
  // less-than sign within a name, "<a<a>" is one element called "a<a", and the 512 tags behind it
  // bring the depth to 513.
  for (const NestingCase& c : cases) {
    EXPECT_EQ(FindXmlNestingExcess(c.text).found, c.tooDeep) << c.what;
  }
}

TEST(XmlNestingTest, TheExcessIsWhereTheFirstElementBeyondTheLimitBegins) {
  // With a limit of 2, r and a use up the levels and b is the first element beyond them. It stands
  // on the third line behind two blanks, so line and column both count from 1.
  const XmlNestingExcess excess = FindXmlNestingExcess("<r>\n <a>\n  <b>\n   <c>", 2);
  ASSERT_TRUE(excess.found);
  EXPECT_EQ(excess.line, 3u);
  EXPECT_EQ(excess.column, 3u);
  EXPECT_EQ(XmlNestingMessage(2), "the elements nest deeper than 2 levels");
}

TEST(XmlNestingTest, PossibleElementsCountEveryLessThanSignBeforeANameStart) {
  // The four are "<a", "<_b", the "<c" inside the comment and "<" before the byte 0x80. Comments
  // are not skipped here, so the count can exceed the real number of elements. Closing tags, "<!",
  // "<1" and "< " do not count.
  EXPECT_EQ(CountPossibleElements("<a><_b/><!-- <c --><1><\x80>< d></a>"), 4u);
  EXPECT_EQ(CountPossibleElements(""), 0u);
  EXPECT_EQ(CountPossibleElements("<"), 0u);
}

}  // namespace
