// The document's GetParam: its loop guard and forwarding, the core, clock
// and UART groups, and the guards on what a request's out field and index
// may be.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/lm4f/hosted_document.h"
#include "tests/lm4f/lm4f_test_support.h"

namespace {

using lm4ftest::kUntouched;
using lm4ftest::kUntouchedText;

// Runs on the example settings with a named board as target, so the target key has a text other
// than the default "-" to answer.
class ParamAnswersTest : public lm4ftest::HostedDocumentTest {
 protected:
  void SetUp() override {
    Start("TM4C123GH6PM", "EK-TM4C123GXL");
    LoadExampleSettings("TM4C123GH6PM");
  }
};

TEST_F(ParamAnswersTest, ARequestOfThisPluginItselfIsNeitherAnsweredNorForwarded) {
  // The first two keys are ones the document answers, the third one it would forward. All three
  // must stop at the requester check, or a request the plug-in sent to the host could come back
  // and go round without end.
  for (const char* name : {"CFG_PREEMPTION", "CFG_SYSTICK_ISR", "CFG_KNLTICK"}) {
    SCOPED_TRACE(name);
    int32_t value = kUntouched;
    EXPECT_EQ(Document().GetParam(name, kParamInteger, 0, kParamGet, &value, OwnRequester()), 0);
    EXPECT_EQ(value, kUntouched);
  }
  EXPECT_TRUE(host.Messages().empty());

  int32_t value = kUntouched;
  // Its address serves as a requester that differs from the plug-in's own.
  const int otherPlugin = 0;
  EXPECT_EQ(Document().GetParam("CFG_CPU_CORE_COUNT", kParamInteger, 0, kParamGet, &value, &otherPlugin), 1);
  EXPECT_EQ(value, 1) << "another plug-in's request is answered";
}

TEST_F(ParamAnswersTest, UnknownKeysGoToTheHostWhoseAnswerComesBackUnchanged) {
  // The first answer is set without an index and serves index 5 below; the second holds for index
  // 3. Result 7 shows that the host's result is handed back as it is and not turned into 1.
  host.SetParamAnswer("CFG_KNLTICK", {1, 10, ""});
  host.SetParamAnswer("CFG_KNLNAME", 3, {7, 0, "kernel"});
  const int otherPlugin = 0;

  int32_t value = kUntouched;
  EXPECT_EQ(Document().GetParam("CFG_KNLTICK", kParamInteger, 5, kParamGet, &value, &otherPlugin), 1);
  EXPECT_EQ(value, 10);
  char text[kParamTextSize] = {};
  EXPECT_EQ(Document().GetParam("CFG_KNLNAME", kParamText, 3, kParamGet, text, nullptr), 7);
  EXPECT_STREQ(text, "kernel");
  value = kUntouched;
  EXPECT_EQ(Document().GetParam("cfg_preemption", kParamInteger, 0, kParamGet, &value, nullptr), 0)
      << "key names are case-sensitive";
  EXPECT_EQ(value, kUntouched) << "the host left it";
  // A set request for an unknown key is forwarded too, while one for a key the document answers is
  // refused.
  EXPECT_EQ(Document().GetParam("CFG_KNLTICK", kParamInteger, 2, kParamSet, SetRequestOut(99), nullptr), 1);

  // The loop below reads expected at the same index, so the test must end here if the count is not
  // 4.
  ASSERT_EQ(host.Messages().size(), 4u);
  const struct {
    const char* name;
    int32_t type;
    int32_t index;
    int32_t mode;
  } expected[] = {{"CFG_KNLTICK", kParamInteger, 5, kParamGet},
                  {"CFG_KNLNAME", kParamText, 3, kParamGet},
                  {"cfg_preemption", kParamInteger, 0, kParamGet},
                  {"CFG_KNLTICK", kParamInteger, 2, kParamSet}};
  for (size_t i = 0; i < host.Messages().size(); ++i) {
    SCOPED_TRACE(i);
    const tavhost::RecordedMessage& message = host.Messages()[i];
    EXPECT_EQ(message.message, HostMsgParam);
    // Forwarded requests go out under this kind; the document's own questions to the TCP/IP stack
    // use kHostParamNetStack.
    EXPECT_EQ(message.wParam, kHostParamHeld);
    ASSERT_TRUE(message.query);
    EXPECT_EQ(message.query->name, expected[i].name);
    EXPECT_EQ(message.query->type, expected[i].type);
    EXPECT_EQ(message.query->index, expected[i].index);
    EXPECT_EQ(message.query->mode, expected[i].mode) << "a forwarded request keeps its mode";
    // This is what the requester check recognizes if the host hands the request back to the
    // plug-in.
    EXPECT_EQ(message.query->requester, OwnRequester()) << "the plug-in is the requester of what it forwards";
  }
  // The 99 travels in the out field itself, so the host records it as a value and not as something
  // to write to.
  EXPECT_EQ(host.Messages()[3].query->setValue, 99);
}

TEST_F(ParamAnswersTest, CoreKeysAnswerTheCoreModelTheChipAndTheApplication) {
  // The values are written straight into the configuration, so the table below shows which keys
  // read it and which read the definition or the chip.
  CPU::Ostrel::CZOVACpuCortexM& core = Configs().m_core;
  core.preemption_bits = 2;
  core.systick_use = false;
  core.systick_level = 96;
  core.systick_isr.interrupt_number = 15;
  core.systick_isr.service_routine = "tick_isr";
  core.systick_isr.extended_info = "tick_exinf";
  core.systick_driver.init = "tick_init";
  core.sleep_mode = true;
  core.max_interrupt_number = 138;
  // Only the handler in use changes. The default handler's key must still give except_hard_fault,
  // and entry 0, which has no handler set, gives an empty text.
  core.exceptions[1].hdr = "my_hard_fault";
  // The exception index is a position in the list of six and not an interrupt number: position 0
  // is interrupt 2 and position 5 is interrupt 12.
  ExpectAnswered({
      {"CFG_PREEMPTION", 0, 2},
      {"CFG_PREEMPTION_MAX", 0, 3},  // the definition's, not the configuration's
      {"CFG_SYSTICK_USE", 0, 0},
      {"CFG_SYSTICK_INTLVL", 0, 96},
      {"CFG_SYSTICK_INTNO", 0, 15},
      {"CFG_SYSTICK_ISR", 0, "tick_isr"},
      {"CFG_SYSTICK_EXINF", 0, "tick_exinf"},
      {"CFG_SYSTICK_INIT", 0, "tick_init"},
      {"CFG_SLEEP_MODE", 0, 1},
      {"CFG_INTNOMAX", 0, 138},
      {"CFG_CPUID", 0, 12304},
      {"CFG_CPU_TARGET", 0, "EK-TM4C123GXL"},
      {"CFG_CPU_CORE", 0, "Cortex-M4F"},
      {"CFG_CPU_CORE_COUNT", 0, 1},
      {"CFG_CPU_COREID", 0, 0},
      {"CFG_CPU_CORE_DIR", 0, ""},
      {"CFG_EXCEPTION_COUNT", 0, 6},
      {"CFG_EXCEPTION_INTNO", 0, 2},
      {"CFG_EXCEPTION_INTNO", 5, 12},
      {"CFG_EXCEPTION_DEFHDR", 1, "except_hard_fault"},
      {"CFG_EXCEPTION_HDR", 1, "my_hard_fault"},
      {"CFG_EXCEPTION_HDR", 0, ""},
      {"CFG_PERIPH_MPU", 0, 1},
      {"CFG_PERIPH_FPU", 0, 1},
      {"CFG_FLASH_LOC", 0, 0},
      {"CFG_FLASH_SIZE", 0, 0x40000},
      {"CFG_SRAM_LOC", 0, 0x20000000},
      {"CFG_SRAM_SIZE", 0, 0x8000},
  });
  // Both flags are turned round, so a key that always gave the same number would fail one of the
  // two checks.
  core.systick_use = true;
  core.sleep_mode = false;
  ExpectAnswered({{"CFG_SYSTICK_USE", 0, 1}, {"CFG_SLEEP_MODE", 0, 0}});
}

TEST_F(ParamAnswersTest, ClockKeysFollowTheChipsFamily) {
  CLM4FClock& clock = Configs().m_clock;
  clock.MOSC = 16000000;
  // PLLCFG_M, SYSDIV and SYSDIV2 are texts, which lets a divider such as 2.5 be answered exactly
  // as it is written.
  clock.PLLCFG_M = "25";
  clock.PLLCFG_N = 2;
  clock.RSC = 1;
  clock.BYPASS = 0;
  clock.USEDIV = 1;
  clock.SYSDIV = "3";
  clock.SYSDIV2 = "2.5";
  clock.SYSCLK = 80000000;
  // This field is filled although the chip's family has no such key. The request below must still
  // go to the host, which shows that the family decides and not the field's content.
  clock.MINT = 96;
  ExpectAnswered({
      {"CFG_LM4F_MOSC", 0, 16000000},
      {"CFG_LM4F_PLLCFG_M", 0, "25"},
      {"CFG_LM4F_PLLCFG_N", 0, 2},
      {"CFG_LM4F_RSC", 0, 1},
      {"CFG_LM4F_BYPASS", 0, 0},
      {"CFG_LM4F_USEDIV", 0, 1},
      {"CFG_LM4F_SYSDIV", 0, "3"},
      {"CFG_LM4F_SYSDIV2", 0, "2.5"},
      {"CFG_LM4F_SYSCLK", 0, 80000000},
  });
  // With BYPASS 0 the key gave SYSDIV2, "2.5"; with BYPASS 1 the same key gives SYSDIV, "3".
  clock.BYPASS = 1;
  ExpectAnswered({{"CFG_LM4F_SYSDIV2", 0, "3"}});  // without the PLL, the divider in use
  ExpectForwarded({"CFG_LM4F_MINT", "CFG_LM4F_PLLSRC", "CFG_LM4F_ALTCLK_V"});

  Start("TM4C1294NCPDT");
  LoadExampleSettings("TM4C1294NCPDT");
  // The earlier reference belongs to the application object that Start has just finished, so a new
  // one is taken.
  CLM4FClock& tm4c129 = Configs().m_clock;
  int32_t value = 1;
  // Numbers the fields 1 to 15 in this order, so each key in the table has its own value and two
  // swapped fields would show. A field added in the middle shifts the numbers after it.
  for (int32_t* field : {&tm4c129.MINT, &tm4c129.MFRAC, &tm4c129.N, &tm4c129.Q, &tm4c129.MINT2, &tm4c129.MFRAC2,
                         &tm4c129.N2, &tm4c129.Q2, &tm4c129.RSC, &tm4c129.PLLSRC, &tm4c129.USEPLL, &tm4c129.PLLVCO,
                         &tm4c129.ALTCLK, &tm4c129.PSYSDIV, &tm4c129.OSYSDIV}) {
    *field = value++;
  }
  tm4c129.MOSC = 25000000;
  tm4c129.SYSCLK = 120000000;
  tm4c129.ALTCLK_V = 33000;
  ExpectAnswered({
      {"CFG_LM4F_MOSC", 0, 25000000},
      {"CFG_LM4F_MINT", 0, 1},
      {"CFG_LM4F_MFRAC", 0, 2},
      {"CFG_LM4F_N", 0, 3},
      {"CFG_LM4F_Q", 0, 4},
      {"CFG_LM4F_MINT2", 0, 5},
      {"CFG_LM4F_MFRAC2", 0, 6},
      {"CFG_LM4F_N2", 0, 7},
      {"CFG_LM4F_Q2", 0, 8},
      {"CFG_LM4F_RSC", 0, 9},
      {"CFG_LM4F_PLLSRC", 0, 10},
      {"CFG_LM4F_USEPLL", 0, 11},
      {"CFG_LM4F_PLLVCO", 0, 12},
      {"CFG_LM4F_ALTCLK", 0, 13},
      {"CFG_LM4F_PSYSDIV", 0, 14},
      {"CFG_LM4F_OSYSDIV", 0, 15},
      {"CFG_LM4F_SYSCLK", 0, 120000000},
      {"CFG_LM4F_ALTCLK_V", 0, 33000},
      {"CFG_CPUID", 0, 12901},
  });
  // The reverse of the first half: these keys were answered for the other chip and go to the host
  // for this one.
  ExpectForwarded({"CFG_LM4F_BYPASS", "CFG_LM4F_PLLCFG_M", "CFG_LM4F_SYSDIV2", "CFG_LM4F_USEDIV"});

  // A listed part number with one more character belongs to no family.
  Start("TM4C123GH6PMX");
  // The settings are those of the listed chip, so the longer name alone makes the difference. Even
  // MOSC and SYSCLK, which both families answer, now go to the host, while the core keys are still
  // answered with 0 or an empty text.
  LoadExampleSettings("TM4C123GH6PM");
  ExpectForwarded({"CFG_LM4F_MOSC", "CFG_LM4F_SYSCLK", "CFG_LM4F_MINT", "CFG_LM4F_BYPASS"});
  ExpectAnswered({{"CFG_CPUID", 0, 0}, {"CFG_CPU_CORE", 0, ""}, {"CFG_CPU_TARGET", 0, "-"}});
}

TEST_F(ParamAnswersTest, UartKeysAnswerTheChannelRecords) {
  // Ends the test before channel 1 is touched if the list is shorter than expected.
  ASSERT_EQ(Configs().m_uarts.size(), 8u);
  UartConfig& uart = Configs().m_uarts[1];
  // Channel 1 is filled and channel 0 keeps its defaults. FIFO_TX and FIFO_RX get opposite values,
  // so a mix-up of the two shows.
  uart.use = true;
  uart.deviceId = "DID_CONSOLE";
  uart.INTLVL = 160;
  uart.TXBUFSZ = 512;
  uart.RXBUFSZ = 1024;
  uart.XOFF = 768;
  uart.XON = 128;
  uart.FIFO_TX = true;
  uart.FIFO_RX = false;
  uart.FIFO_RTRG = 4;
  uart.RELOCATE = 2;
  uart.HARDFLOW = true;
  uart.CLKSRC = 5;
  // Some keys exist under two prefixes and must agree. The init function and the semaphore ids are
  // not fields set above; they come with the loaded example.
  ExpectAnswered({
      {"CFG_LM4F_UART_COUNT", 0, 8},
      {"CFG_PERIPH_UART", 0, 8},
      {"CFG_LM4F_UART_USE", 1, 1},
      {"CFG_PERIPH_UART_USE", 1, 1},
      {"CFG_LM4F_UART_USE", 0, 0},
      {"CFG_LM4F_UARTID", 1, "DID_CONSOLE"},
      {"CFG_LM4F_UART_INIT", 0, "_ddr_lm4f_uart_init"},
      {"CFG_LM4F_UART_INTLVL", 1, 160},
      {"CFG_LM4F_UART_TXBUFSZ", 1, 512},
      {"CFG_LM4F_UART_RXBUFSZ", 1, 1024},
      {"CFG_LM4F_UART_XOFF", 1, 768},
      {"CFG_LM4F_UART_XON", 1, 128},
      {"CFG_LM4F_UART_FIFO_TX", 1, 1},
      {"CFG_LM4F_UART_FIFO_RX", 1, 0},
      {"CFG_LM4F_UART_FIFO_RTRG", 1, 4},
      {"CFG_LM4F_UART_RELOCATE", 1, 2},
      {"CFG_LM4F_UART_HARDFLOW", 1, 1},
      {"CFG_LM4F_UART_CLKSRC", 1, 5},
      {"CFG_LM4F_UART_TX_SEMID", 1, "ID_UART1_TX_SEM"},
      {"CFG_LM4F_UART_RX_SEMID", 0, "ID_UART0_RX_SEM"},
  });

  // Both counts follow the configuration's list and not the count in the chip's definition.
  Configs().m_uarts.clear();
  ExpectAnswered({{"CFG_LM4F_UART_COUNT", 0, 0}, {"CFG_PERIPH_UART", 0, 0}});
}

TEST_F(ParamAnswersTest, ASemaphoreTheChannelLacksIsLeftToTheHost) {
  // UART0 has two semaphores named tx and none named rx; UART1 has an element with nothing in it.
  const std::string settings = lm4ftest::SettingsXml(
      lm4ftest::ChipsSection("TM4C123GH6PM", "uart=\"2\"") +
      lm4ftest::ConfigurationsSection("<Category name=\"UART0\"><Semaphore name=\"tx\" CFG_SEMID=\"ID_TX\"/>"
                                      "<Semaphore name=\"tx\" CFG_SEMID=\"ID_SECOND_TX\"/></Category>"
                                      "<Category name=\"UART1\"/>"));
  LoadSettings(dir.Write("chip.vemo", settings));
  ASSERT_EQ(Configs().m_uarts.size(), 2u);
  // The first of two semaphores with the same name is taken. A missing init function is answered
  // with an empty text, whereas a missing semaphore is not answered at all.
  ExpectAnswered({{"CFG_LM4F_UART_TX_SEMID", 0, "ID_TX"}, {"CFG_LM4F_UART_INIT", 0, ""}});
  ExpectForwarded({"CFG_LM4F_UART_RX_SEMID"}, 0, kParamText);
  // Channel 1 exists, so its index is valid, and it is the absent semaphore that sends the request
  // to the host.
  ExpectForwarded({"CFG_LM4F_UART_TX_SEMID", "CFG_LM4F_UART_RX_SEMID"}, 1, kParamText);
}

TEST_F(ParamAnswersTest, IndexesOutsideTheirListAnswerZeroOrEmptyWithoutTheHost) {
  // The list has six entries, so 6 is the first index past its end.
  for (const int32_t index : {-1, 6, INT32_MIN}) {
    ExpectAnswered(
        {{"CFG_EXCEPTION_INTNO", index, 0}, {"CFG_EXCEPTION_DEFHDR", index, ""}, {"CFG_EXCEPTION_HDR", index, ""}});
  }
  // 8 is the first index past the eight channels. Here the semaphore keys give an empty text
  // without the host, unlike those of an existing channel that lacks the semaphore.
  for (const int32_t index : {-1, 8, INT32_MAX}) {
    ExpectAnswered({{"CFG_LM4F_UART_USE", index, 0},
                    {"CFG_LM4F_UART_INTLVL", index, 0},
                    {"CFG_LM4F_UARTID", index, ""},
                    {"CFG_LM4F_UART_TX_SEMID", index, ""},
                    {"CFG_LM4F_UART_RX_SEMID", index, ""}});
  }
  ExpectAnswered({{"CFG_EXCEPTION_COUNT", -1, 6}, {"CFG_LM4F_UART_COUNT", -7, 8}});  // keys without index
}

TEST_F(ParamAnswersTest, AnIntegerRequestForATextKeyGetsNothing) {
  // The keys come from the core, clock and UART groups, so the refusal is checked in each of them.
  for (const char* name : {"CFG_SYSTICK_ISR", "CFG_CPU_TARGET", "CFG_EXCEPTION_HDR", "CFG_LM4F_UARTID",
                           "CFG_LM4F_SYSDIV", "CFG_LM4F_UART_TX_SEMID"}) {
    SCOPED_TRACE(name);
    const lm4ftest::IntegerAnswer answer = AskInteger(name);
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.value, kUntouched);
  }
  EXPECT_TRUE(host.Messages().empty()) << "not forwarded either";
}

TEST_F(ParamAnswersTest, ATextRequestForAnIntegerKeyGetsTheIntegerItself) {
  // The four bytes differ and one of them is 0, so neither a text copy nor a conversion to digits
  // could pass for the integer.
  Configs().m_uarts[0].INTLVL = 0x00C0FFEE;
  char buffer[kParamTextSize];
  std::memset(buffer, 'z', sizeof buffer);
  // The out field starts one byte into the buffer: bytes 1 to 4 take the integer, and bytes 0 and
  // 5 are the guards on either side.
  EXPECT_EQ(Document().GetParam("CFG_LM4F_UART_INTLVL", kParamText, 0, kParamGet, buffer + 1, nullptr), 1);
  int32_t stored = 0;
  // Copied out because an int32_t must not be read through an unaligned pointer.
  std::memcpy(&stored, buffer + 1, sizeof stored);
  EXPECT_EQ(stored, 0x00C0FFEE) << "four bytes, unaligned";
  EXPECT_EQ(buffer[0], 'z');
  EXPECT_EQ(buffer[5], 'z') << "nothing beyond the integer";
}

TEST_F(ParamAnswersTest, LongTextsAreCutAtACharacterBoundaryToFitTheBuffer) {
  const std::string doubleByte = "\x83\x4e";  // one CP932 character
  // The buffer holds 254 bytes of text and the ending null. After 253 letters a two-byte character
  // would be split, so it is dropped whole; after 252 it fits exactly. In the last case 0x83 is
  // both first and second byte, so the cut cannot be judged from the last byte alone: 126 letters
  // plus 64 whole characters make 254.
  const struct {
    std::string deviceId;
    std::string expected;
  } cases[] = {
      {std::string(300, 'a'), std::string(254, 'a')},
      {std::string(254, 'a'), std::string(254, 'a')},
      {std::string(253, 'a') + doubleByte + "b", std::string(253, 'a')},
      {std::string(252, 'a') + doubleByte + "b", std::string(252, 'a') + doubleByte},
      {std::string(126, 'a') + std::string(150, '\x83'), std::string(126, 'a') + std::string(128, '\x83')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deviceId.size());
    Configs().m_uarts[0].deviceId = c.deviceId;
    // Larger than the answer may use, so a write past the limit lands in the filled part and shows
    // instead of damaging the stack.
    char buffer[400];
    std::memset(buffer, 'z', sizeof buffer);
    EXPECT_EQ(Document().GetParam("CFG_LM4F_UARTID", kParamText, 0, kParamGet, buffer, nullptr), 1);
    EXPECT_EQ(std::string(buffer), c.expected);
    // The last 145 bytes, from 255 to 399, must still hold the filler.
    EXPECT_EQ(std::string(buffer + kParamTextSize, sizeof buffer - kParamTextSize),
              std::string(sizeof buffer - kParamTextSize, 'z'))
        << "nothing beyond the 255-byte buffer";
  }
}

TEST_F(ParamAnswersTest, ASetRequestForAnAnsweredKeyWritesNothing) {
  // The out field of a set request holds a value: writing through it would
  // write to the address 4.
  for (const char* name : {"CFG_PREEMPTION", "CFG_SYSTICK_ISR", "CFG_LM4F_MOSC", "CFG_LM4F_UARTID",
                           "CFG_LM4F_UART_TX_SEMID", "CFG_EXCEPTION_INTNO"}) {
    SCOPED_TRACE(name);
    // Both request types are tried, so the refusal cannot depend on the type matching the key.
    // These keys belong to the document, so the request is not passed on to the host either.
    EXPECT_EQ(AskSet(name, 4), 0);
    EXPECT_EQ(Document().GetParam(name, kParamText, 0, kParamSet, SetRequestOut(4), nullptr), 0);
  }
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(ParamAnswersTest, ANullNameOrOutFieldAnswersZero) {
  int32_t value = kUntouched;
  // The out field is valid here, so the missing name alone causes the refusal.
  EXPECT_EQ(Document().GetParam(nullptr, kParamInteger, 0, kParamGet, &value, nullptr), 0);
  EXPECT_EQ(value, kUntouched);
  // CFG_KNLTICK would normally go to the host; the null out field has to be caught before the
  // request is forwarded.
  for (const char* name : {"CFG_PREEMPTION", "CFG_SYSTICK_ISR", "CFG_KNLTICK"}) {
    EXPECT_EQ(Document().GetParam(name, kParamInteger, 0, kParamGet, nullptr, nullptr), 0) << name;
    EXPECT_EQ(Document().GetParam(name, kParamText, 0, kParamGet, nullptr, nullptr), 0) << name;
  }
  EXPECT_TRUE(host.Messages().empty());
}

}  // namespace
