// The host's parameter and peripheral commands (0x800C, 0x800E) and the
// validation entry on the module with an example project open, as the host
// sees them: answers, forwarded requests, lent kernel objects, error lines.
#include <cstring>
#include <string>
#include <variant>
#include <vector>

#include "tests/integration/plugin_fixture.h"
#include "tests/model/host_kernel_reader.h"

namespace {

// Written to the answer before a request. A request that is refused must leave it there, which
// tells "no answer" from an answer of 0.
constexpr int32_t kUntouched = -777;

// The helpers each pack one request into a query structure, send it through Command as the host
// would and return the command's result: 1 for a request that was answered, 0 for one that was
// not, or whatever the host answered to a forwarded one.
class ParameterCommandsTest : public PluginTest {
 protected:
  void SetUp() override {
    PluginTest::SetUp();
    ASSERT_EQ(Start(Options("TM4C1294NCPDT", "EK-TM4C1294XL")), 0);
    ASSERT_EQ(Api().OpenProjectFile((tavtest::PluginDir() + "/projects/EK-TM4C1294XL.tvq").c_str()), 0);
    // Starting and opening may have sent messages of their own. The tests count messages exactly,
    // so they begin with an empty record.
    host.ClearMessages();
  }

  // A null requester stands for a question from the host itself. Passing the pointer that the
  // plug-in put into a forwarded request plays the host handing that request back.
  int32_t AskInteger(const char* name, int32_t index, int32_t* value, const void* requester = nullptr) {
    *value = kUntouched;
    ParamQuery query{name, kParamInteger, index, kParamGet, value, requester};
    return Api().Command(CmdGetParam, kQueryCommandIndex, &query);
  }
  // The module writes into a buffer of kParamTextSize bytes; the text is copied out after the
  // call, so a request without an answer gives "untouched".
  int32_t AskText(const char* name, int32_t index, std::string* text) {
    char buffer[kParamTextSize] = "untouched";
    ParamQuery query{name, kParamText, index, kParamGet, buffer, nullptr};
    const int32_t result = Api().Command(CmdGetParam, kQueryCommandIndex, &query);
    *text = buffer;
    return result;
  }
  // A set request carries the value itself in the field that holds the address of the answer on a
  // get request.
  int32_t AskSet(const char* name, intptr_t value) {
    ParamQuery query{name, kParamInteger, 0, kParamSet, SetRequestOut(value), nullptr};
    return Api().Command(CmdGetParam, kQueryCommandIndex, &query);
  }
  int32_t QueryPeripheral(const char* name, const char* key, int32_t* value, const void* requester = nullptr) {
    *value = kUntouched;
    PeripheralQuery query{name, kParamInteger, 0, kParamGet, value, requester, key};
    return Api().Command(CmdQueryPeripheral, kQueryCommandIndex, &query);
  }
};

TEST_F(ParameterCommandsTest, TheExampleProjectAnswersFromItsConfiguration) {
  const struct {
    const char* name;
    int32_t index;
    // The type held here also chooses the request: an int32_t is asked as an integer, a string as
    // text.
    std::variant<int32_t, std::string> expected;
  } cases[] = {
      {"CFG_CPUID", 0, 12901},
      {"CFG_CPU_TARGET", 0, "EK-TM4C1294XL"},
      {"CFG_CPU_CORE", 0, "Cortex-M4F"},
      {"CFG_PREEMPTION", 0, 3},
      {"CFG_SYSTICK_USE", 0, 1},
      {"CFG_SYSTICK_INTLVL", 0, 224},
      {"CFG_EXCEPTION_COUNT", 0, 6},
      {"CFG_EXCEPTION_DEFHDR", 5, "except_debug_monitor"},
      {"CFG_LM4F_MOSC", 0, 25000000},
      {"CFG_LM4F_MINT", 0, 96},
      {"CFG_LM4F_PSYSDIV", 0, 4},
      {"CFG_LM4F_UART_COUNT", 0, 8},
      {"CFG_LM4F_UART_USE", 0, 1},
      {"CFG_LM4F_UART_USE", 1, 0},
      {"CFG_LM4F_UARTID", 0, "DID_UART0"},
      {"CFG_LM4F_UART_INTLVL", 0, 192},
      {"CFG_LM4F_PORT_COUNT", 0, 17},
      {"CFG_LM4F_PORT_AFSEL", 0x0001, 1},  // PA1: U0Tx
      {"CFG_LM4F_PORT_PMCn", 0x0001, 1},
      {"CFG_LM4F_PORT_DIR", 0x0D00, 1},  // PN0: an LED
      {"CFG_LM4F_PORT_USE", 0x0D00, 1},
      {"CFG_LM4F_PORT_USE", 0x0100, 0},
      {"CFG_LM4F_PORT_USE", 0x1100, 0},  // beyond port Q
      {"CFG_PERIPH_ETHER", 0, 1},
      {"CFG_PERIPH_ETHER_USE", 0, 1},
      {"CFG_PERIPH_ETHER_NAME", 0, "Ethernet0"},
      {"CFG_PERIPH_ETHER_OPS_COUNT", 0, 5},
      {"CFG_PERIPH_ETHER_OPS_FUNC", 2, "_ddr_tm4c_ether_send"},
      {"CFG_PERIPH_ETHER_VLAN", 0, 1},
      {"CFG_LM4F_ETHER_MII", 0, 2},
      {"CFG_LM4F_ETHER_RXBUFFER", 0, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "[" + std::to_string(c.index) + "]");
    if (const auto* integer = std::get_if<int32_t>(&c.expected)) {
      int32_t value = 0;
      EXPECT_EQ(AskInteger(c.name, c.index, &value), 1);
      EXPECT_EQ(value, *integer);
    } else {
      std::string text;
      EXPECT_EQ(AskText(c.name, c.index, &text), 1);
      EXPECT_EQ(text, std::get<std::string>(c.expected));
    }
  }
  EXPECT_TRUE(host.Messages().empty()) << "nothing of the processor goes to the host";
}

TEST_F(ParameterCommandsTest, WhatTheModuleDoesNotHoldGoesToTheHostOnce) {
  host.SetParamAnswer("CFG_KNLTICK", {1, 10, ""});
  int32_t value = 0;
  EXPECT_EQ(AskInteger("CFG_KNLTICK", 4, &value), 1);
  EXPECT_EQ(value, 10);
  ASSERT_EQ(host.Messages().size(), 1u);
  const tavhost::RecordedMessage& forwarded = host.Messages()[0];
  EXPECT_EQ(forwarded.message, HostMsgParam);
  EXPECT_EQ(forwarded.wParam, kHostParamHeld);
  ASSERT_TRUE(forwarded.query);
  EXPECT_EQ(forwarded.query->name, "CFG_KNLTICK");
  EXPECT_EQ(forwarded.query->index, 4);
  // Copied now, because the recorded messages are cleared before it is used.
  const void* plugin = forwarded.query->requester;
  ASSERT_NE(plugin, nullptr);

  // The host hands the plug-in's own request back: it stops there.
  host.ClearMessages();
  EXPECT_EQ(AskInteger("CFG_KNLTICK", 4, &value, plugin), 0);
  // The module holds this parameter and answers 3 to the host. With its own requester it still
  // refuses, so the requester counts for held names too, not just for those it would forward.
  EXPECT_EQ(AskInteger("CFG_PREEMPTION", 0, &value, plugin), 0);
  EXPECT_EQ(value, kUntouched);
  EXPECT_EQ(QueryPeripheral("CFG_PERIPH_CAN", "can", &value, plugin), 0);
  EXPECT_TRUE(host.Messages().empty());

  // A set request for a name the module does not hold is forwarded like a get, with its mode and
  // value.
  EXPECT_EQ(AskSet("CFG_KNLTICK", 20), 1);
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].query->mode, kParamSet);
  EXPECT_EQ(host.Messages()[0].query->setValue, 20);
}

TEST_F(ParameterCommandsTest, PeripheralQueriesAnswerTheChipsCountsOrGoToTheHost) {
  const struct {
    const char* key;
    int32_t count;
  } counts[] = {{"uart", 8}, {"port", 17}, {"ether", 1}, {"vlan", 1}, {"eth_mii", 1}, {"epi", 1}, {"lcd", 0}};
  for (const auto& c : counts) {
    int32_t value = 0;
    // The result says that the key is known, the value how many the chip has: "lcd" gives result 1
    // with count 0.
    EXPECT_EQ(QueryPeripheral("CFG_PERIPH", c.key, &value), 1) << c.key;
    EXPECT_EQ(value, c.count) << c.key;
  }
  int32_t value = 0;
  // Not every peripheral name goes on to the host: this one is refused with no message sent,
  // unlike CFG_PERIPH_CAN below.
  EXPECT_EQ(QueryPeripheral("CFG_CPU_PLOX4", "ipstack", &value), 0);
  EXPECT_EQ(value, kUntouched);
  EXPECT_TRUE(host.Messages().empty());

  // Result 3 differs from the module's own 1, so the check shows that the host's result is handed
  // through and not replaced.
  host.SetPeripheralAnswer("CFG_PERIPH_CAN", "can", {3, 2, ""});
  EXPECT_EQ(QueryPeripheral("CFG_PERIPH_CAN", "can", &value), 3);
  EXPECT_EQ(value, 2);
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].message, HostMsgPeripheral);
  EXPECT_EQ(host.Messages()[0].query->key, "can");
  EXPECT_NE(host.Messages()[0].query->requester, nullptr);
}

TEST_F(ParameterCommandsTest, TheHostReadsEachLentKernelObjectOfAChannelWhileItHasIt) {
  // The reader turns each lent object into text for the record. The checks below compare that
  // text, because the object itself need not outlive the message that lent it.
  host.SetKernelObjectReader(hostreader::DescribeKernelObject);
  // Ethernet is in use in the example project, so switching it off comes first and sends the
  // removals; switching it on again sends the additions.
  EXPECT_EQ(AskSet("CFG_PERIPH_ETHER_SET_USE", 0), 1);
  int32_t use = 0;
  EXPECT_EQ(AskInteger("CFG_PERIPH_ETHER_USE", 0, &use), 1);
  EXPECT_EQ(use, 0);
  EXPECT_EQ(AskSet("CFG_PERIPH_ETHER_SET_USE", 1), 1);
  EXPECT_EQ(AskInteger("CFG_PERIPH_ETHER_USE", 0, &use), 1);
  EXPECT_EQ(use, 1);

  const struct {
    WPARAM kind;
    const char* begins;
  } objects[] = {
      {kKernelIsr,
       "isr name=ether externaluse=false objname=EMAC0 flag1=1 flag2=1 service_routine=_ddr_tm4c_ether_isr"},
      {kKernelTask, "task name=ether externaluse=false objname=EMAC0 flag1=1 flag2=1 id=ID_ETHER0_TASK"},
      {kKernelEventFlag, "eventflag name=ether externaluse=false objname=EMAC0 flag1=1 flag2=1 id=ID_ETHER0_FLG"},
      {kKernelMailbox, "mailbox name=ether externaluse=false objname=EMAC0 flag1=1 flag2=1 id=ID_ETHER0_MBX"},
  };
  const std::vector<tavhost::RecordedMessage>& messages = host.Messages();
  // Two switches of four objects each; the questions in between are answered by the module and add
  // no message.
  ASSERT_EQ(messages.size(), 8u);
  for (size_t i = 0; i < messages.size(); ++i) {
    SCOPED_TRACE(i);
    // The first four messages are removals and the last four additions, in the same order of
    // kinds: i = 5 is an addition of objects[5 % 4], the task.
    EXPECT_EQ(messages[i].message, i < 4 ? HostMsgRemoveKernelObject : HostMsgAddKernelObject);
    EXPECT_EQ(messages[i].wParam, objects[i % 4].kind);
    // rfind from position 0 tests for a beginning, so the rest of the description is left open.
    EXPECT_EQ(messages[i].kernelObject.rfind(objects[i % 4].begins, 0), 0u) << messages[i].kernelObject;
  }
}

TEST_F(ParameterCommandsTest, ValidationAsksTheKernelLevelFirstThenSendsEachProblem) {
  // A smaller number is a higher priority, so a channel's level must be greater than the kernel's.
  // With 32 both 192 and 160 pass.
  host.SetParamAnswer("CFG_KNLMSKLVL", {1, 32, ""});
  EXPECT_TRUE(Api().Validate());
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].query->name, "CFG_KNLMSKLVL");

  // UART0 (192) and Ethernet0 (160) are not below a kernel level of 192.
  host.ClearMessages();
  // With 192 Ethernet0 fails at 160, and UART0 fails because an equal level is refused too.
  host.SetParamAnswer("CFG_KNLMSKLVL", {1, 192, ""});
  EXPECT_FALSE(Api().Validate());
  // Output lines reach the host in code page 932, so the expected text is converted before the
  // bytes are compared.
  const std::string aboveKernel = tavtest::Cp932(
      "割込みレベルがカーネル割込みレベルよりも高くなっています。(数値が小さい方がより高い優先レベルとなります。)");
  const std::vector<tavhost::OutputLineCopy> lines = host.OutputLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "MFSIF0 : " + aboveKernel);
  EXPECT_EQ(lines[1].text, "Ethernet0 : " + aboveKernel);
  for (const tavhost::OutputLineCopy& line : lines) {
    EXPECT_EQ(line.kind, kOutputError);
    // The length counts bytes of the converted text, without a terminating zero.
    EXPECT_EQ(line.length, line.text.size());
  }
  EXPECT_EQ(host.Messages()[0].query->name, "CFG_KNLMSKLVL") << "asked before the first line";
}

}  // namespace
