// The port group of GetParam (index = port << 8 | pin) and the document's
// peripheral queries.
#include <gtest/gtest.h>

#include <string>

#include "tests/lm4f/hosted_document.h"

namespace {

using lm4ftest::kUntouched;

// Shift binds tighter than |, so the port lands in bits 8 and up and the pin in the low byte: port
// 1, pin 3 gives 0x103. The pin isn't masked here, which lets a test pass pin | 0x08.
int32_t PortIndex(int port, int pin) { return port << 8 | pin; }

// These are zero-based positions in m_ports, so port A would be 0 and port F is the last of this
// chip's six records.
constexpr int kPortB = 1;
constexpr int kPortC = 2;
constexpr int kPortD = 3;
constexpr int kPortE = 4;
constexpr int kPortF = 5;

class PortAnswersTest : public lm4ftest::HostedDocumentTest {
 protected:
  // The document has to be started before the chip settings are loaded into it. The size check
  // protects SetPin, which indexes m_ports unchecked; a fatal failure here keeps the test body
  // from running.
  void SetUp() override {
    Start("TM4C123GH6PM");
    LoadExampleSettings("TM4C123GH6PM");
    ASSERT_EQ(Configs().m_ports.size(), 6u);
  }
  // Writes the record directly, past the document, so a test can set combinations the example
  // settings don't hold. The caller must keep port within 0 to 5 and pin within 0 to 7.
  void SetPin(int port, int pin, uint8_t mode, uint8_t function, uint8_t level, uint16_t attributes) {
    PortConfig& record = Configs().m_ports[static_cast<size_t>(port)];
    record.mode[pin] = mode;
    record.function[pin] = function;
    record.level[pin] = level;
    record.attributes[pin] = attributes;
  }
  // A peripheral query with an integer out field.
  lm4ftest::IntegerAnswer Query(const char* name, const char* key, int32_t mode = kParamGet,
                                const void* requester = nullptr) {
    // The value starts as kUntouched, so a query that returns without writing can be told from one
    // that answers 0.
    lm4ftest::IntegerAnswer answer{0, kUntouched};
    PeripheralQuery query{name, kParamInteger, 0, mode, &answer.value, requester, key};
    answer.result = Document().QueryPeripheral(&query);
    return answer;
  }
};

TEST_F(PortAnswersTest, PinKeysDecodeModeFunctionLevelAndAttributes) {
  // Analog wins over the mode byte. Pin 3 has the alternate mode 0x02 but function 0x10, so AFSEL
  // reads 0 and AMSEL 1; pin 4 has 0x80 set, yet DEN reads 0 for the same reason. Pin 5 has
  // function 0x1A, whose low four bits aren't zero, so it stays digital and PMCn reads 10.
  SetPin(kPortB, 0, 0x81, 0x00, 1, kPinDrive2mA | kPinOpenDrain);                // output, high
  SetPin(kPortB, 1, 0x90, 0x00, 1, kPinDrive4mA);                                // input with pull-up
  SetPin(kPortB, 2, 0xA2, 0x03, 0, kPinDrive12mA | kPinSlewRateControl | 0x30);  // function 3, pull-down
  SetPin(kPortB, 3, 0x02, 0x10, 0, 0);                                           // alternate, analog
  SetPin(kPortB, 4, 0x80, 0x10, 1, 0x10);                                        // input, analog
  SetPin(kPortB, 5, 0x82, 0x1A, 0, kPinDrive4mA | kPinDrive8mA | 0x20);          // function 10, not analog
  const struct {
    const char* key;
    // One column for each pin set above. DATA shows the level of output pins alone: pins 1 and 4
    // also have level 1 but are inputs and answer 0. EDMn comes from attribute bits 4 and 5, so
    // 0x30 reads 3, 0x10 reads 1 and 0x20 reads 2.
    int32_t pins[6];
  } keys[] = {
      {"CFG_LM4F_PORT_DATA", {1, 0, 0, 0, 0, 0}},  {"CFG_LM4F_PORT_DIR", {1, 0, 0, 0, 0, 0}},
      {"CFG_LM4F_PORT_PUE", {0, 1, 0, 0, 0, 0}},   {"CFG_LM4F_PORT_PDE", {0, 0, 1, 0, 0, 0}},
      {"CFG_LM4F_PORT_AFSEL", {0, 0, 1, 0, 0, 1}}, {"CFG_LM4F_PORT_PMCn", {0, 0, 3, 0, 0, 10}},
      {"CFG_LM4F_PORT_AMSEL", {0, 0, 0, 1, 1, 0}}, {"CFG_LM4F_PORT_DEN", {1, 1, 1, 0, 0, 1}},
      {"CFG_LM4F_PORT_ODE", {1, 0, 0, 0, 0, 0}},   {"CFG_LM4F_PORT_SRL", {0, 0, 1, 0, 0, 0}},
      {"CFG_LM4F_PORT_DRV2", {1, 0, 0, 0, 0, 0}},  {"CFG_LM4F_PORT_DRV4", {0, 1, 0, 0, 0, 1}},
      {"CFG_LM4F_PORT_DRV8", {0, 0, 0, 0, 0, 1}},  {"CFG_LM4F_PORT_DRV12", {0, 0, 1, 0, 0, 0}},
      {"CFG_LM4F_PORT_EDMn", {0, 0, 3, 0, 1, 2}},
  };
  for (const auto& key : keys) {
    for (int pin = 0; pin < 6; ++pin) {
      // Pin bits above 2 are not part of the pin.
      ExpectAnswered(
          {{key.key, PortIndex(kPortB, pin), key.pins[pin]}, {key.key, PortIndex(kPortB, pin | 0x08), key.pins[pin]}});
    }
  }
}

TEST_F(PortAnswersTest, PortKeysAnswerTheRecordAndThePortSettings) {
  // Mode 0x92 with function 1 on pins 0 to 3 is port C's untouched debug state, which must not
  // make the port count as used. Pins 4 to 7 are cleared so the answer doesn't depend on the
  // loaded settings.
  for (int pin = 0; pin < 4; ++pin) SetPin(kPortC, pin, 0x92, 1, 0, kPinDrive2mA);
  for (int pin = 4; pin < 8; ++pin) SetPin(kPortC, pin, 0, 0, 0, kPinDrive2mA);
  // The count ignores the index, so even -1 answers 6.
  ExpectAnswered({
      {"CFG_LM4F_PORT_COUNT", 0, 6},
      {"CFG_LM4F_PORT_COUNT", -1, 6},
      {"CFG_LM4F_PORT_EXIST", PortIndex(kPortB, 0), 1},
      {"CFG_LM4F_PORT_USE", PortIndex(kPortC, 0), 0},  // port C's debug pins alone
      {"CFG_LM4F_PORT_USE", PortIndex(kPortD, 0), 0},
      {"CFG_LM4F_PIN_EXIST", PortIndex(kPortE, 5), 1},
      {"CFG_LM4F_PIN_EXIST", PortIndex(kPortE, 6), 0},  // its mux combo box is disabled
      {"CFG_LM4F_PIN_EXIST", PortIndex(kPortF, 7), 0},
  });
  // One pin outside the debug group is enough to turn PORT_USE from 0 to 1.
  SetPin(kPortC, 4, kPinOutput, 0, 0, kPinDrive2mA);
  // Clearing exists leaves the record in the list, so this 0 comes from the flag and not from the
  // range check.
  Configs().m_ports[kPortD].exists = false;
  ExpectAnswered({{"CFG_LM4F_PORT_USE", PortIndex(kPortC, 0), 1}, {"CFG_LM4F_PORT_EXIST", PortIndex(kPortD, 0), 0}});
}

TEST_F(PortAnswersTest, APortBeyondTheListAnswersZeroForEveryPortKey) {
  // Port F is the last record, and its pins are filled with set bits. If an index beyond the list
  // were clamped to the last port, nonzero answers would show it.
  for (int pin = 0; pin < 8; ++pin) SetPin(kPortF, pin, 0x81, 0x10, 1, 0x3FF);
  // With six ports, 6 << 8 is the first index out of range; -1 has its sign bit set and must not
  // reach a record either.
  for (const int32_t index : {PortIndex(6, 0), PortIndex(255, 7), -1}) {
    SCOPED_TRACE(index);
    for (const char* key :
         {"CFG_LM4F_PORT_EXIST", "CFG_LM4F_PORT_USE", "CFG_LM4F_PIN_EXIST", "CFG_LM4F_PORT_DATA", "CFG_LM4F_PORT_DIR",
          "CFG_LM4F_PORT_PUE", "CFG_LM4F_PORT_PDE", "CFG_LM4F_PORT_AFSEL", "CFG_LM4F_PORT_PMCn", "CFG_LM4F_PORT_AMSEL",
          "CFG_LM4F_PORT_DEN", "CFG_LM4F_PORT_ODE", "CFG_LM4F_PORT_SRL", "CFG_LM4F_PORT_DRV2", "CFG_LM4F_PORT_DRV4",
          "CFG_LM4F_PORT_DRV8", "CFG_LM4F_PORT_DRV12", "CFG_LM4F_PORT_EDMn"}) {
      ExpectAnswered({{key, index, 0}});
    }
  }
  // A name outside the key set goes to the host even with the port prefix and a port beyond the
  // list; the zero answer belongs to known keys.
  ExpectForwarded({"CFG_LM4F_PORT_NONE"}, PortIndex(6, 0));
}

TEST_F(PortAnswersTest, PortKeysAreIntegerKeysUnderTheSameGuards) {
  char text[kParamTextSize] = {};
  EXPECT_EQ(Document().GetParam("CFG_LM4F_PORT_COUNT", kParamText, 0, kParamGet, text, nullptr), 1);
  // The buffer receives the number itself, so its first byte is 6 and not the character '6'.
  EXPECT_EQ(text[0], 6) << "the integer, in the text buffer";
  EXPECT_EQ(AskSet("CFG_LM4F_PORT_DIR", 1, PortIndex(kPortB, 0)), 0);
  EXPECT_EQ(AskSet("CFG_LM4F_PORT_DIR", 1, PortIndex(9, 0)), 0) << "beyond the list as well";
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(PortAnswersTest, PeripheralCountsAnswerTheChipsCountsByMode) {
  const struct {
    const char* key;
    int32_t count;
  } counts[] = {{"uart", 8}, {"port", 6}, {"ether", 0},   {"mpu", 1},
                {"fpu", 1},  {"usb", 1},  {"nothing", 0}, {"UART", 0}};
  for (const auto& c : counts) {
    SCOPED_TRACE(c.key);
    const lm4ftest::IntegerAnswer answer = Query("CFG_PERIPH", c.key);
    EXPECT_EQ(answer.result, 1);
    EXPECT_EQ(answer.value, c.count);
  }
  EXPECT_EQ(Query("CFG_PERIPH", nullptr).value, 0);
  // In none of these modes is the out field written. kParamSet alone is reported as handled, with
  // result 1.
  for (const int32_t mode : {1, 2, -1}) {
    SCOPED_TRACE(mode);
    const lm4ftest::IntegerAnswer answer = Query("CFG_PERIPH", "uart", mode);
    EXPECT_EQ(answer.result, mode == kParamSet ? 1 : 0);
    EXPECT_EQ(answer.value, kUntouched);
  }
  EXPECT_EQ(Query("CFG_CPU_PLOX4", "ipstack").result, 0);
  EXPECT_EQ(Query("CFG_CPU_PLOX4", "ipstack").value, kUntouched);
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(PortAnswersTest, OtherPeripheralQueriesGoToTheHost) {
  host.SetPeripheralAnswer("CFG_PERIPH_CAN", "can", {5, 2, ""});
  const int otherPlugin = 0;
  // The caller passes its own requester, but the message recorded below carries OwnRequester():
  // the document puts its own mark on a query before forwarding it.
  const lm4ftest::IntegerAnswer answer = Query("CFG_PERIPH_CAN", "can", kParamGet, &otherPlugin);
  EXPECT_EQ(answer.result, 5) << "the host's answer, unchanged";
  EXPECT_EQ(answer.value, 2);
  EXPECT_EQ(Query("CFG_PERIPH_CAN", "i2c").result, 0);
  ASSERT_EQ(host.Messages().size(), 2u);
  const tavhost::RecordedMessage& message = host.Messages()[0];
  EXPECT_EQ(message.message, HostMsgPeripheral);
  EXPECT_EQ(message.wParam, 1u);
  ASSERT_TRUE(message.query);
  EXPECT_EQ(message.query->name, "CFG_PERIPH_CAN");
  EXPECT_EQ(message.query->key, "can");
  EXPECT_EQ(message.query->requester, OwnRequester());

  host.ClearMessages();
  // A query bearing the document's own mark is refused, even for CFG_PERIPH, which it could
  // answer. That stops a forwarded query from being sent round again when it comes back.
  for (const char* name : {"CFG_PERIPH", "CFG_PERIPH_CAN", "CFG_CPU_PLOX4"}) {
    const lm4ftest::IntegerAnswer own = Query(name, "uart", kParamGet, OwnRequester());
    EXPECT_EQ(own.result, 0) << name;
    EXPECT_EQ(own.value, kUntouched) << name;
  }
  // Without an out pointer both kinds of query return 0: the one answered here and, after the name
  // is changed, the one that would otherwise reach the host.
  PeripheralQuery nullOut{"CFG_PERIPH", kParamInteger, 0, kParamGet, nullptr, nullptr, "uart"};
  EXPECT_EQ(Document().QueryPeripheral(&nullOut), 0);
  nullOut.name = "CFG_PERIPH_CAN";
  EXPECT_EQ(Document().QueryPeripheral(&nullOut), 0);
  EXPECT_EQ(Document().QueryPeripheral(nullptr), 0);
  EXPECT_TRUE(host.Messages().empty());
}

}  // namespace
