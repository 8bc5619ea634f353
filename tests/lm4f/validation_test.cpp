// Validation: each check on a configuration made for it, the exact CP932
// lines the host receives and their order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/lm4f/hosted_document.h"
#include "tests/lm4f/lm4f_test_support.h"

namespace {

// Runs the document's validation on configurations with known problems and compares the error
// lines sent to the host, their order and the returned verdict. Most tests pass a table of cases
// to RunCases: Prepare sets up chip, definitions, kernel level and a configuration without
// problems, then ExpectLines applies the case's change, validates and compares. Prepare has to
// come first, because a change works on the document's configuration that it has set up. The
// recorded host messages are the evidence: first the question for the kernel level, then one
// message for each error line.
const std::string kBeyondWindow = "プリエンプション値で決まる割込みレベルを超えています。";
const std::string kAboveKernel =
    "割込みレベルがカーネル割込みレベルよりも高くなっています。(数値が小さい方がより高い優先レベルとなります。)";
const std::string kNoDeviceId = "デバイスIDが空白です。";
const std::string kBufferLevels = "受信バッファサイズ > XOFF送信レベル > XON送信レベル になっていません";
const std::string kPllSource = "PLLを使用する場合は、OSCSRCにメイン発振器と16MHz内蔵発振器以外を選択できません。";
const std::string kPllSysdiv = "PLLを使用する場合は、USESYSDIVを選択してください。";
const std::string kSysclk80 = "SYSCLKが、上限80000000Hz(80MHz)を超えています。";
const std::string kPllOscillator = "PLLを使用する場合は、メイン発振器の周波数を5000000以上に設定してください。";
const std::string kSysclk120 = "SYSCLKが、上限120000000Hz(120MHz)を超えています。";
const std::string kPhyOscillator =
    "Ethernet内臓PHYを使用する場合、メイン発振器(mosc)のクロックを25MHzに設定してください。";
const std::string kNeedsInternalPhy = "イーサネットドライバのMIIモードは、\"internal PHY\"を選択してください。";
const std::string kForbidsInternalPhy = "イーサネットドライバのMIIモードは、\"MII\"又は\"RMII\"を選択してください。";
// All pins share one message, with the list on a second line after CR LF, as in "(PA2,PA4,PB3)".
std::string PinsWithoutFunction(const std::string& pins) {
  return "Function設定ピンのファンクションが指定されていません。\r\n(" + pins + ")";
}

constexpr const char* kTm4c123 = "TM4C123GH6PM";
constexpr const char* kTm4c129 = "TM4C1294NCPDT";
// A chip of neither family gets the general checks, without the clock limits of the TM4C123 and
// the TM4C129.
constexpr const char* kNoFamily = "LM3S9B92";

using Change = std::function<void(CCpuLM4FConfigs&)>;

// Apart from the level, the record passes every UART check: the device id is not empty and the
// default buffer values are in the required order, 256 > 192 > 64.
UartConfig Uart(bool use, int32_t level) {
  UartConfig uart;
  uart.use = use;
  uart.deviceId = "DID_UART";
  uart.INTLVL = level;
  return uart;
}

// An mii of 2 stands for the internal PHY and 1 for RMII.
EtherConfig Ether(bool use, int32_t level, int32_t mii) {
  EtherConfig ether;
  ether.use = use;
  ether.INTLVL = level;
  ether.MII = mii;
  return ether;
}

// Ports A to D, all in use through an output pin 7.
void AddPorts(CCpuLM4FConfigs& configs) {
  // Into an empty list the ports go at the indexes 0 to 3, which SetPin then uses for A to D.
  for (char letter = 'A'; letter <= 'D'; ++letter) {
    PortConfig port;
    port.exists = true;
    port.letter = letter;
    port.mode[7] = kPinOutput;
    configs.m_ports.push_back(port);
  }
}

// The index is not checked, so AddPorts has to run before this.
void SetPin(CCpuLM4FConfigs& configs, int port, int pin, uint8_t mode, uint8_t function) {
  configs.m_ports[static_cast<size_t>(port)].mode[pin] = mode;
  configs.m_ports[static_cast<size_t>(port)].function[pin] = function;
}

// One validation of a configuration made for it.
struct Case {
  const char* name;
  const char* chip;
  // Goes into the definitions as it stands, so a case can also pass a number outside 0 to 8.
  int bits;
  int32_t kernelLevel;
  Change change;
  // UTF-8 texts in the order of arrival. An empty list also means that the validation must
  // succeed.
  std::vector<std::string> expected;
};

class ValidationTest : public lm4ftest::HostedDocumentTest {
 protected:
  // The chip with `bits` pre-emption bits in its definitions, the host's
  // kernel mask level, and a configuration without problems.
  void Prepare(const std::string& chip, int bits, int32_t kernelLevel) {
    Start(chip);
    const std::string core =
        "<Category name=\"Core\"><Parameter symbol=\"CFG_PREEMPTION\"><SpinBox "
        "name=\"IDC_ED_PREEMP_BIT\" lower=\"0\" upper=\"8\" pos=\"" +
        std::to_string(bits) + "\"/></Parameter></Category>";
    LoadSettings(dir.Write("chip.vemo", lm4ftest::SettingsXml(lm4ftest::ChipsSection(chip, "uart=\"0\"") +
                                                              lm4ftest::ConfigurationsSection(core))));
    host.SetParamAnswer("CFG_KNLMSKLVL", {1, kernelLevel, ""});
    CCpuLM4FConfigs& configs = Configs();
    // The tick timer is on by default with level 255. With 3 bits the highest level is 224, so
    // leaving it on would add a message to every such case.
    configs.m_core.systick_use = false;
    // The default oscillator of 4000000 Hz is below the 5000000 Hz that the PLL needs, and the PLL
    // is in use by default.
    configs.m_clock.MOSC = 16000000;
  }

  // Validates; answers the lines the host received (as UTF-8) after
  // checking that the kernel level was asked first and every line's form.
  std::vector<std::string> Validate(bool* valid) {
    *valid = Document().Validate(SendHostOutput);
    std::vector<std::string> lines;
    const std::vector<tavhost::RecordedMessage>& messages = host.Messages();
    EXPECT_FALSE(messages.empty());
    // EXPECT does not leave the function, and front() must not be called on an empty list.
    if (messages.empty()) return lines;
    const tavhost::RecordedMessage& first = messages.front();
    EXPECT_EQ(first.message, HostMsgParam);
    EXPECT_EQ(first.wParam, kHostParamHeld);
    EXPECT_TRUE(first.query);
    if (first.query) {
      EXPECT_EQ(first.query->name, "CFG_KNLMSKLVL");
      EXPECT_EQ(first.query->type, kParamInteger);
      EXPECT_EQ(first.query->index, 0);
      EXPECT_EQ(first.query->mode, kParamGet);
      EXPECT_EQ(first.query->requester, nullptr);
    }
    // Message 0 was the question for the kernel level; everything after it has to be an error
    // line.
    for (size_t i = 1; i < messages.size(); ++i) {
      EXPECT_EQ(messages[i].message, HostMsgOutputLine);
      EXPECT_TRUE(messages[i].output);
      if (!messages[i].output) continue;
      EXPECT_EQ(messages[i].output->kind, kOutputError);
      EXPECT_EQ(messages[i].output->reserved, 0);
      // The length counts bytes, so a Japanese character of two CP932 bytes adds 2.
      EXPECT_EQ(messages[i].output->length, messages[i].output->text.size());
      lines.push_back(messages[i].output->text);
    }
    return lines;
  }

  void ExpectLines(const Change& change, const std::vector<std::string>& expected) {
    change(Configs());
    bool valid = false;
    const std::vector<std::string> lines = Validate(&valid);
    std::vector<std::string> expectedBytes;
    // The recorded lines are compared as CP932 bytes, so the expected UTF-8 texts are converted
    // first.
    for (const std::string& line : expected) expectedBytes.push_back(tavtest::Cp932(line));
    EXPECT_EQ(lines, expectedBytes);
    // The verdict and the lines must agree: valid exactly when no line is expected.
    EXPECT_EQ(valid, expected.empty());
  }

  void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // Each case starts from a newly prepared document, so no change carries over to the next
      // one.
      Prepare(c.chip, c.bits, c.kernelLevel);
      ExpectLines(c.change, c.expected);
    }
  }
};

// With b bits the lowest usable level is 256 >> b and the highest is 256 minus that: 32 to 224 for
// 3 bits, 16 to 240 for 4, 1 to 255 for 8. No bits give 256 to 0, which holds nothing. Levels
// between the steps, such as 65, are accepted. A level inside the window must also be greater than
// the kernel's; an equal one is reported.
TEST_F(ValidationTest, LevelsAgainstTheWindowOfThePreemptionBitsAndTheKernelLevel) {
  const auto systick = [](int32_t level) {
    return [level](CCpuLM4FConfigs& configs) {
      configs.m_core.systick_use = true;
      configs.m_core.systick_level = level;
    };
  };
  const std::string tick = "Systick : ";
  // The window is tested first, so level 0 brings its message alone, without the one about the
  // kernel level. The tick timer's level is compared unsigned: a kernel level of -1 becomes the
  // largest number and 240 is reported. The UART case with -1 compares signed, so 32 passes.
  const std::vector<Case> cases = {
      {"3 bits: 32 is above the kernel", kTm4c123, 3, 64, systick(32), {tick + kAboveKernel}},
      {"3 bits: 64 is the kernel's", kTm4c123, 3, 64, systick(64), {tick + kAboveKernel}},
      {"3 bits: 65", kTm4c123, 3, 64, systick(65), {}},
      {"3 bits: 96", kTm4c123, 3, 64, systick(96), {}},
      {"3 bits: 224 is the highest", kTm4c123, 3, 64, systick(224), {}},
      {"3 bits: 225", kTm4c123, 3, 64, systick(225), {tick + kBeyondWindow}},
      {"3 bits: 0", kTm4c123, 3, 64, systick(0), {tick + kBeyondWindow}},
      {"3 bits: 240", kTm4c123, 3, 64, systick(240), {tick + kBeyondWindow}},
      {"4 bits: 16 is the lowest", kTm4c123, 4, 0, systick(16), {}},
      {"4 bits: 15", kTm4c123, 4, 0, systick(15), {tick + kBeyondWindow}},
      {"4 bits: 240 is the highest", kTm4c123, 4, 0, systick(240), {}},
      {"4 bits: 241", kTm4c123, 4, 0, systick(241), {tick + kBeyondWindow}},
      {"unsigned: -1 is beyond", kTm4c123, 4, 0, systick(-1), {tick + kBeyondWindow}},
      {"unsigned: a kernel level of -1", kTm4c123, 4, -1, systick(240), {tick + kAboveKernel}},
      {"not used", kTm4c123, 3, 64, [](CCpuLM4FConfigs& c) { c.m_core.systick_level = 0; }, {}},
      {"12 bits count as 8", kTm4c123, 12, 0, systick(255), {}},
      {"12 bits count as 8: 0", kTm4c123, 12, 0, systick(0), {tick + kBeyondWindow}},
      {"no bits leave no level", kTm4c123, -3, 0, systick(128), {tick + kBeyondWindow}},
      {"UART: the first failing record only",
       kTm4c123,
       3,
       64,
       [](CCpuLM4FConfigs& c) {
         // Both levels are outside 32 to 224, yet the check ends with the first failing record.
         c.m_uarts = {Uart(true, 0), Uart(true, 255)};
       },
       {"MFSIF0 : " + kBeyondWindow}},
      {"UART: the position counts unused records",
       kTm4c123,
       3,
       64,
       [](CCpuLM4FConfigs& c) {
         // The number in the text is the index in the list, not a count of the UARTs in use.
         c.m_uarts = {Uart(false, 0), Uart(true, 0)};
       },
       {"MFSIF1 : " + kBeyondWindow}},
      {"UART: above the kernel",
       kTm4c123,
       3,
       64,
       [](CCpuLM4FConfigs& c) {
         // 96 passes and 64 equals the kernel level, which ends the check before the 0 in the
         // third record is looked at.
         c.m_uarts = {Uart(true, 96), Uart(true, 64), Uart(true, 0)};
       },
       {"MFSIF1 : " + kAboveKernel}},
      {"UART: signed against a kernel level of -1",
       kTm4c123,
       3,
       -1,
       [](CCpuLM4FConfigs& c) { c.m_uarts = {Uart(true, 32)}; },
       {}},
      {"Ethernet: level",
       kTm4c129,
       3,
       64,
       [](CCpuLM4FConfigs& c) {
         // The unused record is passed over, 96 is fine, and 16 lies below the lowest 3-bit level
         // of 32.
         c.m_ethers = {Ether(false, 0, 0), Ether(true, 96, 0), Ether(true, 16, 0)};
       },
       {"Ethernet2 : " + kBeyondWindow}},
      {"Ethernet: above the kernel",
       kTm4c129,
       3,
       64,
       [](CCpuLM4FConfigs& c) { c.m_ethers = {Ether(true, 32, 0)}; },
       {"Ethernet0 : " + kAboveKernel}},
  };
  RunCases(cases);
}

// A pin is listed when its mode is the function kind and the low five bits of its function are
// zero. Bit 4 alone, the analog choice, is enough to keep a pin out of the list. The order is by
// port and then by pin.
TEST_F(ValidationTest, PinsWithAFunctionModeButNoFunctionAreListedTogether) {
  const std::vector<Case> cases = {
      {"two ports",
       kTm4c123,
       3,
       0,
       [](CCpuLM4FConfigs& c) {
         AddPorts(c);
         SetPin(c, 0, 2, 0x92, 0);     // PA2
         SetPin(c, 0, 3, 0x82, 0x10);  // PA3: analog
         SetPin(c, 0, 4, 0x82, 0x20);  // PA4: no function either (bit 5 is not the mux)
         SetPin(c, 1, 3, 0x82, 0);     // PB3
         SetPin(c, 1, 4, 0x82, 1);     // PB4: function 1
         SetPin(c, 2, 0, 0x81, 0);     // PC0: output
         c.m_ports[3].exists = false;  // port D is not in use
         // This pin would be listed as PD1 if its port were in use.
         SetPin(c, 3, 1, 0x82, 0);
       },
       {PinsWithoutFunction("PA2,PA4,PB3")}},
      {"one pin",
       kNoFamily,
       3,
       0,
       [](CCpuLM4FConfigs& c) {
         AddPorts(c);
         // The mode lacks the 0x80 bit of the other cases and still counts as a function mode.
         SetPin(c, 2, 5, 0x02, 0);
       },
       {PinsWithoutFunction("PC5")}},
      {"none",
       kTm4c123,
       3,
       0,
       [](CCpuLM4FConfigs& c) {
         AddPorts(c);
         SetPin(c, 1, 0, 0x82, 0x11);
       },
       {}},
  };
  RunCases(cases);
}

TEST_F(ValidationTest, EthernetMiiModesAgainstTheChipsMiiKind) {
  const auto ethers = [](int32_t kind, std::vector<EtherConfig> records) {
    // The records are captured by value, because the returned change runs after this call has
    // ended.
    return [kind, records](CCpuLM4FConfigs& c) {
      c.m_etherMiiKind = kind;
      c.m_ethers = records;
    };
  };
  // The chip belongs to no family here because a TM4C129 with the internal PHY would add a message
  // about the 16 MHz oscillator. In the last case record 1 fails by its level, which is checked
  // before its MII mode, so neither its own mode nor record 2 is reported.
  const std::vector<Case> cases = {
      {"kind 1 needs the internal PHY", kNoFamily, 3, 0, ethers(1, {Ether(true, 96, 0)}), {kNeedsInternalPhy}},
      {"kind 1 with the internal PHY", kNoFamily, 3, 0, ethers(1, {Ether(true, 96, 2)}), {}},
      {"kind 2 forbids it", kNoFamily, 3, 0, ethers(2, {Ether(true, 96, 2)}), {kForbidsInternalPhy}},
      {"kind 2 with RMII", kNoFamily, 3, 0, ethers(2, {Ether(true, 96, 1)}), {}},
      {"another kind", kNoFamily, 3, 0, ethers(3, {Ether(true, 96, 0), Ether(true, 96, 2)}), {}},
      {"an unused record is skipped",
       kNoFamily,
       3,
       0,
       ethers(1, {Ether(false, 0, 0), Ether(true, 96, 1)}),
       {kNeedsInternalPhy}},
      {"the first record with a message ends the loop",
       kNoFamily,
       3,
       0,
       ethers(1, {Ether(true, 96, 2), Ether(true, 0, 0), Ether(true, 96, 0)}),
       {"Ethernet1 : " + kBeyondWindow}},
  };
  RunCases(cases);
}

TEST_F(ValidationTest, UartDeviceIdsAndBufferLevels) {
  const auto uarts = [](std::vector<UartConfig> records) {
    return [records](CCpuLM4FConfigs& c) { c.m_uarts = records; };
  };
  UartConfig noId = Uart(true, 96);
  noId.deviceId = "";
  UartConfig xoffAtBuffer = Uart(true, 96);
  // Equality is enough to fail: the buffer has to be larger than XOFF, and XOFF larger than XON.
  xoffAtBuffer.XOFF = xoffAtBuffer.RXBUFSZ;
  UartConfig xonAtXoff = Uart(true, 96);
  xonAtXoff.XON = xonAtXoff.XOFF;
  // Device ids and buffer levels are checked in two separate passes over the records, each ending
  // at its first failure. That is why, in the last case, the message for MFSIF1 comes before the
  // one for MFSIF0.
  const std::vector<Case> cases = {
      {"an empty device id", kTm4c123, 3, 0, uarts({Uart(true, 96), noId, noId}), {"MFSIF1 : " + kNoDeviceId}},
      {"unused records are not checked",
       kTm4c123,
       3,
       0,
       uarts({[&] {
         // A copy is switched off, so noId itself stays in use for the other cases.
         UartConfig unused = noId;
         unused.use = false;
         return unused;
       }()}),
       {}},
      {"XOFF at the buffer size", kTm4c123, 3, 0, uarts({xoffAtBuffer}), {"MFSIF0 : " + kBufferLevels}},
      {"XON at XOFF", kTm4c123, 3, 0, uarts({Uart(true, 96), xonAtXoff, xonAtXoff}), {"MFSIF1 : " + kBufferLevels}},
      {"both, in order",
       kTm4c123,
       3,
       0,
       uarts({xonAtXoff, noId}),
       {"MFSIF1 : " + kNoDeviceId, "MFSIF0 : " + kBufferLevels}},
  };
  RunCases(cases);
}

TEST_F(ValidationTest, ClockLimitsOfEachFamily) {
  // A bypass of 0 means that the PLL is in use, which brings in the oscillator minimum on every
  // chip. On a TM4C123 it also demands a divider and an rsc of 0 or 1; the TM4C129 cases pass with
  // neither.
  const auto clock = [](uint32_t mosc, int32_t bypass, int32_t usediv, int32_t rsc, uint32_t sysclk) {
    return [=](CCpuLM4FConfigs& c) {
      c.m_clock.MOSC = mosc;
      c.m_clock.BYPASS = bypass;
      c.m_clock.USEDIV = usediv;
      c.m_clock.RSC = rsc;
      c.m_clock.SYSCLK = sysclk;
    };
  };
  // The system clock is compared unsigned, with or without the PLL: 0x80000000 would be negative
  // as a signed number and slip under the limit. The limit itself is allowed, and one hertz more
  // is reported.
  const std::vector<Case> cases = {
      {"PLL oscillator on a TM4C123", kTm4c123, 3, 0, clock(4000000, 0, 1, 0, 0), {kPllOscillator}},
      {"PLL oscillator on a TM4C129", kTm4c129, 3, 0, clock(4999999, 0, 1, 0, 0), {kPllOscillator}},
      {"PLL oscillator on any chip", kNoFamily, 3, 0, clock(0, 0, 0, 3, 200000000), {kPllOscillator}},
      {"5 MHz is enough", kTm4c123, 3, 0, clock(5000000, 0, 1, 0, 0), {}},
      {"without the PLL", kTm4c123, 3, 0, clock(4000000, 1, 0, 3, 0), {}},
      {"TM4C123: 80 MHz", kTm4c123, 3, 0, clock(16000000, 0, 1, 1, 80000000), {}},
      {"TM4C123: beyond 80 MHz", kTm4c123, 3, 0, clock(16000000, 1, 1, 0, 80000001), {kSysclk80}},
      {"TM4C123: 2^31 Hz and more are too fast", kTm4c123, 3, 0, clock(16000000, 0, 1, 0, 0x80000000), {kSysclk80}},
      {"TM4C123: the largest clock", kTm4c123, 3, 0, clock(16000000, 0, 1, 0, 0xFFFFFFFF), {kSysclk80}},
      {"TM4C123: PLL without divider", kTm4c123, 3, 0, clock(16000000, 0, 0, 0, 0), {kPllSysdiv}},
      {"TM4C123: PLL from another source", kTm4c123, 3, 0, clock(16000000, 0, 1, 2, 0), {kPllSource}},
      {"TM4C123: all, in order",
       kTm4c123,
       3,
       0,
       clock(4000000, 0, 0, 3, 90000000),
       {kPllOscillator, kSysclk80, kPllSysdiv, kPllSource}},
      {"TM4C129: 120 MHz", kTm4c129, 3, 0, clock(25000000, 0, 0, 3, 120000000), {}},
      {"TM4C129: beyond 120 MHz", kTm4c129, 3, 0, clock(25000000, 0, 1, 0, 120000001), {kSysclk120}},
      {"TM4C129: 2^31 Hz and more are too fast", kTm4c129, 3, 0, clock(25000000, 0, 1, 0, 0x80000000), {kSysclk120}},
      {"neither family", kNoFamily, 3, 0, clock(25000000, 0, 0, 3, 200000000), {}},
  };
  RunCases(cases);
}

// Validating also changes the configuration: if record 0 of a TM4C129 is in use with the internal
// PHY, its PHYID becomes 0, even when the oscillator is reported as wrong.
TEST_F(ValidationTest, TheInternalPhyOfATm4c129NeedsTheOscillatorAndGetsAddressZero) {
  const struct {
    const char* name;
    const char* chip;
    bool use;
    int32_t mii;
    uint32_t mosc;
    std::vector<std::string> expected;
    int32_t phyId;
  } cases[] = {
      {"25 MHz", kTm4c129, true, 2, 25000000, {}, 0},
      {"16 MHz", kTm4c129, true, 2, 16000000, {kPhyOscillator}, 0},
      {"an external PHY", kTm4c129, true, 1, 16000000, {}, 5},
      {"record 0 not used", kTm4c129, false, 2, 16000000, {}, 5},
      {"a TM4C123", kTm4c123, true, 2, 16000000, {}, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare(c.chip, 3, 0);
    ExpectLines(
        [&](CCpuLM4FConfigs& configs) {
          configs.m_clock.MOSC = c.mosc;
          // Record 1 uses the internal PHY in every case, which shows that neither the oscillator
          // check nor the new address reaches beyond record 0.
          configs.m_ethers = {Ether(c.use, 96, c.mii), Ether(true, 96, 2)};
          // Starting from 5 makes an address set to 0 visible.
          for (EtherConfig& ether : configs.m_ethers) ether.PHYID = 5;
        },
        c.expected);
    EXPECT_EQ(Configs().m_ethers[0].PHYID, c.phyId);
    EXPECT_EQ(Configs().m_ethers[1].PHYID, 5) << "only record 0";
  }
}

TEST_F(ValidationTest, EveryCheckInItsOrder) {
  Prepare(kTm4c123, 3, 64);
  // This one record fails three checks, and their messages come apart: the level right after the
  // tick timer's, the device id and buffer levels after the pins and the Ethernet.
  UartConfig uart = Uart(true, 0);
  uart.deviceId = "";
  uart.XON = uart.XOFF;
  ExpectLines(
      [&](CCpuLM4FConfigs& c) {
        c.m_core.systick_use = true;
        c.m_core.systick_level = 0;
        c.m_uarts = {uart};
        AddPorts(c);
        SetPin(c, 1, 1, 0x82, 0);
        c.m_etherMiiKind = 1;
        c.m_ethers = {Ether(true, 96, 0)};
        c.m_clock.MOSC = 1000000;
        c.m_clock.USEDIV = 0;
        c.m_clock.RSC = 2;
        // 100 MHz is beyond the TM4C123's limit of 80 MHz. The PLL stays in use by default, so all
        // four clock messages follow.
        c.m_clock.SYSCLK = 100000000;
      },
      {"Systick : " + kBeyondWindow, "MFSIF0 : " + kBeyondWindow, PinsWithoutFunction("PB1"), kNeedsInternalPhy,
       "MFSIF0 : " + kNoDeviceId, "MFSIF0 : " + kBufferLevels, kPllOscillator, kSysclk80, kPllSysdiv, kPllSource});
}

TEST_F(ValidationTest, AHostWithoutAKernelLevelLeavesItAtZero) {
  Prepare(kTm4c123, 3, 0);
  // Prepare has stored an answer, so it has to be removed afterwards for the question to stay
  // unanswered.
  host.ClearAnswers();
  ExpectLines(
      [](CCpuLM4FConfigs& c) {
        c.m_core.systick_use = true;
        // 32 is the lowest level for 3 bits, so it passes only if the kernel level is taken as
        // something below 32.
        c.m_core.systick_level = 32;
      },
      {});
}

}  // namespace
