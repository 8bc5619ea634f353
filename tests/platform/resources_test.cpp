/*
 * Registers a version block for the running module and reads it back with the Win32 calls in their
 * usual order: ask for the size, copy the block, query single strings by path. The queries point
 * into the copied buffer, which must stay alive meanwhile.
 */
#include <tavwin/babel.h>
#include <tavwin/module.h>
#include <tavwin/resources.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::string QueryVersionString(const std::vector<char>& block, const char* subBlock) {
  LPVOID value = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(block.data(), subBlock, &value, &length)) return "(none)";
  const std::string text(static_cast<const char*>(value));
  EXPECT_EQ(length, text.size() + 1) << subBlock;
  return text;
}

TEST(VersionResourceTest, TheAnnouncedSizeHoldsTheBlockAndEachStringIsFoundUnderItsPath) {
  const HINSTANCE module = tavwin::ProcessModule();
  tavwin::VersionBlock version;
  version.language = 0x0411;
  version.codePage = 0x04B0;
  version.strings = {{"FileVersion", "1.2.3.4"}, {"ProductName", "製品"}, {"Comments", ""}};
  tavwin::RegisterVersionBlock(module, version);
  const std::string path = tavwin::ModulePath(module);

  // Starts at 1 so that the zero written by the call can be seen.
  DWORD handle = 1;
  const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &handle);
  EXPECT_EQ(handle, 0u);
  ASSERT_GT(size, 0u);
  std::vector<char> block(size);
  EXPECT_FALSE(GetFileVersionInfoA(path.c_str(), 0, size - 1, block.data())) << "a buffer too small is refused";
  ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, block.data()));
  EXPECT_EQ(block.back(), '\0');

  EXPECT_EQ(QueryVersionString(block, "\\StringFileInfo\\041104b0\\FileVersion"), "1.2.3.4");
  // Language 0x0411 and code page 0x04B0 form the key 041104b0; letter case is ignored in key and
  // name. The text comes back in code page 932.
  EXPECT_EQ(QueryVersionString(block, "\\StringFileInfo\\041104B0\\productname"), babel::Utf8ToCp932("製品"));
  EXPECT_EQ(QueryVersionString(block, "\\StringFileInfo\\041104b0\\Comments"), "");
  EXPECT_EQ(QueryVersionString(block, "\\StringFileInfo\\040904b0\\FileVersion"), "(none)");
  EXPECT_EQ(GetFileVersionInfoSizeA("/no/such/module.so", nullptr), 0u);
}

}  // namespace
