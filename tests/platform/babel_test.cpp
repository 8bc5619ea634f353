#include <tavwin/babel.h>

#include <string>

#include <gtest/gtest.h>

namespace {

std::string AsciiRun(size_t length, char first) {
  std::string run;
  for (size_t i = 0; i < length; ++i) run += static_cast<char>(first + i % 26);
  return run;
}

// ASCII runs of every length up to more than two words, before, between and
// after converted characters and malformed bytes.
TEST(BabelTest, AsciiRunsOfAnyLengthPassThroughAroundConvertedCharacters) {
  for (size_t before = 0; before <= 17; ++before) {
    for (size_t between = 0; between <= 17; ++between) {
      const std::string head = AsciiRun(before, 'a');
      const std::string middle = AsciiRun(between, 'A');
      const std::string text = head + "クロ" + middle + "\xff" + head;
      EXPECT_EQ(babel::Utf8ToCp932(text), head + "\x83\x4e\x83\x8d" + middle + "?" + head)
          << "before " << before << ", between " << between;
      EXPECT_EQ(babel::Utf8ToCp932(head + middle), head + middle);
    }
  }
}

}  // namespace
