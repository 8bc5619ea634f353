// Reading the CPU section back: the readers' defaults, the port names and pad
// texts, the pins derived from the UARTs, the failures, and save, reset and
// load giving back the configuration.
#include "lm4f/project_reader.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <tavwin/message_box.h>

#include "lm4f/configuration_defaults.h"
#include "lm4f/cpu_lm4f_settings.h"
#include "tests/lm4f/lm4f_test_support.h"
#include "tests/support/test_support.h"

namespace {

// The fileversion attribute matters: it keeps the CPU element usable when cpuContent is empty,
// since a CPU element with neither attributes nor children is refused. Host comes first, so the
// reader has to look for CPU by name.
std::string Project(const std::string& cpuContent) {
  return "<?xml version=\"1.0\"?><TavProject><Host/><CPU fileversion=\"300\">" + cpuContent + "</CPU></TavProject>";
}

// The example chip with its example definitions loaded, as the host opens a
// project of that chip.
class ProjectReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { UseChip("TM4C123GH6PM"); }
  // The old application is destroyed before the new one is built; assigning make_unique directly
  // would let both exist for a moment. References taken from Configs() before this call are
  // dangling afterwards.
  void UseChip(const std::string& chip) {
    app.reset();
    app = std::make_unique<lm4ftest::StartedApplication>(chip);
    ASSERT_TRUE(app->document().LoadChipSettings(lm4ftest::ExampleSettingsPath(chip).c_str()));
  }
  CCpuLM4FConfigs& Configs() { return app->configs(); }
  // Writes the content under the same file name each time, so a later load in a test replaces the
  // earlier file. It calls the configuration's LoadProject directly and returns its result.
  bool Load(const std::string& content) { return Configs().LoadProject(dir.Write("project.tvq", content).c_str()); }

  std::unique_ptr<lm4ftest::StartedApplication> app;
  tavtest::TempDir dir;
};

TEST_F(ProjectReaderTest, ACpuElementWithOnlyAttributesGivesTheDefaults) {
  UseChip("TM4C1294NCPDT");
  ASSERT_TRUE(Load(Project("")));
  const CCpuLM4FConfigs& configs = Configs();
  // The expected handler and driver names are built from the same chip settings, so the test
  // doesn't repeat texts that belong to the definitions file.
  const CPU::Ostrel::CZOVACpuCortexM chipCore = MakeCoreDefaults(app->settings());
  EXPECT_EQ(configs.m_core.preemption_bits, 4);
  EXPECT_TRUE(configs.m_core.systick_use);
  EXPECT_EQ(configs.m_core.systick_level, 255);
  EXPECT_FALSE(configs.m_core.sleep_mode);
  EXPECT_TRUE(configs.m_core.exceptions.empty());
  EXPECT_EQ(configs.m_core.max_interrupt_number, 129) << "from the definitions";
  EXPECT_EQ(configs.m_core.systick_isr.service_routine, chipCore.systick_isr.service_routine);
  EXPECT_EQ(configs.m_core.systick_driver.init, chipCore.systick_driver.init);

  const CLM4FClock defaults;
  EXPECT_EQ(configs.m_clock.MOSC, defaults.MOSC);
  EXPECT_EQ(configs.m_clock.PSYSDIV, defaults.PSYSDIV);
  EXPECT_EQ(configs.m_clock.PLLCFG_M, defaults.PLLCFG_M);
  // UARTs and Ethernet differ when the file has no elements for them: the UART list ends up empty,
  // while Ethernet falls back to the chip's one channel.
  EXPECT_TRUE(configs.m_uarts.empty());
  ASSERT_EQ(configs.m_ports.size(), 17u);
  EXPECT_EQ(configs.m_ports[0].mode[0], 0) << "no UART, no derived pins";
  EXPECT_EQ(configs.m_ports[2].mode[0], 0x92);
  ASSERT_EQ(configs.m_ethers.size(), 1u);
  EXPECT_EQ(configs.m_ethers[0].name, "Ethernet0");
  EXPECT_EQ(configs.m_ethers[0].INTLVL, 160) << "the chip's Ethernet defaults";
  EXPECT_TRUE(configs.m_vlan);
  EXPECT_EQ(configs.m_etherMiiKind, 1);
}

TEST_F(ProjectReaderTest, AClockElementTakesTheReadersDefaults) {
  // The id attribute makes the element non-empty, so it is read, and a missing key then takes the
  // reader's default and not the one in CLM4FClock. PLLCFG_M becomes "50" here, where the record's
  // own default is "195.3125".
  ASSERT_TRUE(Load(Project("<Clock id=\"TM4C129\"/>")));
  const CLM4FClock& clock = Configs().m_clock;
  EXPECT_EQ(clock.MOSC, 4000000u);
  EXPECT_EQ(clock.PLLCFG_M, "50");
  EXPECT_EQ(clock.PLLCFG_N, 0u);
  EXPECT_EQ(clock.RSC, 0);
  EXPECT_EQ(clock.BYPASS, 0);
  EXPECT_EQ(clock.USEDIV, 0);
  EXPECT_EQ(clock.SYSDIV, "2");
  EXPECT_EQ(clock.SYSDIV2, "2.5");
  EXPECT_EQ(clock.PSYSDIV, 4) << "the chip decides, not the id: the TM4C129 keys are not read";

  // The load before left PLLCFG_M at "50". Getting "195.3125" back shows both that the empty
  // element is skipped and that a load starts from the defaults, not from what the previous file
  // gave.
  ASSERT_TRUE(Load(Project("<Clock/>")));
  EXPECT_EQ(Configs().m_clock.PLLCFG_M, "195.3125") << "an empty Clock element is skipped";
  EXPECT_EQ(Configs().m_clock.USEDIV, 1);

  UseChip("TM4C1294NCPDT");
  // Blanks around a number are accepted, so " 96 " reads 96. "4x" is rejected as a whole and gives
  // the default 0, not 4, and -1 falls back to 4000000 for the unsigned MOSC. USEDIV belongs to
  // the other family, so it keeps the record's default 1 in spite of the 7.
  ASSERT_TRUE(
      Load(Project("<Clock id=\"TM4C123\"><CFG_LM4F_MINT> 96 </CFG_LM4F_MINT><CFG_LM4F_N>4x</CFG_LM4F_N>"
                   "<CFG_LM4F_MOSC>-1</CFG_LM4F_MOSC><CFG_LM4F_USEDIV>7</CFG_LM4F_USEDIV></Clock>")));
  const CLM4FClock& clock129 = Configs().m_clock;
  EXPECT_EQ(clock129.MINT, 96);
  EXPECT_EQ(clock129.N, 0) << "not a whole number";
  EXPECT_EQ(clock129.MOSC, 4000000u) << "not an unsigned number";
  EXPECT_EQ(clock129.PSYSDIV, 0);
  EXPECT_EQ(clock129.OSYSDIV, 0);
  EXPECT_EQ(clock129.USEDIV, 1) << "a TM4C123 key is not read";
}

TEST_F(ProjectReaderTest, CoreUartsAndEthernetOfTheFile) {
  UseChip("TM4C1294NCPDT");
  // Empty elements are treated differently by kind: an empty Exception or UART still adds a
  // record, an empty Ethernet doesn't. Element names are matched with their case, so the lowercase
  // exception with number 4 is dropped and the second record is the empty one, with number 0. An
  // enable value of "yes" doesn't count as true.
  ASSERT_TRUE(Load(Project(
      "<Core><CFG_PREEMPTION>2</CFG_PREEMPTION><CFG_SYSTICK_USE> 0 </CFG_SYSTICK_USE>"
      "<CFG_SYSTICK_INTLVL>x</CFG_SYSTICK_INTLVL><CFG_SLEEP_MODE>1</CFG_SLEEP_MODE><CFG_SLEEP_MODE>0</CFG_SLEEP_MODE>"
      "<Exception no=\" 11 \" type=\"SVCall\" hdr=\"svc\" default=\"except_svc\"/><exception no=\"4\"/>"
      "<Exception/></Core>"
      "<UART name=\"UART5\" enable=\"yes\"><CFG_LM4F_UART_RXBUFSZ>64</CFG_LM4F_UART_RXBUFSZ></UART>"
      "<Ethernet/><UART/>"
      "<Ethernet enable=\"true\"><CFG_LM4F_ETHER_MII>2</CFG_LM4F_ETHER_MII></Ethernet>"
      "<Ethernet name=\"Ethernet9\"/>")));
  const CCpuLM4FConfigs& configs = Configs();
  EXPECT_EQ(configs.m_core.preemption_bits, 2);
  EXPECT_FALSE(configs.m_core.systick_use);
  EXPECT_EQ(configs.m_core.systick_level, 255);
  EXPECT_TRUE(configs.m_core.sleep_mode) << "the first element of a name";
  ASSERT_EQ(configs.m_core.exceptions.size(), 2u);
  EXPECT_EQ(configs.m_core.exceptions[0].no, 11);
  EXPECT_EQ(configs.m_core.exceptions[0].type, "SVCall");
  EXPECT_EQ(configs.m_core.exceptions[0].hdr, "svc");
  EXPECT_EQ(configs.m_core.exceptions[0].default_handler, "except_svc");
  EXPECT_EQ(configs.m_core.exceptions[1].no, 0);
  EXPECT_TRUE(configs.m_core.exceptions[1].default_handler.IsEmpty());

  ASSERT_EQ(configs.m_uarts.size(), 2u) << "exactly the file's UART elements";
  EXPECT_EQ(configs.m_uarts[0].name, "UART5");
  EXPECT_FALSE(configs.m_uarts[0].use);
  EXPECT_EQ(configs.m_uarts[0].RXBUFSZ, 64);
  EXPECT_EQ(configs.m_uarts[1].deviceId, "DID_UART") << "the reader's default, not the record's";
  EXPECT_TRUE(configs.m_uarts[1].name.IsEmpty());
  EXPECT_EQ(configs.m_uarts[1].INTLVL, 240);

  ASSERT_EQ(configs.m_ethers.size(), 2u) << "the empty Ethernet element is skipped";
  // This element has no name, so it gets one from its place among the channels kept; the skipped
  // empty element before it doesn't use up a number.
  EXPECT_EQ(configs.m_ethers[0].name, "Ethernet0");
  EXPECT_TRUE(configs.m_ethers[0].use);
  EXPECT_EQ(configs.m_ethers[0].MII, 2);
  EXPECT_EQ(configs.m_ethers[0].INTLVL, 240) << "the reader's default, not the chip's";
  EXPECT_EQ(configs.m_ethers[1].name, "Ethernet9");

  // When the only Ethernet element is empty, the chip's channel stays, with level 160 and not the
  // reader's default 240.
  ASSERT_TRUE(Load(Project("<Ethernet/>")));
  ASSERT_EQ(Configs().m_ethers.size(), 1u) << "as without Ethernet elements: the chip's channel";
  EXPECT_EQ(Configs().m_ethers[0].INTLVL, 160);
}

TEST_F(ProjectReaderTest, PortNamesAndPadTexts) {
  // The port is the capital letter right after "PORT", wherever that stands in the name: "XPORTBY"
  // gives port B, index 1. Lowercase letters, digits, other characters and letters beyond the
  // chip's six ports select no record. Pads may be hexadecimal with a lowercase 0x or decimal,
  // 2181103616 being 0x82010000; text that can't be read gives 0.
  const struct {
    const char* portName;
    const char* pad;
    int port;  // the record the pad lands in; -1 for none
    uint32_t value;
  } cases[] = {
      {"PORTC", "0x82010000", 2, 0x82010000},
      {"XPORTBY", "2181103616", 1, 0x82010000},
      {"PORTF", " 2181103616", 5, 0x82010000},
      {"PORTA", "0X82010000", 0, 0},
      {"PORTA", "abc", 0, 0},
      {"PORTA", "0x9201FFFF", 0, 0x9201FFFF},
      {"PORT", "0x82010000", -1, 0},
      {"PORTa", "0x82010000", -1, 0},
      {"PORT0", "0x82010000", -1, 0},
      {"PORT@", "0x82010000", -1, 0},
      {"PORTG", "0x82010000", -1, 0},
      {"PORT\xC3\x89", "0x82010000", -1, 0},
      {"", "0x82010000", -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.portName + std::string(" ") + c.pad);
    // The first pad is named "PQ7" but must land in pin 0 of the named port: the position among
    // the pads decides, not the name. The second pad checks that the next one goes to pin 1.
    ASSERT_TRUE(Load(Project("<Port name=\"" + std::string(c.portName) + "\"><pad name=\"PQ7\">" + c.pad +
                             "</pad><pad>0x00000001</pad></Port>")));
    const CCpuLM4FConfigs& configs = Configs();
    ASSERT_EQ(configs.m_ports.size(), 6u);
    for (int port = 0; port < 6; ++port) {
      const PortConfig expected = MakePortDefaults(port, app->settings().m_portSettings);
      // A copy, so the two pads just checked can be set back to the defaults without touching the
      // configuration. The loop below can then compare the whole port, and with port -1 it demands
      // that no record changed.
      PortConfig read = configs.m_ports[static_cast<size_t>(port)];
      if (port == c.port) {
        EXPECT_EQ(read.PackPin(0), c.value);
        EXPECT_EQ(read.PackPin(1), 1u);
        read.UnpackPin(0, expected.PackPin(0));
        read.UnpackPin(1, expected.PackPin(1));
      }
      for (int pin = 0; pin < kPinsPerPort; ++pin) EXPECT_EQ(read.PackPin(pin), expected.PackPin(pin)) << port;
    }
  }
}

TEST_F(ProjectReaderTest, PadsAfterTheEighthAreIgnored) {
  std::string tenPads;
  // The multiplier puts i + 1 in the top byte, which is the mode: pad 0 gives mode 1, pad 7 gives
  // mode 8. The <other/> elements in between must not use up a pin number.
  for (int i = 0; i < 10; ++i) tenPads += "<pad>" + std::to_string(0x01000000 * (i + 1)) + "</pad><other/>";
  ASSERT_TRUE(Load(Project("<Port name=\"PORTD\">" + tenPads +
                           "</Port><Port name=\"PORTE\"><pad>0x81000000</pad>"
                           "<pad>0x81000000</pad><pad>0x81000000</pad></Port>")));
  const PortConfig& d = Configs().m_ports[3];
  // Pads nine and ten would carry modes 9 and 10; finding 1 to 8 shows they neither wrap round to
  // pin 0 nor replace the last pin.
  for (int pin = 0; pin < kPinsPerPort; ++pin) EXPECT_EQ(d.mode[pin], pin + 1);
  const PortConfig& e = Configs().m_ports[4];
  for (int pin = 0; pin < kPinsPerPort; ++pin) {
    EXPECT_EQ(e.mode[pin], pin < 3 ? 0x81 : 0) << pin;
    EXPECT_EQ(e.attributes[pin], pin < 3 ? 0 : 1) << "pins without pad keep the defaults";
  }
}

// Builds a UART element that is switched on, with the given pin choice. The name goes into the XML
// unescaped, so it must not contain markup characters.
std::string UsedUart(const std::string& name, int relocate) {
  return "<UART name=\"" + name + "\" enable=\"true\"><CFG_LM4F_UART_RELOCATE>" + std::to_string(relocate) +
         "</CFG_LM4F_UART_RELOCATE></UART>";
}

// The port is a zero-based alphabet position, so 2 is port C and 15 is port P.
struct DerivedPin {
  int port;
  int pin;
  uint8_t function;
};

// Without Port elements the used UARTs give their pins: exactly these pins
// differ from the port defaults, as alternate-function pins with the mux.
TEST_F(ProjectReaderTest, PinsDerivedFromTheUartsOfBothFamilies) {
  const struct {
    const char* chip;
    std::string uarts;
    std::vector<DerivedPin> pins;
    // What the derivation function itself returns. It is false when UART0, UART1 or UART5 asks for
    // a choice without pins, such as UART1 with 2 or -1. Unknown names and unused UARTs are passed
    // over and leave it true, and so does UART4 with choice 1, though it yields no pins.
    bool result;
  } cases[] = {
      {"TM4C123GH6PM", UsedUart("UART1", 1), {{2, 4, 2}, {2, 5, 2}}, true},
      {"TM4C123GH6PM", UsedUart("UART1", 2), {}, false},
      {"TM4C123GH6PM", UsedUart("UART1", -1), {}, false},
      {"TM4C123GH6PM", UsedUart("UART0", 1), {}, false},
      {"TM4C123GH6PM", UsedUart("UART0", 0) + UsedUart("UART2", 0), {{0, 0, 1}, {0, 1, 1}, {3, 6, 1}, {3, 7, 1}}, true},
      {"TM4C123GH6PM", UsedUart("UART4", 1), {}, true},
      {"TM4C123GH6PM", UsedUart("", 0) + UsedUart("UART8", 0) + UsedUart("UARTX", 0), {}, true},
      {"TM4C123GH6PM", "<UART enable=\"true\"/><UART name=\"UART3\"/>", {}, true},
      {"TM4C1294NCPDT",
       UsedUart("UART3", 1) + UsedUart("UART6", 0),
       {{0, 4, 1}, {0, 5, 1}, {15, 0, 1}, {15, 1, 1}},
       true},
      {"TM4C1294NCPDT", UsedUart("UART2", 1), {{3, 4, 1}, {3, 5, 1}}, true},
      {"TM4C1294NCPDT", UsedUart("UART5", 1), {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chip + (" " + c.uarts));
    // The application is rebuilt for each case, so pins derived in one can't satisfy the next. The
    // reference to the configuration is taken after this for the same reason.
    UseChip(c.chip);
    // The load succeeds even in the cases where the derivation reports false, so an impossible pin
    // choice doesn't make a project unreadable.
    ASSERT_TRUE(Load(Project(c.uarts)));
    CCpuLM4FConfigs& configs = Configs();
    for (size_t port = 0; port < configs.m_ports.size(); ++port) {
      const PortConfig defaults = MakePortDefaults(static_cast<int>(port), app->settings().m_portSettings);
      for (int pin = 0; pin < kPinsPerPort; ++pin) {
        uint32_t expected = defaults.PackPin(pin);
        for (const DerivedPin& derived : c.pins) {
          if (derived.port == static_cast<int>(port) && derived.pin == pin) {
            // Keeps the low half of the default pad, which holds level and attributes, and
            // replaces mode and function. A default of 0x00000001 with function 2 becomes
            // 0x82020001.
            expected = (expected & 0x0000FFFFu) | 0x82000000u | static_cast<uint32_t>(derived.function) << 16;
          }
        }
        EXPECT_EQ(configs.m_ports[port].PackPin(pin), expected)
            << GetPortConfigName(configs.m_ports[port], PortNameForm::kPinName, pin);
      }
    }
    // LoadProject doesn't pass the derivation's result on, so the function is called once more for
    // it. This comes after the pin checks because the call may write to the ports.
    const bool derived =
        c.chip == std::string("TM4C123GH6PM") ? DerivePortsFromUarts123(configs) : DerivePortsFromUarts129(configs);
    EXPECT_EQ(derived, c.result);
  }
}

TEST_F(ProjectReaderTest, APortElementStopsTheDerivation) {
  // The Port element names no port and so stores nothing, but its presence is enough. Without it
  // UART0 would set pin 0 of port A to alternate mode 0x82.
  ASSERT_TRUE(Load(Project(UsedUart("UART0", 0) + "<Port name=\"nothing\"/>")));
  EXPECT_EQ(Configs().m_ports[0].mode[0], 0);
}

TEST_F(ProjectReaderTest, AFileItCannotUseLeavesTheConfiguration) {
  CCpuLM4FConfigs& configs = Configs();
  // Two values away from their defaults serve as markers: a load that reset the configuration
  // before finding the file unusable would lose them.
  configs.m_uarts[0].use = true;
  configs.m_clock.MOSC = 16000000;
  const struct {
    std::string content;
    // Whether a message box appears. XML that can't be parsed is reported, which includes an empty
    // file; a well-formed file without a usable CPU element is refused silently.
    bool shown;
  } cases[] = {
      {"<Project><CPU><Core/></CPU></Project>", false},
      {"<TavProject/>", false},
      {"<TavProject>text</TavProject>", false},
      {"<TavProject><Host/></TavProject>", false},
      {"<TavProject><Host/><CPU/></TavProject>", false},
      {"<TavProject><CPU>text</CPU></TavProject>", false},
      {"<TavProject><CPU>", true},
      {"", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    // Recorded boxes would otherwise add up across the cases and spoil the count.
    tavwin::ClearMessageBoxes();
    EXPECT_FALSE(Load(c.content));
    EXPECT_EQ(tavwin::RecordedMessageBoxes().size(), c.shown ? 1u : 0u);
    EXPECT_EQ(configs.m_uarts.size(), 8u);
    EXPECT_TRUE(configs.m_uarts[0].use);
    EXPECT_EQ(configs.m_clock.MOSC, 16000000u);
  }
  EXPECT_FALSE(configs.LoadProject(dir.File("missing.tvq").c_str()));
  EXPECT_EQ(configs.m_uarts.size(), 8u);
  EXPECT_TRUE(Load("<TavProject a=\"1\"><CPU a=\"2\"/></TavProject>")) << "attributes alone are enough";
}

TEST_F(ProjectReaderTest, TheFirstCpuElementIsRead) {
  // The two values differ, so the result tells whether the first element was kept or overwritten
  // by the second.
  ASSERT_TRUE(
      Load("<TavProject><CPU><Core><CFG_PREEMPTION>1</CFG_PREEMPTION></Core></CPU>"
           "<CPU><Core><CFG_PREEMPTION>2</CFG_PREEMPTION></Core></CPU></TavProject>"));
  EXPECT_EQ(Configs().m_core.preemption_bits, 1);
}

// A configuration that differs from the chip's defaults wherever the file
// stores something.
void ChangeEverything(CCpuLM4FConfigs& configs) {
  CPU::Ostrel::CZOVACpuCortexM& core = configs.m_core;
  core.preemption_bits = 2;
  core.systick_use = false;
  core.systick_level = 64;
  core.sleep_mode = true;
  // Dropping one entry and adding another below leaves the count as it was, so comparing sizes
  // alone wouldn't notice a list taken from the chip's defaults. The list must start with at least
  // three entries for index 1 to be valid after this.
  core.exceptions.pop_back();
  // Markup characters and quotes test that the writer escapes text and the reader restores it.
  core.exceptions[1].hdr = "on_<hard>&'fault'";
  core.exceptions.push_back({99, "Extra", "except_extra"});

  CLM4FClock& clock = configs.m_clock;
  clock.MOSC = 25000000;
  clock.PLLCFG_M = "16";
  clock.PLLCFG_N = 2;
  clock.RSC = 1;
  clock.BYPASS = 1;
  clock.USEDIV = 0;
  clock.SYSDIV = "7";
  clock.SYSDIV2 = "3.5";
  clock.MINT = 96;
  clock.MFRAC = 1;
  clock.N = 4;
  clock.Q = 2;
  clock.MINT2 = 64;
  clock.MFRAC2 = 3;
  clock.N2 = 5;
  clock.Q2 = 6;
  clock.PLLSRC = 3;
  clock.USEPLL = 1;
  clock.PLLVCO = 1;
  clock.ALTCLK = 4;
  clock.PSYSDIV = 7;
  clock.OSYSDIV = 9;
  // These two are computed values. They are set here so that the comparison can show they come
  // back as 0 and not as saved.
  clock.SYSCLK = 120000000;
  clock.ALTCLK_V = 33000;

  for (size_t i = 0; i < configs.m_uarts.size(); ++i) {
    UartConfig& uart = configs.m_uarts[i];
    // Adding the index gives each UART its own numbers, so records swapped or shifted on the way
    // are noticed: UART3 gets a TXBUFSZ of 103 and an XON of 53. The flags alternate with
    // different periods for the same purpose.
    const int32_t n = static_cast<int32_t>(i);
    uart.use = i % 2 == 0;
    uart.deviceId = "DID_<" + std::to_string(i) + ">&'";
    uart.INTLVL = 32 + n;
    uart.TXBUFSZ = 100 + n;
    uart.RXBUFSZ = 200 + n;
    uart.XOFF = 150 + n;
    uart.XON = 50 + n;
    uart.FIFO_TX = i % 2 == 1;
    uart.FIFO_RX = i % 3 == 0;
    uart.FIFO_RTRG = 2 + n;
    uart.HARDFLOW = i % 2 == 0;
    uart.RELOCATE = n % 2;
    uart.CLKSRC = 5;
  }
  // Ports that the chip lacks are changed as well, so the comparison can show that their values
  // aren't stored.
  for (PortConfig& port : configs.m_ports) {
    for (int pin = 0; pin < kPinsPerPort; ++pin) {
      // The mode depends on port letter and pin: port A, pin 0 gives 0x80 | 0x41, which is 0xC1.
      port.mode[pin] = static_cast<uint8_t>(0x80 | (port.letter + pin));
      port.function[pin] = static_cast<uint8_t>(pin + 3);
      port.level[pin] = static_cast<uint8_t>(pin % 2);
      // Bit 15 is set on purpose, since in a pad that place belongs to the level. Pin 1 is saved
      // with 0x8301 and must come back as 0x0301.
      port.attributes[pin] = static_cast<uint16_t>(0x8300 | pin);
    }
  }
  for (EtherConfig& ether : configs.m_ethers) {
    ether.use = true;
    ether.INTLVL = 96;
    ether.PHYID = 3;
    ether.MII = 1;
    ether.PHYCLK = 0;
    ether.PHYMODE = 4;
    ether.FILTERMODE = 2;
    ether.CHECKSUM = 1;
    ether.TXBUFFER = 12;
    ether.RXBUFFER = 16;
  }
}

void ExpectSameCore(const CPU::Ostrel::CZOVACpuCortexM& read, const CPU::Ostrel::CZOVACpuCortexM& saved) {
  EXPECT_EQ(read.preemption_bits, saved.preemption_bits);
  EXPECT_EQ(read.systick_use, saved.systick_use);
  EXPECT_EQ(read.systick_level, saved.systick_level);
  EXPECT_EQ(read.sleep_mode, saved.sleep_mode);
  EXPECT_EQ(read.max_interrupt_number, saved.max_interrupt_number);
  EXPECT_EQ(read.systick_isr.service_routine, saved.systick_isr.service_routine);
  EXPECT_EQ(read.systick_driver.ScriptFiles, saved.systick_driver.ScriptFiles);
  // The size check must be fatal because the loop indexes both lists. ASSERT leaves just this
  // helper, so the calling test goes on with its other comparisons.
  ASSERT_EQ(read.exceptions.size(), saved.exceptions.size());
  for (size_t i = 0; i < read.exceptions.size(); ++i) {
    EXPECT_EQ(read.exceptions[i].no, saved.exceptions[i].no);
    EXPECT_EQ(read.exceptions[i].type, saved.exceptions[i].type);
    EXPECT_EQ(read.exceptions[i].hdr, saved.exceptions[i].hdr);
    EXPECT_EQ(read.exceptions[i].default_handler, saved.exceptions[i].default_handler);
  }
}

// The clock fields of the chip's family come back; the others keep their
// defaults, and the computed values are 0 until a clock form computes them.
void ExpectSameClock(const CLM4FClock& read, const CLM4FClock& saved, bool tm4c123) {
  // One operand is a temporary, so the conditional yields a new object, a copy of saved or a
  // default clock, and the reference keeps it alive until the function ends.
  const CLM4FClock& group123 = tm4c123 ? saved : CLM4FClock();
  const CLM4FClock& group129 = tm4c123 ? CLM4FClock() : saved;
  EXPECT_EQ(read.MOSC, saved.MOSC);
  EXPECT_EQ(read.RSC, saved.RSC);
  EXPECT_EQ(read.PLLCFG_M, group123.PLLCFG_M);
  EXPECT_EQ(read.PLLCFG_N, group123.PLLCFG_N);
  EXPECT_EQ(read.BYPASS, group123.BYPASS);
  EXPECT_EQ(read.USEDIV, group123.USEDIV);
  EXPECT_EQ(read.SYSDIV, group123.SYSDIV);
  EXPECT_EQ(read.SYSDIV2, group123.SYSDIV2);
  // Pointers to members let one loop cover this family's fields. It works because they share the
  // type int32_t; a field of another type needs its own line.
  for (int32_t CLM4FClock::*field :
       {&CLM4FClock::MINT, &CLM4FClock::MFRAC, &CLM4FClock::N, &CLM4FClock::Q, &CLM4FClock::MINT2, &CLM4FClock::MFRAC2,
        &CLM4FClock::N2, &CLM4FClock::Q2, &CLM4FClock::PLLSRC, &CLM4FClock::USEPLL, &CLM4FClock::ALTCLK,
        &CLM4FClock::PLLVCO, &CLM4FClock::PSYSDIV, &CLM4FClock::OSYSDIV}) {
    EXPECT_EQ(read.*field, group129.*field);
  }
  EXPECT_EQ(read.SYSCLK, 0u);
  EXPECT_EQ(read.ALTCLK_V, 0u);
}

void ExpectSameUart(const UartConfig& read, const UartConfig& saved, size_t index) {
  EXPECT_EQ(read.name, "UART" + std::to_string(index)) << "the name follows the position";
  EXPECT_EQ(read.use, saved.use);
  EXPECT_EQ(read.deviceId, saved.deviceId);
  EXPECT_EQ(read.INTLVL, saved.INTLVL);
  EXPECT_EQ(read.TXBUFSZ, saved.TXBUFSZ);
  EXPECT_EQ(read.RXBUFSZ, saved.RXBUFSZ);
  EXPECT_EQ(read.XOFF, saved.XOFF);
  EXPECT_EQ(read.XON, saved.XON);
  EXPECT_EQ(read.FIFO_TX, saved.FIFO_TX);
  EXPECT_EQ(read.FIFO_RX, saved.FIFO_RX);
  EXPECT_EQ(read.FIFO_RTRG, saved.FIFO_RTRG);
  EXPECT_EQ(read.HARDFLOW, saved.HARDFLOW);
  EXPECT_EQ(read.RELOCATE, saved.RELOCATE);
  EXPECT_EQ(read.CLKSRC, saved.CLKSRC);
}

void ExpectSamePort(const PortConfig& read, const PortConfig& saved) {
  EXPECT_EQ(read.exists, saved.exists);
  EXPECT_EQ(read.letter, saved.letter);
  for (int pin = 0; pin < kPinsPerPort; ++pin) {
    // A port the chip lacks is not stored: it keeps the defaults.
    const bool stored = saved.exists;
    EXPECT_EQ(read.mode[pin], stored ? saved.mode[pin] : 0);
    EXPECT_EQ(read.function[pin], stored ? saved.function[pin] : 0);
    EXPECT_EQ(read.level[pin], stored ? saved.level[pin] : 0);
    EXPECT_EQ(read.attributes[pin], stored ? saved.attributes[pin] & 0x7FFF : 1) << "attribute bit 15 is not stored";
  }
}

void ExpectSameEther(const EtherConfig& read, const EtherConfig& saved) {
  EXPECT_EQ(read.name, saved.name);
  EXPECT_EQ(read.use, saved.use);
  EXPECT_EQ(read.INTLVL, saved.INTLVL);
  EXPECT_EQ(read.PHYID, saved.PHYID);
  EXPECT_EQ(read.MII, saved.MII);
  EXPECT_EQ(read.PHYCLK, saved.PHYCLK);
  EXPECT_EQ(read.PHYMODE, saved.PHYMODE);
  EXPECT_EQ(read.FILTERMODE, saved.FILTERMODE);
  EXPECT_EQ(read.CHECKSUM, saved.CHECKSUM);
  EXPECT_EQ(read.TXBUFFER, saved.TXBUFFER);
  EXPECT_EQ(read.RXBUFFER, saved.RXBUFFER);
}

// What the configuration held when it was saved.
struct Records {
  // Held by value: the reset and load that follow replace the live records, and references would
  // end up comparing the result with itself.
  CPU::Ostrel::CZOVACpuCortexM core;
  CLM4FClock clock;
  std::vector<UartConfig> uarts;
  std::vector<PortConfig> ports;
  std::vector<EtherConfig> ethers;
};

TEST_F(ProjectReaderTest, SaveResetAndLoadGiveTheConfigurationBack) {
  for (const char* chip : {"TM4C123GH6PM", "TM4C1294NCPDT"}) {
    for (const char* extension : {"tvq", "xml"}) {
      SCOPED_TRACE(chip + std::string(".") + extension);
      UseChip(chip);
      ChangeEverything(Configs());
      const Records saved{Configs().m_core, Configs().m_clock, Configs().m_uarts, Configs().m_ports,
                          Configs().m_ethers};
      const std::string path = dir.Write(std::string("project.") + extension, "<TavProject/>");
      const bool tvq = extension == std::string("tvq");
      // Both ways of writing are read back by the same LoadProject below.
      ASSERT_TRUE(tvq ? Configs().SaveProject(path.c_str()) : Configs().ExportXml(path.c_str()));

      CCpuLM4FDocument& document = app->document();
      // The reset removes the changed values, so a field missing from the file can't pass by still
      // holding what was set. The chip settings must be loaded before the project, because the
      // reader takes from them what the file doesn't store, such as the highest interrupt number.
      document.Reset();
      ASSERT_TRUE(document.LoadChipSettings(lm4ftest::ExampleSettingsPath(chip).c_str()));
      ASSERT_TRUE(document.LoadProject(path.c_str()));
      const CCpuLM4FConfigs& read = Configs();
      ExpectSameCore(read.m_core, saved.core);
      ExpectSameClock(read.m_clock, saved.clock, chip == std::string("TM4C123GH6PM"));
      // These size checks come before the loops that index the saved and the read lists together.
      ASSERT_EQ(read.m_uarts.size(), saved.uarts.size());
      for (size_t i = 0; i < read.m_uarts.size(); ++i) ExpectSameUart(read.m_uarts[i], saved.uarts[i], i);
      ASSERT_EQ(read.m_ports.size(), saved.ports.size());
      for (size_t i = 0; i < read.m_ports.size(); ++i) ExpectSamePort(read.m_ports[i], saved.ports[i]);
      ASSERT_EQ(read.m_ethers.size(), saved.ethers.size());
      for (size_t i = 0; i < read.m_ethers.size(); ++i) ExpectSameEther(read.m_ethers[i], saved.ethers[i]);
    }
  }
}

}  // namespace
