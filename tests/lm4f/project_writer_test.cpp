// Writing the CPU section: the exact text of a project file and of an export,
// the failures and what the host's part of the file becomes.
#include <sys/stat.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <tavwin/message_box.h>

#include "lm4f/cpu_lm4f_configs.h"
#include "lm4f/cpu_lm4f_settings.h"
#include "tests/lm4f/lm4f_test_support.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/test_support.h"

namespace {

// Saves and exports a CPU configuration into a small host document and compares the resulting file
// as text. FillConfiguration supplies the values, the fixture's Saved() puts a fresh host document
// on disk, runs SaveProject or ExportXml on it and hands back what the file then holds. The chip
// comes from the running application and not from the configuration, so UseChip can change the
// outcome while the same configuration stays in place. Failure tests call SaveProject directly and
// look at its result, the bytes left on disk and the recorded message boxes, a list that is
// cleared before each case so that counts start at zero.
constexpr const char* kHostPart =
    "<?xml version=\"1.0\"?>\n<!-- the host's part -->\n<TavProject version=\"1.0\">\n"
    "<Project name=\"demo\"><Kernel tick=\"1\">Ostrel</Kernel></Project></TavProject>\n";

// The four parts end up in one 32-bit pad value: mode in the top byte, function in the next,
// attributes in the low half, with the level showing in bit 15. PA1 with 0x92, 0x01, 0 and 0x0001
// becomes 0x92010001. PC3 with level 3 and attributes 0x0030 has the low half 0x8030.
void SetPin(PortConfig& port, int pin, uint8_t mode, uint8_t function, uint8_t level, uint16_t attributes) {
  port.mode[pin] = mode;
  port.function[pin] = function;
  port.level[pin] = level;
  port.attributes[pin] = attributes;
}

// A configuration with every kind of record: a core with exceptions, two
// UARTs, an existing, a missing and another existing port, one Ethernet
// channel, and texts with markup characters.
void FillConfiguration(CCpuLM4FConfigs& configs) {
  CPU::Ostrel::CZOVACpuCortexM& core = configs.m_core;
  core.preemption_bits = 3;
  core.systick_use = false;
  core.systick_level = 224;
  core.sleep_mode = true;
  // The second text holds each of <, >, & and an apostrophe, so the expected file shows all four
  // escaped inside an attribute.
  core.exceptions = {{2, "NMI", "except_nmi"}, {3, "Hard <fault> & 'more'", "except_hard_fault"}};
  // Only the first exception gets a handler name; the other shows that an empty one is still
  // written, as hdr="".
  core.exceptions[0].hdr = "my_nmi";

  CLM4FClock& clock = configs.m_clock;
  clock.MOSC = 16000000;
  clock.PLLCFG_M = "25";
  clock.PLLCFG_N = 1;
  clock.RSC = 1;
  clock.BYPASS = 0;
  clock.USEDIV = 1;
  clock.SYSDIV = "3";
  clock.SYSDIV2 = "2.5";
  // From here to OSYSDIV come values that appear in the TM4C129 clock element and not in the
  // TM4C123 one, so one configuration serves the tests of both families.
  clock.MINT = 96;
  clock.N = 4;
  clock.PSYSDIV = 3;
  clock.OSYSDIV = 2;
  // A negative value shows that the field is written with its sign, as -1.
  clock.RSC = -1;
  // Neither this value nor the next one appears in the clock element of either family.
  clock.SYSCLK = 80000000;
  clock.ALTCLK_V = 16000000;

  UartConfig uart0;
  uart0.use = true;
  // The element is named after the record's position, UART0, so this text must not turn up in the
  // file.
  uart0.name = "not written";
  uart0.deviceId = "DID_<A&B>'";
  uart0.INTLVL = 192;
  uart0.TXBUFSZ = 512;
  uart0.FIFO_TX = true;
  uart0.RELOCATE = 1;
  uart0.HARDFLOW = true;
  uart0.CLKSRC = 5;
  // The default record shows that an unused UART is written too, with enable="false", its default
  // values and an empty device id element.
  configs.m_uarts = {uart0, UartConfig()};

  // Port B keeps its default of not existing, so the expected file goes from PORTA straight to
  // PORTC, while pins that are never set come out as zero.
  configs.m_ports.resize(3);
  for (int i = 0; i < 3; ++i) configs.m_ports[i].letter = static_cast<char>('A' + i);
  configs.m_ports[0].exists = true;
  configs.m_ports[2].exists = true;
  SetPin(configs.m_ports[0], 0, 0x82, 0x01, 0, 0x0000);
  SetPin(configs.m_ports[0], 1, 0x92, 0x01, 0, 0x0001);
  SetPin(configs.m_ports[0], 7, 0x81, 0x00, 1, 0x8301);
  SetPin(configs.m_ports[2], 3, 0xA2, 0x1F, 3, 0x0030);

  EtherConfig ether;
  ether.use = true;
  ether.name = "Ethernet0";
  ether.MII = 2;
  ether.PHYID = 0;
  ether.RXBUFFER = 8;
  configs.m_ethers = {ether};
}

class ProjectWriterTest : public ::testing::Test {
 protected:
  void UseChip(const std::string& chip) {
    // The old application is destroyed before the new one is constructed. Assigning directly would
    // build the second while the first was still alive.
    app.reset();
    app = std::make_unique<lm4ftest::StartedApplication>(chip, "EK-BOARD");
  }
  std::string Saved(bool project) {
    // The host's part is written anew on each call, so a test that calls this repeatedly finds one
    // CPU section in each result.
    const std::string path = dir.Write(project ? "demo.tvq" : "demo.xml", kHostPart);
    // EXPECT is used because ASSERT cannot return from a function with a result; the file is read
    // back even after a failure.
    EXPECT_TRUE(project ? configs.SaveProject(path.c_str()) : configs.ExportXml(path.c_str()));
    return tavtest::ReadFile(path);
  }

  // Members are built in this order and destroyed in reverse, so the application exists for the
  // whole life of the settings and the configuration, and the settings outlive the configuration
  // that holds their address.
  std::unique_ptr<lm4ftest::StartedApplication> app =
      std::make_unique<lm4ftest::StartedApplication>("TM4C123GH6PM", "EK-BOARD");
  tavtest::TempDir dir;
  CCpuLM4FSettings settings;
  CCpuLM4FConfigs configs{&settings};
};

// Compared with kHostPart, the declaration has gained an encoding, the XML comment is gone and the
// elements are indented by two spaces a level. The closing line break belongs to the expected
// text.
constexpr const char* kExpectedProject = R"(<?xml version="1.0" encoding="utf-8"?>
<TavProject version="1.0">
  <Project name="demo">
    <Kernel tick="1">Ostrel</Kernel>
  </Project>
  <CPU fileversion="300" pluginversion="100">
    <chip vendor="Texas Instruments" name="TM4C123GH6PM" target="EK-BOARD"/>
    <Core>
      <CFG_PREEMPTION>3</CFG_PREEMPTION>
      <CFG_SYSTICK_USE>false</CFG_SYSTICK_USE>
      <CFG_SYSTICK_INTLVL>224</CFG_SYSTICK_INTLVL>
      <CFG_SLEEP_MODE>true</CFG_SLEEP_MODE>
      <Exception no="2" type="NMI" hdr="my_nmi" default="except_nmi"/>
      <Exception no="3" type="Hard &lt;fault&gt; &amp; &apos;more&apos;" hdr="" default="except_hard_fault"/>
    </Core>
    <Clock id="TM4C123">
      <CFG_LM4F_MOSC>16000000</CFG_LM4F_MOSC>
      <CFG_LM4F_PLLCFG_M>25</CFG_LM4F_PLLCFG_M>
      <CFG_LM4F_PLLCFG_N>1</CFG_LM4F_PLLCFG_N>
      <CFG_LM4F_RSC>-1</CFG_LM4F_RSC>
      <CFG_LM4F_BYPASS>0</CFG_LM4F_BYPASS>
      <CFG_LM4F_USEDIV>1</CFG_LM4F_USEDIV>
      <CFG_LM4F_SYSDIV>3</CFG_LM4F_SYSDIV>
      <CFG_LM4F_SYSDIV2>2.5</CFG_LM4F_SYSDIV2>
    </Clock>
    <UART name="UART0" enable="true">
      <CFG_LM4F_UARTID>DID_&lt;A&amp;B&gt;&apos;</CFG_LM4F_UARTID>
      <CFG_LM4F_UART_INTLVL>192</CFG_LM4F_UART_INTLVL>
      <CFG_LM4F_UART_TXBUFSZ>512</CFG_LM4F_UART_TXBUFSZ>
      <CFG_LM4F_UART_RXBUFSZ>256</CFG_LM4F_UART_RXBUFSZ>
      <CFG_LM4F_UART_XOFF>192</CFG_LM4F_UART_XOFF>
      <CFG_LM4F_UART_XON>64</CFG_LM4F_UART_XON>
      <CFG_LM4F_UART_FIFO_TX>true</CFG_LM4F_UART_FIFO_TX>
      <CFG_LM4F_UART_FIFO_RX>false</CFG_LM4F_UART_FIFO_RX>
      <CFG_LM4F_UART_FIFO_RTRG>8</CFG_LM4F_UART_FIFO_RTRG>
      <CFG_LM4F_UART_RELOCATE>1</CFG_LM4F_UART_RELOCATE>
      <CFG_LM4F_UART_HARDFLOW>true</CFG_LM4F_UART_HARDFLOW>
      <CFG_LM4F_UART_CLKSRC>5</CFG_LM4F_UART_CLKSRC>
    </UART>
    <UART name="UART1" enable="false">
      <CFG_LM4F_UARTID/>
      <CFG_LM4F_UART_INTLVL>240</CFG_LM4F_UART_INTLVL>
      <CFG_LM4F_UART_TXBUFSZ>256</CFG_LM4F_UART_TXBUFSZ>
      <CFG_LM4F_UART_RXBUFSZ>256</CFG_LM4F_UART_RXBUFSZ>
      <CFG_LM4F_UART_XOFF>192</CFG_LM4F_UART_XOFF>
      <CFG_LM4F_UART_XON>64</CFG_LM4F_UART_XON>
      <CFG_LM4F_UART_FIFO_TX>false</CFG_LM4F_UART_FIFO_TX>
      <CFG_LM4F_UART_FIFO_RX>false</CFG_LM4F_UART_FIFO_RX>
      <CFG_LM4F_UART_FIFO_RTRG>8</CFG_LM4F_UART_FIFO_RTRG>
      <CFG_LM4F_UART_RELOCATE>0</CFG_LM4F_UART_RELOCATE>
      <CFG_LM4F_UART_HARDFLOW>false</CFG_LM4F_UART_HARDFLOW>
      <CFG_LM4F_UART_CLKSRC>0</CFG_LM4F_UART_CLKSRC>
    </UART>
    <Port name="PORTA">
      <pad name="PA0">0x82010000</pad>
      <pad name="PA1">0x92010001</pad>
      <pad name="PA2">0x00000000</pad>
      <pad name="PA3">0x00000000</pad>
      <pad name="PA4">0x00000000</pad>
      <pad name="PA5">0x00000000</pad>
      <pad name="PA6">0x00000000</pad>
      <pad name="PA7">0x81008301</pad>
    </Port>
    <Port name="PORTC">
      <pad name="PC0">0x00000000</pad>
      <pad name="PC1">0x00000000</pad>
      <pad name="PC2">0x00000000</pad>
      <pad name="PC3">0xA21F8030</pad>
      <pad name="PC4">0x00000000</pad>
      <pad name="PC5">0x00000000</pad>
      <pad name="PC6">0x00000000</pad>
      <pad name="PC7">0x00000000</pad>
    </Port>
    <Ethernet name="Ethernet0" enable="true">
      <CFG_LM4F_ETHER_INTLVL>240</CFG_LM4F_ETHER_INTLVL>
      <CFG_LM4F_ETHER_PHYID>0</CFG_LM4F_ETHER_PHYID>
      <CFG_LM4F_ETHER_MII>2</CFG_LM4F_ETHER_MII>
      <CFG_LM4F_ETHER_PHYCLK>1</CFG_LM4F_ETHER_PHYCLK>
      <CFG_LM4F_ETHER_PHYMODE>0</CFG_LM4F_ETHER_PHYMODE>
      <CFG_LM4F_ETHER_FILTERMODE>0</CFG_LM4F_ETHER_FILTERMODE>
      <CFG_LM4F_ETHER_CHECKSUM>3</CFG_LM4F_ETHER_CHECKSUM>
      <CFG_LM4F_ETHER_TXBUFFER>4</CFG_LM4F_ETHER_TXBUFFER>
      <CFG_LM4F_ETHER_RXBUFFER>8</CFG_LM4F_ETHER_RXBUFFER>
    </Ethernet>
  </CPU>
</TavProject>
)";

// The text between the first "<Clock" and the end of that element.
std::string ClockElement(const std::string& text) {
  const size_t begin = text.find("<Clock");
  if (begin == std::string::npos) return std::string();
  const std::string end = "</Clock>";
  // The length of the end tag is added so that the tag itself is part of the result.
  return text.substr(begin, text.find(end, begin) + end.size() - begin);
}

TEST_F(ProjectWriterTest, ProjectFileByteForByte) {
  FillConfiguration(configs);
  EXPECT_EQ(Saved(true), kExpectedProject);
  EXPECT_TRUE(tavwin::RecordedMessageBoxes().empty());
}

TEST_F(ProjectWriterTest, TheExportDiffersOnlyInThePins) {
  FillConfiguration(configs);
  std::string expected = kExpectedProject;
  // The export writes the same pad values as unsigned decimals: 0x82010000 is 2181103616, which is
  // above the signed 32-bit range. The enclosing > and < tie each replacement to a whole element
  // text, so other zeros in the file are not touched.
  const struct {
    const char* project;
    const char* exported;
  } pads[] = {
      {">0x82010000<", ">2181103616<"}, {">0x92010001<", ">2449539073<"}, {">0x81008301<", ">2164294401<"},
      {">0xA21F8030<", ">2719973424<"}, {">0x00000000<", ">0<"},
  };
  for (const auto& pad : pads) {
    // The search resumes where the replacement was put. That ends, because no replacement contains
    // the text being searched for.
    for (size_t at = expected.find(pad.project); at != std::string::npos; at = expected.find(pad.project, at)) {
      expected.replace(at, std::string(pad.project).size(), pad.exported);
    }
  }
  EXPECT_EQ(Saved(false), expected);
}

TEST_F(ProjectWriterTest, TheClockElementFollowsTheChipFamily) {
  FillConfiguration(configs);
  UseChip("TM4C1294NCPDT");
  EXPECT_EQ(ClockElement(Saved(true)), R"(<Clock id="TM4C129">
      <CFG_LM4F_MOSC>16000000</CFG_LM4F_MOSC>
      <CFG_LM4F_MINT>96</CFG_LM4F_MINT>
      <CFG_LM4F_MFRAC>0</CFG_LM4F_MFRAC>
      <CFG_LM4F_N>4</CFG_LM4F_N>
      <CFG_LM4F_Q>0</CFG_LM4F_Q>
      <CFG_LM4F_MINT2>0</CFG_LM4F_MINT2>
      <CFG_LM4F_MFRAC2>0</CFG_LM4F_MFRAC2>
      <CFG_LM4F_N2>0</CFG_LM4F_N2>
      <CFG_LM4F_Q2>0</CFG_LM4F_Q2>
      <CFG_LM4F_RSC>-1</CFG_LM4F_RSC>
      <CFG_LM4F_PLLSRC>0</CFG_LM4F_PLLSRC>
      <CFG_LM4F_USEPLL>0</CFG_LM4F_USEPLL>
      <CFG_LM4F_PLLVCO>0</CFG_LM4F_PLLVCO>
      <CFG_LM4F_ALTCLK>0</CFG_LM4F_ALTCLK>
      <CFG_LM4F_PSYSDIV>3</CFG_LM4F_PSYSDIV>
      <CFG_LM4F_OSYSDIV>2</CFG_LM4F_OSYSDIV>
    </Clock>)");
  // A chip counts as one of a family only by its exact name: one more letter at the end or lower
  // case is enough to lose the clock element. The chip element is written all the same.
  for (const char* chip : {"LM3S9B92", "TM4C123GH6PMX", "tm4c123gh6pm"}) {
    UseChip(chip);
    const std::string text = Saved(true);
    EXPECT_EQ(text.find("<Clock"), std::string::npos) << chip;
    EXPECT_NE(text.find("<chip vendor=\"Texas Instruments\" name=\"" + std::string(chip) + "\" target=\"EK-BOARD\"/>"),
              std::string::npos);
  }
}

TEST_F(ProjectWriterTest, AnEmptyConfigurationWritesChipCoreAndClock) {
  configs.m_core.exceptions.clear();
  // Two ports that do not exist must leave no Port element behind.
  configs.m_ports.resize(2);
  const std::string text = Saved(true);
  const size_t cpu = text.find("<CPU");
  // Comparing up to the end of the file also proves that nothing follows the CPU section except
  // the closing root tag.
  EXPECT_EQ(text.substr(cpu), R"(<CPU fileversion="300" pluginversion="100">
    <chip vendor="Texas Instruments" name="TM4C123GH6PM" target="EK-BOARD"/>
    <Core>
      <CFG_PREEMPTION>8</CFG_PREEMPTION>
      <CFG_SYSTICK_USE>true</CFG_SYSTICK_USE>
      <CFG_SYSTICK_INTLVL>255</CFG_SYSTICK_INTLVL>
      <CFG_SLEEP_MODE>false</CFG_SLEEP_MODE>
    </Core>
    <Clock id="TM4C123">
      <CFG_LM4F_MOSC>4000000</CFG_LM4F_MOSC>
      <CFG_LM4F_PLLCFG_M>195.3125</CFG_LM4F_PLLCFG_M>
      <CFG_LM4F_PLLCFG_N>0</CFG_LM4F_PLLCFG_N>
      <CFG_LM4F_RSC>0</CFG_LM4F_RSC>
      <CFG_LM4F_BYPASS>0</CFG_LM4F_BYPASS>
      <CFG_LM4F_USEDIV>1</CFG_LM4F_USEDIV>
      <CFG_LM4F_SYSDIV>5</CFG_LM4F_SYSDIV>
      <CFG_LM4F_SYSDIV2>5.5</CFG_LM4F_SYSDIV2>
    </Clock>
  </CPU>
</TavProject>
)");
}

TEST_F(ProjectWriterTest, ASecondSaveAppendsASecondCpuSection) {
  const std::string path = dir.Write("demo.tvq", kHostPart);
  ASSERT_TRUE(configs.SaveProject(path.c_str()));
  // The first save wrote the default of 8, so the value 2 tells the two sections apart.
  configs.m_core.preemption_bits = 2;
  ASSERT_TRUE(configs.SaveProject(path.c_str()));
  const std::string text = tavtest::ReadFile(path);
  const size_t first = text.find("<CPU ");
  const size_t second = text.find("<CPU ", first + 1);
  // This has to stop the test, since substr with npos as its start would throw below.
  ASSERT_NE(second, std::string::npos);
  EXPECT_NE(text.substr(first, second - first).find("<CFG_PREEMPTION>8<"), std::string::npos);
  EXPECT_NE(text.substr(second).find("<CFG_PREEMPTION>2<"), std::string::npos);
}

TEST_F(ProjectWriterTest, AFileItCannotUseStaysUnchanged) {
  const struct {
    const char* content;
    // Well-formed XML with another root element is refused without a box; a text that does not
    // parse, the empty one included, brings up a box.
    bool shown;  // the reader's message box
  } cases[] = {
      {"<Project><CPU/></Project>", false},
      {"<TavProject><Project>", true},
      {"", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    tavwin::ClearMessageBoxes();
    const std::string path = dir.Write("demo.tvq", c.content);
    EXPECT_FALSE(configs.SaveProject(path.c_str()));
    EXPECT_FALSE(configs.ExportXml(path.c_str()));
    EXPECT_EQ(tavtest::ReadFile(path), c.content);
    // Saving and exporting each show their own box, which makes two for one unreadable file.
    EXPECT_EQ(tavwin::RecordedMessageBoxes().size(), c.shown ? 2u : 0u);
  }
  tavwin::ClearMessageBoxes();
  EXPECT_FALSE(configs.SaveProject(dir.File("missing.tvq").c_str()));
  // A failed save must not create the file it did not find.
  EXPECT_FALSE(tavtest::Exists(dir.File("missing.tvq")));
  ASSERT_EQ(tavwin::RecordedMessageBoxes().size(), 1u);
  EXPECT_NE(tavwin::RecordedMessageBoxes()[0].text.find("missing.tvq\", line 0\n  Message: "), std::string::npos);
}

TEST_F(ProjectWriterTest, AFailedWriteIsReportedAndLeavesTheOldFile) {
  FillConfiguration(configs);
  // A temporary file beside one of the longest names cannot be created.
  const struct {
    // The long name has 250 + 4 = 254 characters. That fits the usual Linux limit of 255 for a
    // file name, but a temporary name longer by two characters or more does not.
    std::string name;
    rlim_t sizeLimit;
    const char* message;
  } cases[] = {
      {"demo.tvq", 512, "write error"},
      {std::string(250, 'n') + ".tvq", RLIM_INFINITY, "cannot open file"},
      {"readonly.tvq", RLIM_INFINITY, "cannot open file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    tavwin::ClearMessageBoxes();
    const std::string path = dir.Write(c.name, kHostPart);
    // The permissions are taken away after the file has been written, as the test needs its old
    // content in place first.
    if (c.name == "readonly.tvq") chmod(path.c_str(), 0444);
    bool saved = true;
    {
      // The limit lasts for this block, so it applies to the save and not to the checks after it.
      // The configuration's text is longer than 512 bytes, so the write breaks off partway.
      const tavtest::FileSizeLimit limit(c.sizeLimit);
      saved = configs.SaveProject(path.c_str());
    }
    EXPECT_FALSE(saved);
    // Even when writing had already begun, the old content must still be there in full.
    EXPECT_EQ(tavtest::ReadFile(path), kHostPart);
    const auto& boxes = tavwin::RecordedMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "XMLException Error at file \"" + path + "\", line 0\n  Message: " + c.message);
    EXPECT_EQ(boxes[0].owner, nullptr);
    EXPECT_EQ(boxes[0].caption, "Error") << "Win32's caption when none is given";
    EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_ICONERROR | MB_OK));
  }
}

}  // namespace
