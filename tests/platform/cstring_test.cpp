/*
 * Pins down CString's results for printf-style formatting, slicing, searching, trimming, case
 * changes and direct buffer access. Each test builds its own strings, so the tests share no state
 * and can run in any order. The last one varies the text length and lets a string format itself.
 */
#include <tavwin/cstring.h>

#include <gtest/gtest.h>

namespace {

TEST(CStringTest, FormatAndEditing) {
  CString text;
  text.Format("%s%d:%lu", "UART", 3, static_cast<unsigned long>(4294967295u));
  EXPECT_EQ(text, "UART3:4294967295");
  text.AppendFormat("/%02X", 10);
  EXPECT_EQ(text, "UART3:4294967295/0A");
  EXPECT_EQ(text.Left(4), "UART");
  EXPECT_EQ(text.Mid(4, 1), "3");
  EXPECT_EQ(text.Right(2), "0A");
  EXPECT_EQ(text.Find(':'), 5);
  // Offsets count bytes from 0: the colon follows five characters at 5, ten digits fill 6 to 15,
  // and the slash is at 16.
  EXPECT_EQ(text.ReverseFind('/'), 16);
  EXPECT_EQ(text.Find("zz"), -1);
  EXPECT_EQ(CString("a.b.c").Replace(".", "::"), 2);
}

TEST(CStringTest, TrimAndCaseKeepDoubleByteCharacters) {
  // The second bytes, 0x61 and 0x62, equal 'a' and 'b', so upper-casing byte by byte would corrupt
  // both characters.
  CString text(" \t\x83\x61\x83\x62x \r\n");
  text.Trim();
  EXPECT_EQ(text, "\x83\x61\x83\x62x");
  text.MakeUpper();
  EXPECT_EQ(text, "\x83\x61\x83\x62X") << "trail bytes in the letter range stay";
  EXPECT_EQ(CString("ABC").CompareNoCase("abc"), 0);
  EXPECT_LT(CString("abc").Compare("abd"), 0);
}

TEST(CStringTest, BufferAccess) {
  CString text;
  char* buffer = text.GetBuffer(16);
  std::snprintf(buffer, 16, "%s", "abc");
  // Recomputes the length from the terminator, giving 3 rather than the 16 requested.
  text.ReleaseBuffer();
  EXPECT_EQ(text.GetLength(), 3);
  EXPECT_EQ(CString(static_cast<const char*>(nullptr)), "");
}

// Texts around the size of the formatting buffer, and a format whose
// argument is the string's own text.
TEST(CStringTest, FormatOfLongTextsAndOfItsOwnText) {
  for (const size_t length : {0u, 1u, 254u, 255u, 256u, 257u, 1000u, 70000u}) {
    const std::string expected(length, 'x');
    CString text("old");
    text.Format("%s", expected.c_str());
    EXPECT_EQ(text.str(), expected) << length;
  }
  for (const size_t length : {3u, 300u}) {
    CString text(std::string(length, 'a'));
    // Both arguments point into the text being replaced, so the result must be complete before the
    // old characters are overwritten or freed.
    text.Format("<%s|%s>", text.GetString(), text.GetString());
    EXPECT_EQ(text.str(), "<" + std::string(length, 'a') + "|" + std::string(length, 'a') + ">") << length;
  }
}

}  // namespace
