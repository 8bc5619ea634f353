// The chip element: counts, memory areas, file lists, targets, port file,
// linker blocks, Clear and the chip defaults.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/zova_vemo_chip.h"
#include "model/zova_vemo_settings.h"
#include "tests/model/model_test_support.h"

namespace {

using namespace VEMO;

using Counts = std::map<std::string, uint32_t>;
using Texts = std::vector<std::string>;

// A map lets the counts be compared whatever order they are stored in.
Counts CountsOf(const CZOVAVemoChip& chip) {
  Counts counts;
  for (const auto& count : chip.m_peripherals) counts[count.first.str()] = count.second;
  return counts;
}

Texts TextsOf(const std::vector<CString>& list) {
  Texts texts;
  for (const CString& text : list) texts.push_back(text.str());
  return texts;
}

// Near misses sit beside valid elements: Flash, copyfiles and File differ only in case and must
// have no effect.
const char* const kFullChip = R"(
  <chip name="TM4C123GH6PM">
    <peripheral uart="8" port="6" ether=" 1 "/>
    <peripheral uart="3" mpu="0x8" fpu="1x" vlan="-2"/>
    <peripheral/>
    <flash location="0x0" size="0x100"/>
    <sram location="536870912" size="0x8000" extra="1"/>
    <Flash location="5" size="5"/>
    <ScriptFiles><file>a.lua</file><file>b.lua</file></ScriptFiles>
    <ScriptFiles><file>c.lua</file><File>no.lua</File><file/><group><file>deep.lua</file></group></ScriptFiles>
    <CopyFiles><file>x.c</file></CopyFiles>
    <copyfiles><file>ignored</file></copyfiles>
    <target name="EK"><init-project>a.tvq</init-project><init-project>b.tvq</init-project>
      <CopyFiles><file>t1</file></CopyFiles><CopyFiles><file>t2</file></CopyFiles><other/></target>
    <target/>
    <port>ports.vemo</port>
    <linker code_start="0x0" code_end="0xFF" data_start="0x20000000" data_end="1024"/>
    <linker target="EK" code_start="0X10" code_end=""/>
    <Parameter symbol="CFG_X">1</Parameter>
  </chip>)";

TEST(VemoChipTest, ReadsEveryPartOfTheChip) {
  CZOVAVemoSettings settings;
  CZOVAVemoChip chip;
  chip.Read(modeltest::ReadElement(kFullChip), &settings);
  EXPECT_EQ(chip.GetName(), "TM4C123GH6PM");
  EXPECT_EQ(chip.m_parent, &settings);
  EXPECT_NE(chip.AsOther(), nullptr);
  EXPECT_TRUE(chip.m_children.empty()) << "children of a chip do not go through the factory";
  // The first count for a name stays, so uart is 8 and not 3. Counts are decimal only: 0x8 and 1x
  // give 0, blanks around a number are accepted, and -2 wraps to 4294967296 - 2 = 4294967294.
  EXPECT_EQ(CountsOf(chip),
            (Counts{{"uart", 8}, {"port", 6}, {"ether", 1}, {"mpu", 0}, {"fpu", 0}, {"vlan", 4294967294u}}));
  EXPECT_EQ(chip.m_flashLocation, 0u);
  // Unlike the counts, addresses and sizes take a lower-case 0x prefix: 0x100 is 256. The values
  // without it are decimal.
  EXPECT_EQ(chip.m_flashSize, 256u);
  EXPECT_EQ(chip.m_sramLocation, 536870912u);
  EXPECT_EQ(chip.m_sramSize, 32768u);
  // Only file elements directly below count: File and the one inside group are left out, while the
  // empty file stays as an empty entry.
  EXPECT_EQ(TextsOf(chip.m_scriptFiles), (Texts{"c.lua", ""})) << "the last ScriptFiles element replaces the list";
  EXPECT_EQ(TextsOf(chip.m_copyFiles), (Texts{"x.c"}));
  ASSERT_EQ(chip.m_targets.size(), 2u);
  EXPECT_EQ(chip.m_targets[0].name, "EK");
  // Within a target the last init-project and the last CopyFiles win.
  EXPECT_EQ(chip.m_targets[0].initProject, "b.tvq");
  EXPECT_EQ(TextsOf(chip.m_targets[0].copyFiles), (Texts{"t2"}));
  // An empty target still takes a place in the list.
  EXPECT_EQ(chip.m_targets[1].name, "");
  EXPECT_EQ(chip.m_targets[1].initProject, "");
  EXPECT_TRUE(chip.m_targets[1].copyFiles.empty());
  EXPECT_EQ(chip.m_portFile, "ports.vemo");
  ASSERT_EQ(chip.m_linkers.size(), 2u);
  const CZOVAVemoLinker& first = chip.m_linkers[0];
  EXPECT_EQ(first.m_target, "");
  EXPECT_EQ(first.m_codeStart, 0u);
  EXPECT_EQ(first.m_codeEnd, 255u);
  EXPECT_EQ(first.m_dataStart, 0x20000000u);
  EXPECT_EQ(first.m_dataEnd, 1024u);
  const CZOVAVemoLinker& second = chip.m_linkers[1];
  EXPECT_EQ(second.m_target, "EK");
  EXPECT_EQ(second.m_codeStart, 0u) << "an upper-case X is no hexadecimal prefix";
  EXPECT_EQ(second.m_codeEnd, 0u);
}

TEST(VemoChipTest, ClearEmptiesAllButTheNameAndTheNextChipStartsAfresh) {
  CZOVAVemoChip chip;
  chip.Read(modeltest::ReadElement(kFullChip), nullptr);
  chip.Clear();
  EXPECT_EQ(chip.GetName(), "TM4C123GH6PM");
  EXPECT_TRUE(chip.m_peripherals.empty());
  // One sum can stand for four checks because the values are unsigned and the fixture's are too
  // small to wrap round to 0.
  EXPECT_EQ(chip.m_flashLocation + chip.m_flashSize + chip.m_sramLocation + chip.m_sramSize, 0u);
  EXPECT_TRUE(chip.m_scriptFiles.empty());
  EXPECT_TRUE(chip.m_copyFiles.empty());
  EXPECT_TRUE(chip.m_targets.empty());
  EXPECT_TRUE(chip.m_linkers.empty());
  EXPECT_EQ(chip.m_portFile, "");

  // This chip has no port element, so a port file left from the first chip would show; the same
  // goes for the other counts.
  chip.Read(modeltest::ReadElement(R"(<chip name="Other"><peripheral port="2"/></chip>)"), nullptr);
  EXPECT_EQ(chip.GetName(), "Other");
  EXPECT_EQ(chip.m_portFile, "");
  EXPECT_EQ(CountsOf(chip), (Counts{{"port", 2}}));
}

TEST(VemoChipTest, ChipDefaultsSetTheirValuesOnly) {
  CZOVAVemoChip chip;
  SetChipDefaults(chip);
  // On an empty chip the defaults add exactly these two counts.
  EXPECT_EQ(CountsOf(chip), (Counts{{"pin", 120}, {"uart", 8}}));
  EXPECT_EQ(chip.m_flashLocation, 0u);
  EXPECT_EQ(chip.m_flashSize, 524288u);
  EXPECT_EQ(chip.m_sramLocation, 536870912u);
  EXPECT_EQ(chip.m_sramSize, 32768u);
  EXPECT_TRUE(chip.m_scriptFiles.empty() && chip.m_copyFiles.empty() && chip.m_targets.empty() &&
              chip.m_linkers.empty() && chip.m_portFile.IsEmpty());

  chip.Read(modeltest::ReadElement(R"(<chip><peripheral uart="3" port="4"/><port>p</port></chip>)"), nullptr);
  // uart is set to 3 by hand, whatever Read made of the 8 already there, so the 8 found afterwards
  // can come only from SetChipDefaults. port and the port file have no default and stay as read.
  chip.m_peripherals.erase("uart");
  chip.m_peripherals.emplace("uart", 3);
  SetChipDefaults(chip);
  EXPECT_EQ(CountsOf(chip), (Counts{{"pin", 120}, {"uart", 8}, {"port", 4}}));
  EXPECT_EQ(chip.m_portFile, "p");
}

TEST(VemoChipTest, MemoryAreaAndLinkerClear) {
  // Starting from 7 shows that a missing location is written as 0 and not left alone.
  uint32_t location = 7;
  uint32_t size = 7;
  ReadMemoryArea(modeltest::ReadElement(R"(<flash size="256"/>)"), location, size);
  EXPECT_EQ(location, 0u);
  EXPECT_EQ(size, 256u);

  CZOVAVemoLinker linker;
  linker.Read(
      modeltest::ReadElement(R"(<linker target="T" code_start="1" code_end="2" data_start="3" data_end="4"/>)"));
  // Taken before Clear, the copy must keep its values, text included, while the original is
  // emptied.
  CZOVAVemoLinker copy(linker);
  linker.Clear();
  EXPECT_EQ(linker.m_target, "");
  EXPECT_EQ(linker.m_codeStart + linker.m_codeEnd + linker.m_dataStart + linker.m_dataEnd, 0u);
  EXPECT_EQ(copy.m_target, "T");
  EXPECT_EQ(copy.m_dataEnd, 4u);
}

}  // namespace
