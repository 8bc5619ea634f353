// The chip's settings: the three files, the special categories chosen by
// name, the chip element, the generation lists and the lookups.
#include "lm4f/cpu_lm4f_settings.h"

#include <gtest/gtest.h>
#include <tavwin/message_box.h>

#include "lm4f/configuration_defaults.h"
#include "model/zova_vemo_category.h"
#include "model/zova_vemo_cortex_m.h"
#include "model/zova_vemo_ether.h"
#include "model/zova_vemo_uart.h"
#include "model/zova_vemo_uart_common.h"
#include "tests/lm4f/lm4f_test_support.h"
#include "tests/support/test_support.h"

namespace {

using lm4ftest::ChipsSection;
using lm4ftest::ConfigurationsSection;
using lm4ftest::SettingsXml;

// kPlain is a category without a special class. kAbsent covers a null pointer and also an element
// that is no category.
enum class Kind { kCortexM, kUartCommon, kUart, kEther, kPlain, kAbsent };

// The special classes are tried before the general category question, so a special category is
// never reported as plain.
Kind KindOf(const VEMO::CZOVAVemoElement* element) {
  if (!element) return Kind::kAbsent;
  if (dynamic_cast<const VEMO::CZOVAVemoCortexM*>(element)) return Kind::kCortexM;
  if (dynamic_cast<const VEMO::CZOVAVemoUartCommon*>(element)) return Kind::kUartCommon;
  if (dynamic_cast<const VEMO::CZOVAVemoUart*>(element)) return Kind::kUart;
  if (dynamic_cast<const VEMO::CZOVAVemoEther*>(element)) return Kind::kEther;
  return element->AsCategory() ? Kind::kPlain : Kind::kAbsent;
}

class SettingsTest : public ::testing::Test {
 protected:
  // Each call overwrites the same chip.vemo, so a test can load several contents in turn into one
  // settings object and see what is left from the one before.
  bool Load(CCpuLM4FSettings& settings, const std::string& sections) {
    return settings.Load(dir.Write("chip.vemo", SettingsXml(sections)));
  }

  // Built before the settings and destroyed after them. The chip name given here is the one that
  // the chip elements below are matched against.
  lm4ftest::StartedApplication app{"TM4C123GH6PM"};
  tavtest::TempDir dir;
  CCpuLM4FSettings settings;
};

TEST_F(SettingsTest, SpecialCategoriesAreChosenByName) {
  // UART0 appears twice with different parameters, to show which of the two is kept. UART5 and
  // UART6 have names that would make them special but stand under other tags, SubCategory and the
  // lower-case category.
  ASSERT_TRUE(Load(
      settings,
      ChipsSection("TM4C123GH6PM", "uart=\"2\"") +
          ConfigurationsSection("<Category name=\"Core\"/><Category name=\"UART-COMMON\"/>"
                                "<Category name=\"UART0\"><Parameter symbol=\"CFG_FIRST\">1</Parameter></Category>"
                                "<Category name=\"UART7\"/><Category name=\"UART\"/><Category name=\"UARTX\"/>"
                                "<Category name=\"uart1\"/><Category name=\"Cores\"/><Category name=\"UAR\"/>"
                                "<Category name=\"Clock\"/><SubCategory name=\"UART5\"/>"
                                "<category name=\"UART6\"/><Category name=\"Ethernet0\"/>"
                                "<Category name=\"UART0\"><Parameter symbol=\"CFG_SECOND\">2</Parameter></Category>")));
  // Core must match as a whole, so Cores is plain. UART is a case-sensitive prefix: UARTX and the
  // bare UART qualify, uart1 and UAR do not. The tag must be exactly Category as well, which
  // leaves UART5 and UART6 plain. Ethernet0 is plain here because it is special only in the
  // Ethernet settings.
  const struct {
    const char* name;
    Kind kind;
  } cases[] = {
      {"Core", Kind::kCortexM},    {"UART-COMMON", Kind::kUartCommon},
      {"UART0", Kind::kUart},      {"UART7", Kind::kUart},
      {"UART", Kind::kUart},       {"UARTX", Kind::kUart},
      {"uart1", Kind::kPlain},     {"Cores", Kind::kPlain},
      {"UAR", Kind::kPlain},       {"Clock", Kind::kPlain},
      {"UART5", Kind::kPlain},     {"UART6", Kind::kPlain},
      {"Ethernet0", Kind::kPlain},
  };
  for (const auto& c : cases) EXPECT_EQ(KindOf(VEMO::GetChildElement(&settings, c.name)), c.kind) << c.name;
  // The file holds 14 entries but the table 13 names, so the second UART0 adds no child.
  EXPECT_EQ(settings.m_children.size(), std::size(cases));
  const VEMO::CZOVAVemoElement* uart0 = VEMO::GetChildElement(&settings, "UART0");
  EXPECT_NE(VEMO::GetChildElement(uart0, "CFG_FIRST"), nullptr) << "the first of a name wins";
  EXPECT_EQ(VEMO::GetChildElement(uart0, "CFG_SECOND"), nullptr);
  EXPECT_EQ(settings.m_name, "1.0.0");
  EXPECT_EQ(uart0->m_parent, &settings);
}

TEST_F(SettingsTest, TheChipElementIsTheOneOfTheChosenChip) {
  // Only the third entry fits: the first differs in case, the second has another tag, and the last
  // repeats a name already matched. A uart count of 1, 2 or 6 would show that the wrong one was
  // taken.
  const std::string chips =
      "<chips><chip name=\"tm4c123gh6pm\"><peripheral uart=\"1\"/></chip>"
      "<other name=\"TM4C123GH6PM\"><peripheral uart=\"2\"/></other>"
      "<chip name=\"TM4C123GH6PM\"><peripheral uart=\"3\" UART=\"9\"/><peripheral ssi=\"4\" uart=\"5\"/>"
      "<port>ports.vemo</port></chip>"
      "<chip name=\"TM4C123GH6PM\"><peripheral uart=\"6\"/></chip></chips>";
  ASSERT_TRUE(Load(settings, chips));
  // The chip has two peripheral elements that are merged. The first value of a name stays, so uart
  // is 3 and not 5, while ssi is new in the second and is added.
  EXPECT_EQ(CountPeripheral(settings, "uart"), 3);
  // Attribute names are case-sensitive, so UART is a count of its own beside uart.
  EXPECT_EQ(CountPeripheral(settings, "UART"), 9);
  EXPECT_EQ(CountPeripheral(settings, "ssi"), 4);
  // A peripheral that is not listed counts as zero.
  EXPECT_EQ(CountPeripheral(settings, "ether"), 0);
  EXPECT_EQ(settings.m_chip.m_portFile, "ports.vemo");
  EXPECT_EQ(settings.m_chip.m_parent, &settings);

  // The chip's name now differs in case only, so its values must be ignored: uart becomes 8
  // instead of 1, and port is 0 instead of 2. The same object is loaded again, so the counts of
  // the first load must be gone too.
  ASSERT_TRUE(Load(settings, "<chips><chip name=\"tm4c123gh6pm\"><peripheral uart=\"1\" port=\"2\"/></chip></chips>"));
  EXPECT_EQ(CountPeripheral(settings, "uart"), 8) << "no chip of that name: the chip defaults";
  EXPECT_EQ(CountPeripheral(settings, "pin"), 120);
  EXPECT_EQ(CountPeripheral(settings, "port"), 0);
  EXPECT_EQ(settings.m_chip.m_sramLocation, 0x20000000u);
}

TEST_F(SettingsTest, GenerationListsAppendInDocumentOrder) {
  // ScriptFiles occurs twice with CopyFiles and an unknown element between. The second list is
  // added after the first, and the file under Other goes to neither list.
  ASSERT_TRUE(Load(settings, ChipsSection("TM4C123GH6PM", "uart=\"1\"") + ConfigurationsSection("") +
                                 "<SourceGeneration><ScriptFiles><file>a.lua</file><file>b.lua</file></ScriptFiles>"
                                 "<CopyFiles><file>x.h</file></CopyFiles><Other><file>no.lua</file></Other>"
                                 "<ScriptFiles><file>c.lua</file><file>d.lua</file><file>e.lua</file></ScriptFiles>"
                                 "</SourceGeneration>"));
  EXPECT_EQ(settings.ScriptFiles, (std::vector<CString>{"a.lua", "b.lua", "c.lua", "d.lua", "e.lua"}));
  EXPECT_EQ(settings.CopyFiles, (std::vector<CString>{"x.h"}));
}

TEST_F(SettingsTest, AMissingSectionEndsTheReadWhereItStands) {
  const std::string configurations = ConfigurationsSection("<Category name=\"Clock\"/>");
  const std::string generation = "<SourceGeneration><ScriptFiles><file>a.lua</file></ScriptFiles></SourceGeneration>";
  const std::string chips = ChipsSection("TM4C123GH6PM", "uart=\"2\"");

  // The sections are read in the order chips, configurations, generation. With the first one
  // missing the two that follow are not read, yet the load still returns true.
  ASSERT_TRUE(Load(settings, configurations + generation)) << "the file itself was read";
  // The defaults need a chips section in which no name matches, as in the chip element test. With
  // no section at all, the count stays 0 and not 8.
  EXPECT_EQ(CountPeripheral(settings, "uart"), 0) << "without chips no chip defaults either";
  EXPECT_TRUE(settings.m_children.empty());
  EXPECT_TRUE(settings.ScriptFiles.empty());

  // The chips before the gap are kept, while the generation section after it is skipped.
  ASSERT_TRUE(Load(settings, chips + generation));
  EXPECT_EQ(CountPeripheral(settings, "uart"), 2);
  EXPECT_TRUE(settings.ScriptFiles.empty());

  // With only the last section missing, both earlier ones are in use.
  ASSERT_TRUE(Load(settings, chips + configurations));
  EXPECT_NE(VEMO::GetChildElement(&settings, "Clock"), nullptr);
  EXPECT_TRUE(settings.ScriptFiles.empty());
}

TEST_F(SettingsTest, PortAndEthernetSettingsFollowTheCounts) {
  // PB is left out on purpose, so that the lookup of port 1 has a gap between PA and PC to report.
  dir.Write("ports.vemo", SettingsXml(ConfigurationsSection("<Category name=\"PinMode\"/><Category name=\"PA\"/>"
                                                            "<Category name=\"PC\"/><Category name=\"Core\"/>")));
  // The chip settings below name the port file but not this one, so it is found by its fixed name
  // in the folder of the chip file.
  dir.Write("Ethernet.vemo",
            SettingsXml(ConfigurationsSection("<Category name=\"Ethernet0\"/><Category name=\"EthernetX\"/>"
                                              "<Category name=\"Ether0\"/><Category name=\"ethernet1\"/>"
                                              "<Category name=\"Core\"/><Category name=\"UART0\"/>")));
  // The port file is named in every row, so it is the count that decides. Any count above zero
  // loads the file, and a count that is missing, as in the last row, acts like 0.
  const struct {
    const char* counts;
    bool ports;
    bool ether;
  } cases[] = {
      {"port=\"3\" ether=\"1\"", true, true},
      {"port=\"0\" ether=\"2\"", false, true},
      {"port=\"1\" ether=\"0\"", true, false},
      {"uart=\"1\"", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.counts);
    const std::string path =
        dir.Write("chip.vemo", SettingsXml(ChipsSection("TM4C123GH6PM", c.counts, "<port>ports.vemo</port>")));
    // All rows share one settings object. The second row expects no port settings although the
    // first filled them, so nothing may carry over from one load to the next.
    ASSERT_TRUE(settings.Load(path));
    LoadPortAndEtherSettings(settings, path);
    EXPECT_EQ(GetPinModeElement(settings.m_portSettings) != nullptr, c.ports);
    EXPECT_EQ(KindOf(FindPortElement(settings.m_portSettings, 0)), c.ports ? Kind::kPlain : Kind::kAbsent);
    // Index 0 stands for PA, 1 for PB and 2 for PC. A port without a category gives null and does
    // not shift the later ones down.
    EXPECT_EQ(FindPortElement(settings.m_portSettings, 1), nullptr);
    EXPECT_EQ(KindOf(FindPortElement(settings.m_portSettings, 2)), c.ports ? Kind::kPlain : Kind::kAbsent);
    // Core is special only in the chip file. In the port file the same name gives a plain
    // category.
    EXPECT_EQ(KindOf(VEMO::GetChildElement(&settings.m_portSettings, "Core")), c.ports ? Kind::kPlain : Kind::kAbsent);
    EXPECT_EQ(settings.m_etherSettings.m_children.empty(), !c.ether);
  }
  EXPECT_TRUE(tavwin::RecordedMessageBoxes().empty());

  // The last row above left the Ethernet settings empty, so they are loaded once more to look at
  // the kinds of their categories.
  const std::string path = dir.Write("chip.vemo", SettingsXml(ChipsSection("TM4C123GH6PM", "ether=\"1\"")));
  ASSERT_TRUE(settings.Load(path));
  LoadPortAndEtherSettings(settings, path);
  const VEMO::CZOVAVemoElement& ether = settings.m_etherSettings;
  // Ethernet is a case-sensitive prefix here, so any ending will do.
  for (const char* name : {"Ethernet0", "EthernetX"})
    EXPECT_EQ(KindOf(VEMO::GetChildElement(&ether, name)), Kind::kEther);
  // Ether0 is too short and ethernet1 has the wrong case. Core and UART0 are special only in the
  // chip file.
  for (const char* name : {"Ether0", "ethernet1", "Core", "UART0"}) {
    EXPECT_EQ(KindOf(VEMO::GetChildElement(&ether, name)), Kind::kPlain) << name;
  }
}

TEST_F(SettingsTest, AMissingPortFileIsReportedAndAMissingEthernetFileIsNot) {
  // Both counts are 1 and neither file exists, so the single message expected below must come from
  // the port file.
  const std::string path = dir.Write(
      "chip.vemo", SettingsXml(ChipsSection("TM4C123GH6PM", "port=\"1\" ether=\"1\"", "<port>missing.vemo</port>")));
  ASSERT_TRUE(settings.Load(path));
  LoadPortAndEtherSettings(settings, path);
  const auto& boxes = tavwin::RecordedMessageBoxes();
  // Asserted because the next line reads the first box.
  ASSERT_EQ(boxes.size(), 1u);
  // Searching backwards from position 0 can only match at the start, so this is a prefix test. The
  // wording after the line number is left open.
  EXPECT_EQ(boxes[0].text.rfind("XMLException Error at file \"" + dir.File("missing.vemo") + "\", line 0", 0), 0u);
  EXPECT_TRUE(settings.m_portSettings.m_children.empty());
  EXPECT_TRUE(settings.m_etherSettings.m_children.empty());
}

// A failed load after a reset leaves nothing of the earlier chip in use.
TEST_F(SettingsTest, ClearEmptiesEverything) {
  // The document's own settings are used instead of the fixture's, because the reset is an
  // operation of the document.
  CCpuLM4FDocument& document = app.document();
  ASSERT_TRUE(document.LoadChipSettings(lm4ftest::ExampleSettingsPath("TM4C123GH6PM").c_str()));
  CCpuLM4FSettings& loaded = *document.GetSettings();
  // These three checks prove that there was something to clear. Without them the empty results
  // below would say little.
  ASSERT_EQ(CountPeripheral(loaded, "port"), 6);
  ASSERT_FALSE(loaded.ScriptFiles.empty());
  ASSERT_NE(GetPinModeElement(loaded.m_portSettings), nullptr);

  document.Reset();
  // The reset has to come first, since a failed load on its own keeps the earlier settings. The
  // reference taken before the reset is read again below, so the document must empty its settings
  // object and not replace it.
  EXPECT_FALSE(document.LoadChipSettings(dir.File("missing.vemo").c_str()));
  EXPECT_TRUE(loaded.m_children.empty());
  // A failed load does not put the chip defaults in place either.
  EXPECT_TRUE(loaded.m_chip.m_peripherals.empty());
  EXPECT_TRUE(loaded.m_chip.m_scriptFiles.empty());
  EXPECT_TRUE(loaded.m_chip.m_portFile.IsEmpty());
  EXPECT_TRUE(loaded.ScriptFiles.empty());
  EXPECT_TRUE(loaded.CopyFiles.empty());
  EXPECT_TRUE(loaded.m_portSettings.m_children.empty());
  EXPECT_TRUE(loaded.m_etherSettings.m_children.empty());
}

// No fixture is used, because the chip is fixed when the application is built and each row needs
// its own.
TEST(ExampleSettingsTest, TheExampleFilesLoadAsIntended) {
  const struct {
    const char* chip;
    int32_t uarts, ports, ethers, vlan, mii;
    // The count of ports and the number of port categories are separate values: the larger chip
    // counts 17 ports but its file has 15 categories.
    size_t portCategories;
  } cases[] = {
      {"TM4C123GH6PM", 8, 6, 0, 0, 0, 6},
      {"TM4C1294NCPDT", 8, 17, 1, 1, 1, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chip);
    lm4ftest::StartedApplication app(c.chip);
    ASSERT_TRUE(app.document().LoadChipSettings(lm4ftest::ExampleSettingsPath(c.chip).c_str()));
    const CCpuLM4FSettings& settings = app.settings();
    EXPECT_EQ(CountPeripheral(settings, "uart"), c.uarts);
    EXPECT_EQ(CountPeripheral(settings, "port"), c.ports);
    EXPECT_EQ(CountPeripheral(settings, "ether"), c.ethers);
    EXPECT_EQ(CountPeripheral(settings, "vlan"), c.vlan);
    EXPECT_EQ(CountPeripheral(settings, "eth_mii"), c.mii);
    EXPECT_EQ(KindOf(VEMO::GetChildElement(&settings, "Core")), Kind::kCortexM);
    EXPECT_EQ(KindOf(VEMO::GetChildElement(&settings, "Clock")), Kind::kPlain);
    EXPECT_EQ(KindOf(VEMO::GetChildElement(&settings, "UART-COMMON")), Kind::kUartCommon);
    for (int i = 0; i < c.uarts; ++i) {
      EXPECT_EQ(KindOf(VEMO::GetChildElement(&settings, ("UART" + std::to_string(i)).c_str())), Kind::kUart);
    }
    EXPECT_EQ(settings.ScriptFiles.size(), 4u);
    EXPECT_EQ(settings.CopyFiles.size(), 2u);
    EXPECT_EQ(settings.m_chip.m_scriptFiles.size(), 1u);
    EXPECT_NE(GetPinModeElement(settings.m_portSettings), nullptr);
    // The one extra child is the pin mode category, which gives 7 children for the first chip and
    // 16 for the second.
    EXPECT_EQ(settings.m_portSettings.m_children.size(), c.portCategories + 1);
    EXPECT_EQ(KindOf(VEMO::GetChildElement(&settings.m_etherSettings, "Ethernet0")),
              c.ethers ? Kind::kEther : Kind::kAbsent);
    // The chip without Ethernet has no Ethernet0 category, and the lookup then returns an empty
    // list. The other chip has exactly one task and one mailbox.
    EXPECT_EQ(GetEtherTasks(settings.m_etherSettings, 0).size(), static_cast<size_t>(c.ethers));
    EXPECT_EQ(GetEtherMailboxes(settings.m_etherSettings, 0).size(), static_cast<size_t>(c.ethers));
    // Index 7 is the last of the eight UARTs.
    EXPECT_EQ(GetUartSemaphores(settings, 7).size(), 2u);
    EXPECT_EQ(GetUartCommonDriver(settings).init, "_ddr_lm4f_uart_init");
    // Both start at 0, so the lower bound checked below can only have come from the call.
    int32_t lower = 0;
    int32_t upper = 0;
    EXPECT_TRUE(GetClockParamRange(settings, "CFG_LM4F_CLKIO_RANGE", lower, upper));
    EXPECT_EQ(lower, 16000000);
    // This also covers the chip without Ethernet, whose load must pass without a message.
    EXPECT_TRUE(tavwin::RecordedMessageBoxes().empty());
  }
}

}  // namespace
