// Device driver blocks and file lists.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/zova_device_driver.h"
#include "tests/model/model_test_support.h"

namespace {

using CPU::CZOVADeviceDriver;
using Texts = std::vector<std::string>;

// Converts to standard strings so that a whole list can be compared with a literal one and printed
// when the test fails.
Texts TextsOf(const std::vector<CString>& list) {
  Texts texts;
  for (const CString& text : list) texts.push_back(text.str());
  return texts;
}

CZOVADeviceDriver ReadDriver(const std::string& xml) {
  CZOVADeviceDriver driver;
  driver.Read(modeltest::ReadElement(xml));
  return driver;
}

TEST(DeviceDriverTest, ReadsEveryPartInDocumentOrder) {
  // Names are matched with regard to case and only at their expected level: File, Operation, INIT
  // and the file inside group must have no effect, nor must the init attribute.
  const CZOVADeviceDriver driver = ReadDriver(R"(
    <Driver init="attribute">
      <init>first</init><operation>open</operation><init>second</init><operation/><operation>close</operation>
      <ScriptFiles><file>a.lua</file><File>no.lua</File><file/></ScriptFiles>
      <CopyFiles><file>a.c</file><group><file>deep.c</file></group></CopyFiles>
      <ScriptFiles><file>b.lua</file></ScriptFiles>
      <Operation>no</Operation><INIT>no</INIT>
    </Driver>)");
  // With several init elements the last one wins; operations are collected instead.
  EXPECT_EQ(driver.init, "second");
  // The empty operation element keeps its place as an empty string, so positions in the list match
  // the document.
  EXPECT_EQ(TextsOf(driver.operations), (Texts{"open", "", "close"}));
  // Two ScriptFiles blocks join into one list in document order, and the empty file element counts
  // as an entry.
  EXPECT_EQ(TextsOf(driver.ScriptFiles), (Texts{"a.lua", "", "b.lua"}));
  EXPECT_EQ(TextsOf(driver.CopyFiles), (Texts{"a.c"}));
}

TEST(DeviceDriverTest, ReadReplacesWhatTheBlockHeld) {
  CZOVADeviceDriver driver = ReadDriver("<Driver><init>i</init><operation>o</operation></Driver>");
  // The second block has neither init nor operation, so their old values can vanish only if Read
  // clears them first.
  driver.Read(modeltest::ReadElement("<Driver><ScriptFiles><file>s.lua</file></ScriptFiles></Driver>"));
  EXPECT_EQ(driver.init, "");
  EXPECT_TRUE(driver.operations.empty());
  EXPECT_EQ(TextsOf(driver.ScriptFiles), (Texts{"s.lua"}));
  driver.Read(modeltest::ReadElement("<Driver/>"));
  EXPECT_TRUE(driver.init.IsEmpty() && driver.operations.empty() && driver.ScriptFiles.empty() &&
              driver.CopyFiles.empty());
}

TEST(DeviceDriverTest, CopiesAreDeepAndClearEmpties) {
  CZOVADeviceDriver driver = ReadDriver(
      "<Driver><init>i</init><operation>o</operation><ScriptFiles><file>s</file></ScriptFiles>"
      "<CopyFiles><file>c</file></CopyFiles></Driver>");
  CZOVADeviceDriver copy;
  copy.Copy(driver);
  // The const reference gives both addresses in the loop below the same pointer type, which the
  // braced list needs to deduce its element type.
  const CZOVADeviceDriver& copied = copy;
  const CZOVADeviceDriver constructed(driver);
  // Clearing the source before the copies are checked would reveal any list they still shared with
  // it.
  driver.Clear();
  EXPECT_TRUE(driver.init.IsEmpty() && driver.operations.empty() && driver.ScriptFiles.empty() &&
              driver.CopyFiles.empty());
  for (const CZOVADeviceDriver* block : {&copied, &constructed}) {
    EXPECT_EQ(block->init, "i");
    EXPECT_EQ(TextsOf(block->operations), (Texts{"o"}));
    EXPECT_EQ(TextsOf(block->ScriptFiles), (Texts{"s"}));
    EXPECT_EQ(TextsOf(block->CopyFiles), (Texts{"c"}));
  }
}

TEST(DeviceDriverTest, ReadFileListAppends) {
  // The entry already present must survive. A caller that wants only the new files therefore has
  // to pass an empty list.
  std::vector<CString> list{"kept"};
  CPU::ReadFileList(modeltest::ReadElement("<ScriptFiles><file>a</file><x>b</x><file>c</file></ScriptFiles>"), list);
  EXPECT_EQ(TextsOf(list), (Texts{"kept", "a", "c"}));
}

}  // namespace
