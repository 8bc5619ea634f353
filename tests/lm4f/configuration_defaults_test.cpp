// The configuration's defaults from the chip's definitions, and the copies of
// the special categories' lists and drivers.
#include "lm4f/configuration_defaults.h"

#include <memory>

#include <gtest/gtest.h>

#include "lm4f/cpu_lm4f_settings.h"
#include "tests/lm4f/lm4f_test_support.h"
#include "tests/support/test_support.h"

namespace {

using lm4ftest::ChipsSection;
using lm4ftest::ConfigurationsSection;
using lm4ftest::SettingsXml;

// These helpers return pieces of XML that nest by concatenation, a control in a parameter in a
// category. They escape nothing, so the arguments must hold no markup characters.
std::string Parameter(const std::string& symbol, const std::string& controls) {
  return "<Parameter symbol=\"" + symbol + "\">" + controls + "</Parameter>";
}
std::string SpinBox(const std::string& name, int pos) {
  return "<SpinBox name=\"" + name + "\" lower=\"0\" upper=\"4096\" pos=\"" + std::to_string(pos) + "\"/>";
}
// The state and the data are set apart from each other because the fields differ in what they use:
// the sleep mode counts as on with data 0, while a FIFO with data 0 stays off.
std::string CheckBox(const std::string& name, bool checked, const std::string& data) {
  return "<CheckBox name=\"" + name + "\" checked=\"" + (checked ? "true" : "false") + "\" data=\"" + data + "\"/>";
}
std::string Radio(const std::string& name, bool checked, const std::string& data) {
  return "<RadioButton name=\"" + name + "\" checked=\"" + (checked ? "true" : "false") + "\" data=\"" + data + "\"/>";
}
// A combo box with one item per data text.
std::string ComboBox(const std::string& name, int selected, std::initializer_list<const char*> data) {
  // The item texts are all alike, as the defaults come from the data. The selected index is not
  // checked against the items, so tests can pass one that is out of range.
  std::string items;
  for (const char* value : data) items += "<Item text=\"t\" data=\"" + std::string(value) + "\"/>";
  return "<ComboBox name=\"" + name + "\" selectedindex=\"" + std::to_string(selected) + "\">" + items + "</ComboBox>";
}
std::string Category(const std::string& name, const std::string& children) {
  return "<Category name=\"" + name + "\">" + children + "</Category>";
}

class DefaultsTest : public ::testing::Test {
 protected:
  // Loads a chip settings file with the counts and categories, and a port
  // settings file with the port categories when there are any.
  void LoadChip(const std::string& counts, const std::string& categories, const std::string& portCategories = "") {
    // The port file is written even without port categories, because the chip element below always
    // names it.
    dir.Write("ports.vemo", SettingsXml(ConfigurationsSection(portCategories)));
    const std::string path = dir.Write("chip.vemo", SettingsXml(ChipsSection(chip, counts, "<port>ports.vemo</port>") +
                                                                ConfigurationsSection(categories)));
    // The chip's settings go first, since they hold the port file's name; the second step gets the
    // path because that name has no directory. Calling LoadChip again overwrites both files and
    // loads them into the same settings.
    ASSERT_TRUE(settings.Load(path));
    LoadPortAndEtherSettings(settings, path);
  }
  void LoadEthernet(const std::string& categories) {
    // The Ethernet definitions live in settings of their own and are loaded straight into them, so
    // a test without Ethernet can leave this out.
    ASSERT_TRUE(
        settings.m_etherSettings.Load(dir.Write("Ethernet.vemo", SettingsXml(ConfigurationsSection(categories)))));
  }

  // The chip decides the chip element read and the fixed pins.
  void UseChip(const std::string& name) {
    // The old application must be gone before the next one starts; assigning the new one directly
    // would have both alive for a moment.
    app.reset();
    chip = name;
    app = std::make_unique<lm4ftest::StartedApplication>(chip);
  }

  std::string chip = "TM4C123GH6PM";
  // The initializer reads chip, so chip has to be declared before it.
  std::unique_ptr<lm4ftest::StartedApplication> app = std::make_unique<lm4ftest::StartedApplication>(chip);
  tavtest::TempDir dir;
  CCpuLM4FSettings settings;
};

TEST_F(DefaultsTest, CoreFromTheCoreCategory) {
  // A core as constructed serves as the reference for the exceptions, which the definitions must
  // leave alone.
  const CPU::Ostrel::CZOVACpuCortexM builtIn;
  // Without a Core category the built-in values remain, 8 preemption bits and 255 as the highest
  // interrupt number.
  LoadChip("uart=\"0\"", "");
  CPU::Ostrel::CZOVACpuCortexM core = MakeCoreDefaults(settings);
  EXPECT_EQ(core.preemption_bits, 8) << "no Core category";
  EXPECT_EQ(core.max_interrupt_number, 255);

  // The second load covers the forms a value may take: the position of a spin box, the state of a
  // check box and plain text, where "0x50" is read as hexadecimal and gives 80.
  LoadChip("uart=\"0\"",
           Category("Core", Parameter("CFG_PREEMPTION", SpinBox("IDC_ED_PREEMP_BIT", 3)) +
                                Parameter("CFG_SLEEP_MODE", CheckBox("IDC_CHK_SLEEP", true, "0")) +
                                "<Parameter symbol=\"CFG_INTNOMAX\">0x50</Parameter>"
                                "<Other name=\"Systick\"><Isr name=\"systick\"><CFG_ISR>tick</CFG_ISR>"
                                "<CFG_ISRINTNO>15</CFG_ISRINTNO></Isr><Driver><init>tick_init</init></Driver>" +
                                Parameter("CFG_SYSTICK_INTLVL", SpinBox("IDC_ED_INTLVL", 96)) +
                                Parameter("CFG_SYSTICK_USE", CheckBox("IDC_CHK_SYSTICK", false, "1")) + "</Other>"));
  core = MakeCoreDefaults(settings);
  EXPECT_EQ(core.preemption_bits, 3);
  EXPECT_TRUE(core.sleep_mode);
  EXPECT_EQ(core.max_interrupt_number, 80);
  EXPECT_EQ(core.systick_level, 96);
  EXPECT_EQ(core.systick_isr.service_routine, "tick");
  EXPECT_EQ(core.systick_isr.interrupt_number, 15u);
  EXPECT_EQ(core.systick_driver.init, "tick_init");
  // The definition's check box is unchecked here and the default is still true, so this field has
  // to come from elsewhere.
  EXPECT_TRUE(core.systick_use) << "SysTick use is not taken from the definitions";
  EXPECT_EQ(core.exceptions.size(), builtIn.exceptions.size());

  // Here each parameter has the wrong form for its field: a check box where a spin box belongs, a
  // text without a number, and a bare 1 where a check box belongs. The first and the last change
  // nothing, while the text is read as 0.
  LoadChip("uart=\"0\"", Category("Core", Parameter("CFG_PREEMPTION", CheckBox("IDC_ED_PREEMP_BIT", true, "3")) +
                                              "<Parameter symbol=\"CFG_INTNOMAX\">none</Parameter>"
                                              "<Parameter symbol=\"CFG_SLEEP_MODE\">1</Parameter>"));
  core = MakeCoreDefaults(settings);
  EXPECT_EQ(core.preemption_bits, 8) << "a control of another kind sets nothing";
  EXPECT_EQ(core.max_interrupt_number, 0) << "a value text without a number";
  EXPECT_FALSE(core.sleep_mode);
}

TEST_F(DefaultsTest, ClockFromTheClockCategory) {
  LoadChip(
      "uart=\"0\"",
      Category("Clock",
               Parameter("CFG_LM4F_MOSC", ComboBox("IDC_CMB_MOSC", 1, {"4000000", "16000000"})) +
                   Parameter("CFG_LM4F_PLLCFG_M", ComboBox("IDC_CMB_PLLCFG_M", 0, {"0x19"})) +
                   Parameter("CFG_LM4F_PLLCFG_N", ComboBox("IDC_CMB_PLLCFG_N", 0, {"0x2"})) +
                   Parameter("CFG_LM4F_RSC", Radio("IDC_CLKMO", false, "0") + Radio("IDC_CLKIO", true, "1") +
                                                 Radio("IDC_CLKHO", true, "3")) +
                   Parameter("CFG_LM4F_BYPASS", Radio("IDC_CLKPLL", false, "0") + Radio("IDC_CLKOSC", false, "1")) +
                   Parameter("CFG_LM4F_SYSDIV", ComboBox("IDC_CMB_SYSDIV", 2, {"1", "2"})) +
                   Parameter("CFG_LM4F_SYSDIV2", ComboBox("IDC_CMB_SYSDIV2", -1, {"2.5"})) +
                   Parameter("CFG_LM4F_MINT", ComboBox("IDC_CMB_MINT", 0, {"96"}))));
  CLM4FClock clock = MakeClockDefaults(settings);
  EXPECT_EQ(clock.MOSC, 16000000u);
  // M stays text and keeps its "0x19", while N is converted, so that "0x2" becomes 2.
  EXPECT_EQ(clock.PLLCFG_M, "0x19") << "the data text as written";
  EXPECT_EQ(clock.PLLCFG_N, 2u);
  // Two buttons of one group are checked on purpose, with data 1 and 3; going through them in
  // order leaves the 3.
  EXPECT_EQ(clock.RSC, 3) << "the last checked radio button wins";
  EXPECT_EQ(clock.BYPASS, 0);
  EXPECT_EQ(clock.USEDIV, 1) << "without its parameter";
  // Index 2 of two items and index -1 both select nothing, so neither "2" nor "2.5" from the lists
  // may show up here.
  EXPECT_EQ(clock.SYSDIV, "5") << "a selected index beyond the items";
  EXPECT_EQ(clock.SYSDIV2, "5.5") << "a negative selected index";
  // The definitions do offer 96 for this field, but the current chip is a TM4C123, for which it is
  // not read.
  EXPECT_EQ(clock.MINT, 0) << "the TM4C129 fields keep their defaults";
  EXPECT_EQ(clock.PSYSDIV, 4);

  LoadChip("uart=\"0\"", Category("Clock", Parameter("CFG_LM4F_USEDIV", Radio("IDC_NOUSEDIV", false, "0") +
                                                                            Radio("IDC_USEDIV", false, "1"))));
  // A parameter that is there with nothing checked gives 0, whereas the missing parameter above
  // gave 1; the two cases must not be merged.
  EXPECT_EQ(MakeClockDefaults(settings).USEDIV, 0) << "neither radio button checked";
}

TEST_F(DefaultsTest, UartFromItsChannelCategory) {
  const std::string uart0 =
      Category("UART0", "<Parameter symbol=\"CFG_DEVID\">DID_CONSOLE</Parameter>" +
                            Parameter("CFG_INTLVL", SpinBox("IDC_ED_INTLVL", 160)) +
                            Parameter("CFG_BUFSZ_TX", SpinBox("IDC_ED_BUFSZ_TX", 512)) +
                            Parameter("CFG_BUFSZ_RX", SpinBox("IDC_ED_BUFSZ_RX", 1024)) +
                            Parameter("CFG_XOFF_LVL", SpinBox("IDC_ED_XOFF_LVL", 768)) +
                            Parameter("CFG_XON_LVL", SpinBox("IDC_ED_XON_LVL", 128)) +
                            Parameter("CFG_TXFIFO", CheckBox("TX_FIFO", true, "0")) +
                            Parameter("CFG_RXFIFO", CheckBox("RX_FIFO", true, "1")) +
                            Parameter("CFG_RXTRIGLVL", SpinBox("IDC_ED_RX_TRIG_LVL", 4)) +
                            Parameter("CFG_RELOCATE", ComboBox("IDC_CB_RELOCATE", 1, {"0", "1"})) +
                            Parameter("CFG_CTSRTS", CheckBox("CTS_RTS", true, "1")) +
                            Parameter("CFG_CLKSRC", ComboBox("IDC_CB_CLKSRC", 1, {"0", "5"})));
  // The other channels each differ in one way: UART1 has an unchecked box, UART2 is a subcategory
  // instead of a category, and UART3 lies beyond the count of three.
  LoadChip("uart=\"3\"", uart0 + Category("UART1", Parameter("CFG_CTSRTS", CheckBox("CTS_RTS", false, "1"))) +
                             "<SubCategory name=\"UART2\"><Parameter symbol=\"CFG_DEVID\">X</Parameter></SubCategory>" +
                             Category("UART3", "<Parameter symbol=\"CFG_DEVID\">DID_UART3</Parameter>"));
  const UartConfig uart = MakeUartDefaults(0, settings);
  // Defaults never put a channel into use by themselves here, as the category has no parameter for
  // it.
  EXPECT_FALSE(uart.use);
  EXPECT_EQ(uart.deviceId, "DID_CONSOLE");
  EXPECT_EQ(uart.INTLVL, 160);
  EXPECT_EQ(uart.TXBUFSZ, 512);
  EXPECT_EQ(uart.RXBUFSZ, 1024);
  EXPECT_EQ(uart.XOFF, 768);
  EXPECT_EQ(uart.XON, 128);
  // Both FIFO boxes are checked, so the difference between them comes from the data alone, 0
  // against 1.
  EXPECT_FALSE(uart.FIFO_TX) << "checked with data 0";
  EXPECT_TRUE(uart.FIFO_RX);
  EXPECT_EQ(uart.FIFO_RTRG, 4);
  EXPECT_EQ(uart.RELOCATE, 1);
  EXPECT_TRUE(uart.HARDFLOW);
  // The definition selects the item with data 5, so a 0 shows that the clock source is left out
  // when the defaults are made.
  EXPECT_EQ(uart.CLKSRC, 0) << "not taken from the definitions";
  EXPECT_TRUE(uart.name.IsEmpty());

  EXPECT_FALSE(MakeUartDefaults(1, settings).HARDFLOW) << "unchecked";
  // The plain record supplies the expected values, so the check does not repeat the built-in
  // numbers.
  UartConfig plain;
  InitUartConfig(plain);
  // These channels must fall back without an error, the negative one included, so a caller may
  // pass a channel that has no definition.
  for (int32_t channel : {2, 3, -1}) {
    SCOPED_TRACE(channel);
    const UartConfig other = MakeUartDefaults(channel, settings);
    EXPECT_TRUE(other.deviceId.IsEmpty()) << "no UART category, or a channel beyond the count";
    EXPECT_EQ(other.INTLVL, plain.INTLVL);
    EXPECT_EQ(other.RXBUFSZ, plain.RXBUFSZ);
  }
}

TEST_F(DefaultsTest, EthernetFromItsChannelCategory) {
  // The box is checked with data 0 and the channel still counts as used, so the state decides here
  // and not the data.
  LoadEthernet(Category("Ethernet0", Parameter("CFG_ETHER_USE", CheckBox("IDC_CHK_USE", true, "0")) +
                                         Parameter("CFG_INTLVL", SpinBox("IDC_ED_INTLVL", 96)) +
                                         Parameter("CFG_PHYID", SpinBox("IDC_ED_PHYID", 7)) +
                                         Parameter("CFG_MII", ComboBox("IDC_CB_MII", 2, {"0", "1", "2"})) +
                                         Parameter("CFG_PHYCLK", Radio("IDC_RD_PHYCLK_INTNL", false, "1") +
                                                                     Radio("IDC_RD_PHYCLK_EXT", true, "0")) +
                                         Parameter("CFG_PHYMODE", ComboBox("IDC_CB_PHY_MODE", 0, {"3"})) +
                                         Parameter("CFG_FILTERMODE", ComboBox("IDC_CB_FILTER_MODE", 0, {"2"})) +
                                         Parameter("CFG_CHECKSUM", ComboBox("IDC_CB_CHECKSUM", 0, {"1"})) +
                                         Parameter("CFG_TXBUFFER", SpinBox("IDC_ED_TX_BUFFER", 6)) +
                                         Parameter("CFG_RXBUFFER", SpinBox("IDC_ED_RX_BUFFER", 9))) +
               Category("Ethernet2", Parameter("CFG_PHYCLK", Radio("IDC_RD_PHYCLK_INTNL", false, "0") +
                                                                 Radio("IDC_RD_PHYCLK_EXT", false, "0"))));
  const EtherConfig ether = MakeEtherDefaults(0, settings);
  EXPECT_TRUE(ether.use);
  EXPECT_EQ(ether.name, "Ethernet0");
  EXPECT_EQ(ether.INTLVL, 96);
  EXPECT_EQ(ether.PHYID, 7);
  EXPECT_EQ(ether.MII, 2);
  EXPECT_EQ(ether.PHYCLK, 0);
  EXPECT_EQ(ether.PHYMODE, 3);
  EXPECT_EQ(ether.FILTERMODE, 2);
  EXPECT_EQ(ether.CHECKSUM, 1);
  EXPECT_EQ(ether.TXBUFFER, 6);
  EXPECT_EQ(ether.RXBUFFER, 9);

  // Both buttons carry the data 0, so the expected 1 cannot have been read from the definitions.
  EXPECT_EQ(MakeEtherDefaults(2, settings).PHYCLK, 1) << "neither radio button checked";
  const EtherConfig missing = MakeEtherDefaults(1, settings);
  // A channel without a category still gets its name from the index; the numbers that follow are
  // the built-in ones.
  EXPECT_EQ(missing.name, "Ethernet1");
  EXPECT_FALSE(missing.use);
  EXPECT_EQ(missing.INTLVL, 240);
  EXPECT_EQ(missing.PHYID, 1);
  EXPECT_EQ(missing.CHECKSUM, 3);
  EXPECT_EQ(missing.RXBUFFER, 4);
}

// The pin-mode defaults with a mux default on every pin of the port.
std::string PortCategory(const std::string& name, const char* muxData) {
  // For the name PA the parameters run from CFG_PA0 to CFG_PA7, and each selects its second item,
  // the given mux data. A pin that shows another function was therefore fixed by the chip.
  std::string parameters;
  for (int pin = 0; pin < kPinsPerPort; ++pin) {
    parameters += Parameter("CFG_" + name + std::to_string(pin),
                            ComboBox("IDC_CMB_MUX" + std::to_string(pin), 1, {"0", muxData}));
  }
  return Category(name, parameters);
}

// The expected pins rest on this: index 1 gives the mode 0x81, the open-drain box is checked and
// the slew box is not, so open drain is the one box that adds to the attributes.
const std::string kPinMode =
    Category("PinMode", Parameter("CFG_PIN_DIR", ComboBox("IDC_CMB_DIR", 1, {"0x00", "0x81"})) +
                            Parameter("CFG_PIN_DSE", ComboBox("IDC_CMB_DSE", 0, {"0x104"})) +
                            Parameter("CFG_PIN_ODE", CheckBox("IDC_CHK_ODE", true, "1")) +
                            Parameter("CFG_PIN_SLE", CheckBox("IDC_CHK_SLE", false, "1")));

// What may differ from pin to pin; the level and the attributes are the same for each pin listed
// and are checked in ExpectPins.
struct PinExpectation {
  int pin;
  uint8_t mode;
  uint8_t function;
};

void ExpectPins(const PortConfig& port, std::initializer_list<PinExpectation> pins) {
  for (const PinExpectation& pin : pins) {
    // The trace names the pin, as the loop's checks would otherwise fail without telling which one
    // was meant.
    SCOPED_TRACE(GetPortConfigName(port, PortNameForm::kPinName, pin.pin).str());
    EXPECT_EQ(port.mode[pin.pin], pin.mode);
    EXPECT_EQ(port.function[pin.pin], pin.function);
    EXPECT_EQ(port.level[pin.pin], 0);
    // Fixed pins are held to the same attributes, so fixing a pin changes its mode and function
    // but not its drive.
    EXPECT_EQ(port.attributes[pin.pin], kPinDrive8mA | kPinOpenDrain) << "the low byte of 0x104, then bit 8";
  }
}

class PortDefaultsTest : public DefaultsTest {
 protected:
  // Four ports are counted, A to D, so a test that leaves out the category of D gets a port that
  // is counted but not defined.
  void LoadPorts(const std::string& portCategories) { LoadChip("port=\"4\"", "", portCategories); }
  // Makes the record anew on each call, without the kept defaults, which is what the comparison
  // further down relies on.
  PortConfig Port(int index) { return MakePortDefaults(index, settings.m_portSettings); }
};

TEST_F(PortDefaultsTest, Tm4c123FixesPortsAToC) {
  LoadPorts(kPinMode + PortCategory("PA", "0x37") + PortCategory("PB", "5") + PortCategory("PC", "7"));
  const PortConfig a = Port(0);
  EXPECT_TRUE(a.exists);
  EXPECT_EQ(a.letter, 'A');
  // Pins 0 and 1 have function 1 and pins 2 to 5 function 2 instead of the 0x37 defined for them,
  // while pins 6 and 7 take the definition. The mode stays 0x81 throughout.
  ExpectPins(a, {{0, 0x81, 1}, {1, 0x81, 1}, {2, 0x81, 2}, {5, 0x81, 2}, {6, 0x81, 0x37}, {7, 0x81, 0x37}});
  // On port B just pins 2 and 3 are fixed; their neighbours 0, 1 and 4 show the defined 5.
  ExpectPins(Port(1), {{0, 0x81, 5}, {1, 0x81, 5}, {2, 0x81, 3}, {3, 0x81, 3}, {4, 0x81, 5}});
  // Port C is the case where the mode is fixed too: pins 0 to 3 have 0x92 instead of 0x81, and
  // from pin 4 on the definition applies.
  ExpectPins(Port(2), {{0, 0x92, 1}, {3, 0x92, 1}, {4, 0x81, 7}, {7, 0x81, 7}});

  const PortConfig d = Port(3);
  EXPECT_FALSE(d.exists) << "no port category";
  EXPECT_EQ(d.letter, 'D');
  for (int pin = 0; pin < kPinsPerPort; ++pin) {
    // Combining the three with a bitwise or gives zero only when each of them is zero.
    EXPECT_EQ(d.mode[pin] | d.function[pin] | d.level[pin], 0);
    // A port without a category has the attribute 1 on its pins, unlike a defined port without pin
    // modes, which has 0.
    EXPECT_EQ(d.attributes[pin], 1);
  }
}

TEST_F(PortDefaultsTest, Tm4c129FixesOnlyPortC) {
  // The chip has to be chosen before the ports are loaded, because LoadChip writes its name into
  // the chip element.
  UseChip("TM4C1294NCPDT");
  LoadPorts(kPinMode + PortCategory("PA", "3") + PortCategory("PB", "5") + PortCategory("PC", "7"));
  // Pins 0 and 2 of port A show the defined 3 here, though both are fixed on the TM4C123.
  ExpectPins(Port(0), {{0, 0x81, 3}, {2, 0x81, 3}});
  ExpectPins(Port(1), {{2, 0x81, 5}});
  ExpectPins(Port(2), {{0, 0x92, 1}, {3, 0x92, 1}, {4, 0x81, 7}});
}

TEST_F(PortDefaultsTest, OtherChipsAndMissingPinModes) {
  UseChip("LM3S9B92");
  // The pin-mode category is left out, so mode and attributes fall to 0, while the functions still
  // come from the port's own category.
  LoadPorts(PortCategory("PC", "7"));
  const PortConfig c = Port(2);
  EXPECT_TRUE(c.exists);
  for (int pin = 0; pin < kPinsPerPort; ++pin) {
    EXPECT_EQ(c.mode[pin], 0) << "no pin-mode category, no fixed pins";
    EXPECT_EQ(c.function[pin], 7);
    EXPECT_EQ(c.attributes[pin], 0);
  }
}

// The configuration makes the port defaults once for the port settings and
// the chip; loading the port settings again, clearing them and another chip
// make them anew, so they always equal MakePortDefaults.
TEST_F(PortDefaultsTest, KeptPortDefaultsFollowThePortSettingsAndTheChip) {
  // The configuration gets a pointer to the settings, so it can notice what the later steps change
  // in them without being told.
  CCpuLM4FConfigs configs(&settings);
  const auto expectMadeNow = [&](const char* step) {
    SCOPED_TRACE(step);
    // The defaults are asked for again in every step, as this call is where stale ones have to be
    // replaced.
    const std::vector<PortConfig>& kept = configs.PortDefaults();
    // The count is checked first because the loop indexes the kept ports; it must stay 4 in every
    // step, even after the port settings are cleared.
    ASSERT_EQ(kept.size(), 4u);
    for (int index = 0; index < 4; ++index) {
      const PortConfig made = Port(index);
      EXPECT_EQ(kept[index].exists, made.exists);
      EXPECT_EQ(kept[index].letter, made.letter);
      for (int pin = 0; pin < kPinsPerPort; ++pin) {
        EXPECT_EQ(kept[index].mode[pin], made.mode[pin]);
        EXPECT_EQ(kept[index].function[pin], made.function[pin]);
        EXPECT_EQ(kept[index].level[pin], made.level[pin]);
        EXPECT_EQ(kept[index].attributes[pin], made.attributes[pin]);
      }
    }
  };
  LoadPorts(kPinMode + PortCategory("PC", "7"));
  configs.ApplySettings(&settings);
  expectMadeNow("applied");
  // Applying the settings has copied the defaults into the port records; pin 4 is used because
  // port C's fixed pins end at 3.
  EXPECT_EQ(configs.m_ports[2].function[4], 7);
  // The mux data changes from 7 to 5, so defaults kept from the first load would be seen at once.
  LoadPorts(kPinMode + PortCategory("PC", "5"));
  expectMadeNow("loaded again");
  EXPECT_EQ(configs.PortDefaults()[2].function[4], 5);
  // Nothing is loaded after this change, so only the chip's name can cause the defaults to be made
  // again; pin 0 then loses its fixed 0x92.
  UseChip("LM3S9B92");
  expectMadeNow("another chip");
  EXPECT_EQ(configs.PortDefaults()[2].mode[0], 0x81) << "no fixed pins";
  // This clears the port settings alone. The chip's settings keep their count of four, so four
  // ports remain, none of which exists.
  settings.m_portSettings.Clear();
  expectMadeNow("cleared");
  EXPECT_FALSE(configs.PortDefaults()[2].exists);
}

TEST_F(DefaultsTest, CopiesOfTheSpecialCategories) {
  // The driver sits in a category shared by the UARTs, while routines and semaphores belong to a
  // channel; the lookups below therefore take a channel only for the latter.
  LoadChip("uart=\"1\"", Category("UART-COMMON", "<Driver><init>uart_init</init><operation>open</operation></Driver>") +
                             Category("UART0",
                                      "<Isr name=\"rxtx\"><CFG_ISRINTNO>21</CFG_ISRINTNO></Isr>"
                                      "<Semaphore name=\"tx\"/><Semaphore name=\"rx\"/>") +
                             Category("Clock", "<Range name=\"CFG_R\" lower=\"10\" upper=\"20\"/>" +
                                                   Parameter("CFG_P", SpinBox("IDC_P", 1))));
  LoadEthernet(Category("Ethernet0",
                        "<Driver><init>ether_init</init></Driver><Isr name=\"a\"/><Isr name=\"b\"/>"
                        "<Task name=\"t\"/><EventFlag name=\"f\"/><Mailbox name=\"m\"/>"));

  EXPECT_EQ(GetUartCommonDriver(settings).init, "uart_init");
  EXPECT_EQ(GetUartCommonDriver(settings).operations, std::vector<CString>{"open"});
  ASSERT_EQ(GetUartIsrs(settings, 0).size(), 1u);
  EXPECT_EQ(GetUartIsrs(settings, 0)[0].interrupt_number, 21u);
  EXPECT_EQ(GetUartSemaphores(settings, 0).size(), 2u);
  // A channel beyond the count and a negative one both give an empty list, so callers need no
  // check of their own.
  EXPECT_TRUE(GetUartIsrs(settings, 1).empty());
  EXPECT_TRUE(GetUartSemaphores(settings, -1).empty());

  const CCpuLM4FEtherSettings& ether = settings.m_etherSettings;
  EXPECT_EQ(GetEtherDriver(ether, 0).init, "ether_init");
  ASSERT_EQ(GetEtherIsrs(ether, 0).size(), 2u);
  EXPECT_EQ(GetEtherIsrs(ether, 0)[1].name, "b");
  EXPECT_EQ(GetEtherTasks(ether, 0).size(), 1u);
  EXPECT_EQ(GetEtherEventFlags(ether, 0).size(), 1u);
  EXPECT_EQ(GetEtherMailboxes(ether, 0).size(), 1u);
  // For a channel without a category the driver comes back empty instead of as an error.
  EXPECT_TRUE(GetEtherDriver(ether, 1).init.IsEmpty());
  EXPECT_TRUE(GetEtherIsrs(ether, 1).empty());

  // The start values show that a failed lookup leaves the caller's variables untouched, so a
  // caller can preset its own limits.
  int32_t lower = -1;
  int32_t upper = -1;
  EXPECT_FALSE(GetClockParamRange(settings, "CFG_P", lower, upper)) << "a parameter is no range";
  EXPECT_FALSE(GetClockParamRange(settings, "CFG_MISSING", lower, upper));
  EXPECT_EQ(lower, -1);
  EXPECT_TRUE(GetClockParamRange(settings, "CFG_R", lower, upper));
  EXPECT_EQ(lower, 10);
  EXPECT_EQ(upper, 20);
  settings.Clear();
  // The functions look into the settings on each call, so after the clearing nothing of the driver
  // is left.
  EXPECT_TRUE(GetUartCommonDriver(settings).init.IsEmpty());
}

TEST_F(DefaultsTest, ApplySettingsAppendsOneRecordPerChannel) {
  // Fifteen ports are counted but only PB is defined, so index 1 is the one port that exists,
  // while the others still get a record and a letter, up to O at index 14.
  LoadChip("uart=\"8\" port=\"15\" ether=\"0\" vlan=\"0\" eth_mii=\"2\"", Category("Core", ""),
           PortCategory("PB", "1"));
  CCpuLM4FConfigs configs(&settings);
  // Applying appends to the lists, so Reset has to come first, or records from before would stay
  // in front.
  configs.Reset();
  configs.ApplySettings(&settings);
  EXPECT_EQ(configs.m_uarts.size(), 8u);
  ASSERT_EQ(configs.m_ports.size(), 15u);
  EXPECT_TRUE(configs.m_ethers.empty());
  EXPECT_FALSE(configs.m_vlan);
  EXPECT_EQ(configs.m_etherMiiKind, 2);
  EXPECT_FALSE(configs.m_ports[0].exists);
  EXPECT_TRUE(configs.m_ports[1].exists);
  EXPECT_EQ(configs.m_ports[14].letter, 'O');
  // The pointer leads to the record inside the list and not to a copy, so a change made through it
  // reaches the configuration, and it is no longer valid once the list is emptied.
  EXPECT_EQ(configs.GetPortConfig(14), &configs.m_ports[14]);
  // Indexes at the count and below zero give null, so callers have to test the result before they
  // use it.
  EXPECT_EQ(configs.GetPortConfig(15), nullptr);
  EXPECT_EQ(configs.GetPortConfig(-1), nullptr);

  // Reset empties what ApplySettings appends, but keeps the MII kind and the pointer to the
  // settings, so the same settings can be applied again afterwards.
  configs.Reset();
  EXPECT_TRUE(configs.m_uarts.empty());
  EXPECT_TRUE(configs.m_ports.empty());
  EXPECT_TRUE(configs.m_ethers.empty());
  EXPECT_FALSE(configs.m_vlan);
  EXPECT_EQ(configs.m_etherMiiKind, 2) << "kept by Reset";
  EXPECT_EQ(configs.m_settings, &settings);
}

}  // namespace
