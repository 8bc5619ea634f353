// The UART forms through the host stand-in, on the example projects and on
// a chip without port records: one form per channel, the kernel objects
// lent at open and on each click of the use box, what the form shows, and
// what a store takes from what the user typed, pasted and chose.
#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include <tavwin/control_messages.h>

#include "resources/dialog_templates.h"
#include "tests/integration/channel_form_fixture.h"

namespace {

// One run of the parameterized tests: the example to open and the one point in which the
// expectations for the two boards differ.
struct Board {
  ExampleBoard example;
  bool hardFlowLocked;  // UART0's CTS/RTS box is disabled by its definition
};

constexpr Board kBoards[] = {{kTm4c123Board, true}, {kTm4c129Board, false}};

// GoogleTest finds this by the argument's type and prints the board's name for a failing parameter
// instead of the bytes of the struct.
void PrintTo(const Board& board, std::ostream* out) { *out << board.example.board; }

std::string Channel(const char* prefix, int channel) { return prefix + std::to_string(channel); }

// What a UART channel of the example definitions lends: its transmit and
// receive semaphores, then its one routine.
std::vector<std::string> ExampleUartObjects(int channel, const std::string& sign) {
  // Messages are compared as whole vectors, so the order here is part of the expectation. For
  // channel 3 and "add" the first is "add semaphore name=tx externaluse=true objname=UART3".
  const std::string tail = " externaluse=true objname=" + Channel("UART", channel);
  return {sign + " semaphore name=tx" + tail, sign + " semaphore name=rx" + tail, sign + " isr name=rxtx" + tail};
}

// The controls a user edits, which follow the use box.
constexpr int kEditableControls[] = {
    IDC_MFSIF_DEVICE_ID,      IDC_MFSIF_LEVEL,      IDC_MFSIF_LEVEL_SPIN,      IDC_MFSIF_TX_BUFFER,
    IDC_MFSIF_TX_BUFFER_SPIN, IDC_MFSIF_RX_BUFFER,  IDC_MFSIF_RX_BUFFER_SPIN,  IDC_MFSIF_XOFF,
    IDC_MFSIF_XOFF_SPIN,      IDC_MFSIF_XON,        IDC_MFSIF_XON_SPIN,        IDC_MFSIF_TX_FIFO,
    IDC_MFSIF_RX_FIFO,        IDC_MFSIF_RX_TRIGGER, IDC_MFSIF_RX_TRIGGER_SPIN, IDC_MFSIF_RELOCATE,
    IDC_MFSIF_CLOCK_SOURCE,
};
// These texts stay enabled when the use box is cleared, unlike the controls above.
constexpr int kReadOnlyTexts[] = {IDC_MFSIF_NUMBER, IDC_MFSIF_TX_SEMAPHORE, IDC_MFSIF_RX_SEMAPHORE};

class UartFormExampleTest : public ChannelFormTest, public ::testing::WithParamInterface<Board> {
 protected:
  void SetUp() override {
    ChannelFormTest::SetUp();
    // The base class has to be set up first, since opening the example needs its running host.
    OpenExample(GetParam().example);
  }
};

// GoogleTest accepts only letters, digits and underscores in a parameter's name, so the character
// at index 2 of the board's name is dropped.
INSTANTIATE_TEST_SUITE_P(ExampleBoards, UartFormExampleTest, ::testing::ValuesIn(kBoards),
                         [](const auto& info) { return std::string(info.param.example.board).erase(2, 1); });

TEST_P(UartFormExampleTest, EachChannelHasItsFormOfKind2AfterTheCoreForm) {
  const std::vector<ListedForm> forms = Forms();
  ASSERT_FALSE(forms.empty());
  EXPECT_EQ(forms.front().kind, 0);
  std::vector<std::string> uartTitles;
  size_t firstUart = forms.size();
  for (size_t index = 0; index < forms.size(); ++index) {
    if (forms[index].kind != 2) continue;
    // The position of the first UART form is the base for checking that the eight follow one
    // another without a gap.
    if (uartTitles.empty()) firstUart = index;
    uartTitles.push_back(forms[index].title);
  }
  // This must stop the test on a mismatch: the loop indexes both lists, and with eight such forms
  // counted from firstUart on, firstUart + 7 is still a valid index.
  ASSERT_EQ(uartTitles.size(), 8u);
  for (int channel = 0; channel < 8; ++channel) {
    EXPECT_EQ(uartTitles[channel], Channel("UART", channel));
    EXPECT_EQ(forms[firstUart + channel].kind, 2) << "one after the other";
  }
  EXPECT_EQ(firstUart + 8, forms.size()) << "the host offers no TCP/IP stack: nothing follows the UART forms";
}

TEST_P(UartFormExampleTest, AtOpenEachChannelLendsItsSemaphoresThenItsRoutine) {
  // Channel 0 is the one in use, so 24 messages are expected: three additions, then three removals
  // for each of the seven other channels.
  std::vector<std::string> expected;
  for (int channel = 0; channel < 8; ++channel) {
    for (const std::string& object : ExampleUartObjects(channel, channel == 0 ? "add" : "remove")) {
      expected.push_back(object);
    }
  }
  EXPECT_EQ(KernelMessages("UART"), expected);
}

TEST_P(UartFormExampleTest, TheFormShowsTheChannelsResourcesAndItsRecord) {
  ASSERT_TRUE(Show("UART0"));
  // The example has one routine for both directions, so its number 21 fills the first text and the
  // receive number stays empty.
  const struct {
    int id;
    const char* text;
  } texts[] = {
      {IDC_MFSIF_NUMBER, "21"},
      {IDC_MFSIF_RX_NUMBER, ""},
      {IDC_MFSIF_TX_SEMAPHORE, "ID_UART0_TX_SEM"},
      {IDC_MFSIF_RX_SEMAPHORE, "ID_UART0_RX_SEM"},
      {IDC_MFSIF_DEVICE_ID, "DID_UART0"},
      {IDC_MFSIF_LEVEL, "192"},
      {IDC_MFSIF_TX_BUFFER, "256"},
      {IDC_MFSIF_RX_BUFFER, "256"},
      {IDC_MFSIF_XOFF, "192"},
      {IDC_MFSIF_XON, "64"},
  };
  for (const auto& t : texts) EXPECT_EQ(Text(t.id), t.text) << t.id;
  EXPECT_TRUE(Checked(IDC_MFSIF_USE));
  EXPECT_EQ(Selection(IDC_MFSIF_CLOCK_SOURCE), 0);
  EXPECT_FALSE(Visible(IDC_MFSIF_RELOCATE)) << "the chip has port records";
  EXPECT_FALSE(Visible(IDC_MFSIF_RELOCATE_LABEL));
  // The channel is in use, so a disabled box here can come only from the definition and not from
  // the use box.
  EXPECT_EQ(Enabled(IDC_MFSIF_HARD_FLOW), !GetParam().hardFlowLocked) << "as the definition allows";
  EXPECT_TRUE(Enabled(IDC_MFSIF_RX_TRIGGER)) << "the receive FIFO is on";
}

TEST_P(UartFormExampleTest, ShowingAnUnusedChannelLendsItsRemovalsAgain) {
  // The removals sent at open are dropped first, so what is counted next comes from showing the
  // form alone.
  host.ClearMessages();
  ASSERT_TRUE(Show("UART1"));
  EXPECT_EQ(KernelMessages("UART"), ExampleUartObjects(1, "remove"));
  EXPECT_FALSE(Checked(IDC_MFSIF_USE));
  for (int id : kEditableControls) EXPECT_FALSE(Enabled(id)) << id;
}

TEST_P(UartFormExampleTest, UncheckingUseRemovesAtOnceWhileTheFileChangesOnlyOnStore) {
  ASSERT_TRUE(Show("UART0"));
  const std::string used = "<UART name=\"UART0\" enable=\"true\">";
  host.ClearMessages();
  ASSERT_TRUE(User().Click(IDC_MFSIF_USE));
  // The click lends the removals right away, before anything is stored.
  EXPECT_EQ(KernelMessages("UART"), ExampleUartObjects(0, "remove"));
  for (int id : kEditableControls) EXPECT_FALSE(Enabled(id)) << id;
  for (int id : kReadOnlyTexts) EXPECT_TRUE(Enabled(id)) << id;
  // Until the store, the saved project and the parameter query both still give the old value; the
  // form's state is kept apart from the record.
  EXPECT_NE(SaveProject().find(used), std::string::npos);
  EXPECT_EQ(AskInteger("CFG_LM4F_UART_USE", 0), 1);

  // The store moves the cleared box into the record, and from here on the query and the saved file
  // agree with the form.
  EXPECT_EQ(Store(), 1);
  EXPECT_EQ(AskInteger("CFG_LM4F_UART_USE", 0), 0);
  EXPECT_NE(SaveProject().find("<UART name=\"UART0\" enable=\"false\">"), std::string::npos);

  // The way back: the click alone must send the additions and enable the controls, again without a
  // store.
  host.ClearMessages();
  ASSERT_TRUE(User().Click(IDC_MFSIF_USE));
  EXPECT_EQ(KernelMessages("UART"), ExampleUartObjects(0, "add"));
  EXPECT_TRUE(Enabled(IDC_MFSIF_DEVICE_ID));
  // Checking the box must not enable every control: one that the definition locks stays disabled.
  EXPECT_EQ(Enabled(IDC_MFSIF_HARD_FLOW), !GetParam().hardFlowLocked) << "as the definition allows";
}

TEST_P(UartFormExampleTest, NumbersAreReadFromTheStartOfTheTextAndClamped) {
  ASSERT_TRUE(Show("UART0"));
  // Leading blanks and a sign are accepted and reading ends at the first character that is no
  // digit: "12abc" gives 12 and "x1" gives 0. A value beyond 32 bits ends at INT32_MAX, while -5
  // is stored as it is, with no lower bound at zero.
  const struct {
    const char* entered;
    int32_t stored;
  } cases[] = {
      {"12abc", 12}, {"", 0}, {"  64 ", 64}, {"-5", -5}, {"+7", 7}, {"x1", 0}, {"9999999999", INT32_MAX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entered);
    ASSERT_TRUE(Enter(IDC_MFSIF_TX_BUFFER, c.entered));
    // The store reports success for text without a number too; it does not refuse what was typed.
    EXPECT_EQ(Store(), 1);
    EXPECT_EQ(AskInteger("CFG_LM4F_UART_TXBUFSZ", 0), c.stored);
  }
}

TEST_P(UartFormExampleTest, ADeviceIdIsStoredWithoutTheBlanksAroundIt) {
  ASSERT_TRUE(Show("UART0"));
  const struct {
    const char* entered;
    const char* stored;
  } cases[] = {{"  DID_CONSOLE\t", "DID_CONSOLE"}, {" DID A B ", "DID A B"}, {"   ", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entered);
    ASSERT_TRUE(Enter(IDC_MFSIF_DEVICE_ID, c.entered));
    EXPECT_EQ(Store(), 1);
    EXPECT_EQ(AskText("CFG_LM4F_UARTID", 0), c.stored);
  }
}

TEST_P(UartFormExampleTest, AnEmptyReceiveBufferStoresZeroWhichValidationReports) {
  // The answer for the kernel's mask level is supplied so that the first validation passes; the
  // later failure can then come only from the buffer size.
  host.SetParamAnswer("CFG_KNLMSKLVL", {1, 32, ""});
  EXPECT_TRUE(Api().Validate());
  ASSERT_TRUE(Show("UART0"));
  ASSERT_TRUE(Enter(IDC_MFSIF_RX_BUFFER, ""));
  EXPECT_EQ(Store(), 1);
  // With XOFF at 192 and XON at 64, a buffer of 0 breaks the required order of buffer above XOFF
  // above XON.
  EXPECT_EQ(AskInteger("CFG_LM4F_UART_RXBUFSZ", 0), 0);
  host.ClearMessages();
  EXPECT_FALSE(Api().Validate());
  const std::vector<tavhost::OutputLineCopy> lines = host.OutputLines();
  // Exactly one line also shows that validation finds nothing else wrong; the check has to come
  // before the access to the first line.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text,
            "MFSIF0 : " + tavtest::Cp932("受信バッファサイズ > XOFF送信レベル > XON送信レベル になっていません"));
}

TEST_P(UartFormExampleTest, TheClockSourceStoresItsItemsData) {
  ASSERT_TRUE(Show("UART0"));
  ASSERT_TRUE(User().Select(IDC_MFSIF_CLOCK_SOURCE, 1));
  EXPECT_EQ(Store(), 1);
  // The item at index 1 carries the data 5, and it is the data that is stored, not the index.
  EXPECT_EQ(AskInteger("CFG_LM4F_UART_CLKSRC", 0), 5);
  // Showing the form again goes the other way, from the stored 5 to the item at index 1.
  ASSERT_TRUE(Show("UART0"));
  EXPECT_EQ(Selection(IDC_MFSIF_CLOCK_SOURCE), 1) << "shown by its item again";
}

TEST_F(ChannelFormTest, WithPortRecordsTheHiddenRelocationListIsNeverStored) {
  OpenExample(kTm4c129Board);
  // UART2's definition offers two pin pairs.
  ASSERT_TRUE(Show("UART2"));
  EXPECT_FALSE(Visible(IDC_MFSIF_RELOCATE));
  // The simulated user cannot reach a hidden control, so the next line sends the selection message
  // to it directly.
  EXPECT_TRUE(Refused([&] { return User().Select(IDC_MFSIF_RELOCATE, 1); }));
  SendToControl(IDC_MFSIF_RELOCATE, CB_SETCURSEL, 1, 0);
  // Without this check a selection that never changed would also leave 0 in the record, and the
  // test would prove nothing.
  ASSERT_EQ(Selection(IDC_MFSIF_RELOCATE), 1);
  EXPECT_EQ(Store(), 1);
  EXPECT_EQ(AskInteger("CFG_LM4F_UART_RELOCATE", 2), 0);
}

// The chip without port records: the relocation list is offered.
class UartFormFixtureTest : public ChannelFormTest {
 protected:
  // The record sets the use, the device id and the relocation and leaves out the other elements of
  // a channel.
  static std::string UartRecord(int channel, int relocation) {
    return "<UART name=\"UART" + std::to_string(channel) + "\" enable=\"true\"><CFG_LM4F_UARTID>DID_U" +
           std::to_string(channel) + "</CFG_LM4F_UARTID><CFG_LM4F_UART_RELOCATE>" + std::to_string(relocation) +
           "</CFG_LM4F_UART_RELOCATE></UART>";
  }
};

TEST_F(UartFormFixtureTest, WithoutPortRecordsTheRelocationListIsShownAndStored) {
  OpenFixture("TM4C123GH6PM");
  ASSERT_TRUE(Show("UART0"));
  EXPECT_TRUE(Visible(IDC_MFSIF_RELOCATE));
  EXPECT_TRUE(Visible(IDC_MFSIF_RELOCATE_LABEL));
  EXPECT_EQ(Selection(IDC_MFSIF_RELOCATE), 0);
  // The channel starts unused, which disables the list, so the use box has to be clicked before
  // the selection.
  ASSERT_TRUE(User().Click(IDC_MFSIF_USE));
  ASSERT_TRUE(User().Select(IDC_MFSIF_RELOCATE, 1));
  EXPECT_EQ(Store(), 1);
  EXPECT_EQ(AskInteger("CFG_LM4F_UART_RELOCATE", 0), 1);
  EXPECT_NE(SaveProject().find("<CFG_LM4F_UART_RELOCATE>1</CFG_LM4F_UART_RELOCATE>"), std::string::npos);
  // Showing the form again reads the record, so the selection now comes from the stored 1 and not
  // from the click.
  ASSERT_TRUE(Show("UART0"));
  EXPECT_EQ(Selection(IDC_MFSIF_RELOCATE), 1);
}

TEST_F(UartFormFixtureTest, AStoredRelocationSelectsTheItemOfItsValue) {
  const struct {
    int stored;
    int selected;
  } cases[] = {{0, 0}, {1, 1}, {7, 0}};  // 7: no item, the definition's selection stays
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // Each case opens the project anew, so the selection cannot be left over from the case before.
    OpenFixture("TM4C123GH6PM", UartRecord(0, c.stored));
    ASSERT_TRUE(Show("UART0"));
    EXPECT_EQ(Selection(IDC_MFSIF_RELOCATE), c.selected);
  }
}

TEST_F(UartFormFixtureTest, RoutinesAndSemaphoresFillTheTextsOfTheirNames) {
  OpenFixture("TM4C123GH6PM");
  // UART0 has a routine per direction and fills both numbers, 41 and 40; UART1 has one routine for
  // both and leaves the receive number empty.
  const struct {
    const char* form;
    const char* number;
    const char* rxNumber;
    const char* txSemaphore;
    const char* rxSemaphore;
    const char* deviceId;
  } cases[] = {
      {"UART0", "41", "40", "ID_U0_TX", "ID_U0_RX", "DID_SERIAL0"},
      {"UART1", "22", "", "", "", ""},  // "rxtx" fills the one number; no device id in its definition
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    ASSERT_TRUE(Show(c.form));
    EXPECT_EQ(Text(IDC_MFSIF_NUMBER), c.number);
    EXPECT_EQ(Text(IDC_MFSIF_RX_NUMBER), c.rxNumber);
    // The receive number is filled for UART0 although its control is hidden, so the text is
    // checked apart from the visibility.
    EXPECT_FALSE(Visible(IDC_MFSIF_RX_NUMBER));
    EXPECT_EQ(Text(IDC_MFSIF_TX_SEMAPHORE), c.txSemaphore);
    EXPECT_EQ(Text(IDC_MFSIF_RX_SEMAPHORE), c.rxSemaphore);
    EXPECT_EQ(Text(IDC_MFSIF_DEVICE_ID), c.deviceId);
  }
}

TEST_F(UartFormFixtureTest, AChannelWithoutRecordLoadsNothingAndLendsOnlyOnClicks) {
  // Three channels, two records.
  OpenFixture("TM4C123GH6PM", UartRecord(0, 0) + UartRecord(1, 1));
  // This differs from an unused channel that has a record, for which removals are sent at open.
  EXPECT_TRUE(KernelMessages("UART2").empty()) << "nothing loaded, nothing lent";
  ASSERT_TRUE(Show("UART2"));
  EXPECT_EQ(Text(IDC_MFSIF_DEVICE_ID), "DID_UART2") << "the definition has no device id";
  EXPECT_FALSE(Checked(IDC_MFSIF_USE));
  host.ClearMessages();
  ASSERT_TRUE(User().Click(IDC_MFSIF_USE));
  // One message is expected because the definition of this channel holds a transmit semaphore and
  // nothing else to lend.
  EXPECT_EQ(KernelMessages("UART"), std::vector<std::string>{"add semaphore name=tx externaluse=true objname=UART2"});
  // The store reports success although there is no record to write to: the count stays 2, and no
  // third record is added.
  EXPECT_EQ(Store(), 1);
  EXPECT_EQ(AskInteger("CFG_LM4F_UART_COUNT", 0), 2);
  EXPECT_EQ(AskInteger("CFG_LM4F_UART_USE", 1), 1) << "the other records stay";
}

}  // namespace
