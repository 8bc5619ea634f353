/*
 * Starts the plug-in for the channel form tests and gives them shortcuts to act on the form that
 * is shown. OpenFixture writes chip settings, and a project if one is wanted, and starts the
 * plug-in on them; OpenExample does the same job with an example board. Show then finds a form by
 * title and keeps its window in m_shown, which Visible, Selection and SendToControl use, so it has
 * to be called before them. KernelMessages and SetRequests instead filter the messages the host
 * recorded.
 */
#include "tests/integration/channel_form_fixture.h"

#include <tavwin/control_messages.h>
#include <tavwin/window_table.h>

#include "tests/model/host_kernel_reader.h"

namespace {

// Chip settings without ports: UART0 with separate receive and transmit
// routines and two pin pairs, UART1 with one routine for both, UART2 with
// semaphores only.
constexpr const char* kUartChip = R"(<Settings><Identity fileversion="1"/>
<chips><chip name="TM4C123GH6PM"><peripheral uart="3" port="0" ether="0"/></chip></chips>
<Configurations>
  <Category name="UART0">
    <Isr name="rx" objname="UART0"><CFG_ISR>uart0_rx</CFG_ISR><CFG_ISRINTNO>40</CFG_ISRINTNO></Isr>
    <Isr name="tx" objname="UART0"><CFG_ISR>uart0_tx</CFG_ISR><CFG_ISRINTNO>41</CFG_ISRINTNO></Isr>
    <Semaphore name="tx" objname="UART0" CFG_SEMID="ID_U0_TX"/>
    <Semaphore name="rx" objname="UART0" CFG_SEMID="ID_U0_RX"/>
    <Parameter symbol="CFG_DEVID">DID_SERIAL0</Parameter>
    <Parameter symbol="CFG_RELOCATE"><ComboBox name="IDC_CB_RELOCATE" selectedindex="0">
      <Item text="PA0 / PA1" data="0"/><Item text="PB0 / PB1" data="1"/></ComboBox></Parameter>
    <Parameter symbol="CFG_CLKSRC"><ComboBox name="IDC_CB_CLKSRC" selectedindex="0">
      <Item text="System Clock" data="0"/><Item text="PIOSC" data="5"/></ComboBox></Parameter>
  </Category>
  <Category name="UART1">
    <Isr name="rxtx" objname="UART1"><CFG_ISR>uart1</CFG_ISR><CFG_ISRINTNO>22</CFG_ISRINTNO></Isr>
    <Parameter symbol="CFG_RELOCATE"><ComboBox name="IDC_CB_RELOCATE" selectedindex="0">
      <Item text="PC4 / PC5" data="0"/><Item text="PB0 / PB1" data="1"/></ComboBox></Parameter>
  </Category>
  <Category name="UART2">
    <Semaphore name="tx" objname="UART2" CFG_SEMID="ID_U2_TX"/>
  </Category>
</Configurations></Settings>)";

// Two Ethernet channels, no ports.
constexpr const char* kEtherChip = R"(<Settings><Identity fileversion="1"/>
<chips><chip name="TM4C1294NCPDT"><peripheral uart="1" port="0" ether="2" eth_mii="0"/></chip></chips>
<Configurations/></Settings>)";

// Builds the settings of one Ethernet channel. The channel number goes into the object names and
// IDs and into the interrupt number, so channel 1 gets EMAC1, ID_ETH1_TSK and 57. miiIndex is a
// position in the list below: 0 MII, 1 RMII, 2 internal PHY. rxBuffers should stay within the 1 to
// 32 of its spin box, as nothing here checks it.
std::string EtherCategory(int channel, bool used, int miiIndex, int rxBuffers) {
  const std::string n = std::to_string(channel);
  return "<Category name=\"Ethernet" + n +
         "\">"
         "<Isr name=\"ether\" objname=\"EMAC" +
         n + "\"><CFG_ISRINTNO>" + std::to_string(56 + channel) +
         "</CFG_ISRINTNO></Isr>"
         "<Task name=\"ether\" objname=\"EMAC" +
         n + "\" CFG_TSKID=\"ID_ETH" + n +
         "_TSK\"/>"
         "<EventFlag name=\"ether\" objname=\"EMAC" +
         n + "\" CFG_FLGID=\"ID_ETH" + n +
         "_FLG\"/>"
         "<Mailbox name=\"ether\" objname=\"EMAC" +
         n + "\" CFG_MBXID=\"ID_ETH" + n +
         "_MBX\"/>"
         "<Parameter symbol=\"CFG_ETHER_USE\"><CheckBox name=\"IDC_CHK_USE\" checked=\"" +
         (used ? "true" : "false") +
         "\"/></Parameter>"
         "<Parameter symbol=\"CFG_INTLVL\"><SpinBox name=\"IDC_ED_INTLVL\" lower=\"32\" upper=\"224\" pos=\"160\"/>"
         "</Parameter>"
         "<Parameter symbol=\"CFG_PHYID\"><SpinBox name=\"IDC_ED_PHYID\" lower=\"0\" upper=\"31\" pos=\"0\"/>"
         "</Parameter>"
         "<Parameter symbol=\"CFG_MII\"><ComboBox name=\"IDC_CB_MII\" selectedindex=\"" +
         std::to_string(miiIndex) +
         "\"><Item text=\"MII\" data=\"0\"/><Item text=\"RMII\" data=\"1\"/><Item text=\"internal PHY\" data=\"2\"/>"
         "</ComboBox></Parameter>"
         "<Parameter symbol=\"CFG_TXBUFFER\"><SpinBox name=\"IDC_ED_TX_BUFFER\" lower=\"1\" upper=\"32\" pos=\"4\"/>"
         "</Parameter>"
         "<Parameter symbol=\"CFG_RXBUFFER\"><SpinBox name=\"IDC_ED_RX_BUFFER\" lower=\"1\" upper=\"32\" pos=\"" +
         std::to_string(rxBuffers) +
         "\"/></Parameter>"
         "</Category>";
}

// The two channels differ on purpose in each varying setting: channel 0 is used, with the internal
// PHY and 8 receive buffers; channel 1 is unused, with MII and 4.
std::string EtherSettings() {
  return "<Settings><Configurations>" + EtherCategory(0, true, 2, 8) + EtherCategory(1, false, 0, 4) +
         "</Configurations></Settings>";
}

}  // namespace

void ChannelFormTest::SetUp() {
  FormTest::SetUp();
  host.SetKernelObjectReader(hostreader::DescribeKernelObject);
  // From here on a reported action failure fails the running test, with the report as its message.
  // The handler in force before is kept so that TearDown can put it back.
  m_previousHandler = tavwin::SetActionFailureHandler([](const std::string& report) { ADD_FAILURE() << report; });
}

void ChannelFormTest::TearDown() { tavwin::SetActionFailureHandler(std::move(m_previousHandler)); }

// An empty text is entered as a backspace keystroke, since there is nothing to paste; other text
// is pasted in one go.
bool ChannelFormTest::Enter(int id, const std::string& text) const {
  return text.empty() ? User().Type(id, "\b") : User().Paste(id, text);
}

// Runs an action that is expected to fail. It returns true if the action reports false and exactly
// one failure was raised; a silent failure or two reports give false.
bool ChannelFormTest::Refused(const std::function<bool()>& action) {
  int refusals = 0;
  // The counting handler replaces the one from SetUp, which would otherwise turn the expected
  // refusal into a test failure.
  tavwin::ActionFailureHandler failing = tavwin::SetActionFailureHandler([&](const std::string&) { ++refusals; });
  const bool done = action();
  // The counting handler refers to the local counter, so it must be replaced before this function
  // returns.
  tavwin::SetActionFailureHandler(std::move(failing));
  return !done && refusals == 1;
}

void ChannelFormTest::OpenExample(const ExampleBoard& board) {
  // Ends the start made earlier, so that the board is opened on a fresh one.
  host.Finish();
  Open(board);
}

// The chip name picks the settings: TM4C123GH6PM leads to uart.vemo, TM4C1294NCPDT to ether.vemo.
// The files go below Ostrel because TAV_CFG_OST points there once configDir is set. A failed
// ASSERT leaves just this function, so the calling test runs on unless it checks for a fatal
// failure.
void ChannelFormTest::OpenFixture(const std::string& chip, const std::string& projectCpuContent) {
  host.Finish();
  dir.Write("Ostrel/fx/chips.xml",
            "<chips><chip name=\"TM4C123GH6PM\" vemo_file=\"uart.vemo\"/>"
            "<chip name=\"TM4C1294NCPDT\" vemo_file=\"ether.vemo\"/></chips>");
  dir.Write("Ostrel/fx/uart.vemo", kUartChip);
  dir.Write("Ostrel/fx/ether.vemo", kEtherChip);
  dir.Write("Ostrel/fx/Ethernet.vemo", EtherSettings());
  tavhost::StartOptions options = Options(chip, "-");
  options.configDir = dir.path();
  options.descriptionPath =
      dir.Write("Ostrel/fx/plugin.xml", "<d><ChipFile>$(TAV_CFG_OST)\\fx\\chips.xml</ChipFile></d>");
  ASSERT_EQ(Start(options), 0);
  // Without content a new project is created. Otherwise the content is placed unescaped after the
  // chip element, so it must be well-formed XML.
  if (projectCpuContent.empty()) {
    ASSERT_EQ(Api().NewProject(0), 0);
    return;
  }
  const std::string project =
      dir.Write("project.tvq", "<TavProject><CPU><chip vendor=\"Texas Instruments\" name=\"" + chip +
                                   "\" target=\"-\"/>" + projectCpuContent + "</CPU></TavProject>");
  ASSERT_EQ(Api().OpenProjectFile(project.c_str()), 0);
}

// The first form with the title wins, and its position in the list is the index given to the other
// overload.
HWND ChannelFormTest::Show(const std::string& title) {
  const std::vector<ListedForm> forms = Forms();
  for (size_t index = 0; index < forms.size(); ++index) {
    if (forms[index].title == title) return m_shown = Show(static_cast<int32_t>(index));
  }
  ADD_FAILURE() << "no form " << title;
  // Clearing m_shown keeps later calls from acting on the form shown before. The failure added
  // above does not stop the test, so callers may go on with null.
  return m_shown = nullptr;
}

bool ChannelFormTest::Visible(int id) const {
  // Reads the control's own style bit, so the answer does not depend on whether its parent window
  // is visible.
  return (GetWindowLongPtrA(GetDlgItem(m_shown, id), GWL_STYLE) & WS_VISIBLE) != 0;
}

int ChannelFormTest::Selection(int id) const {
  // The index counts from 0, and CB_ERR, which is -1, means that nothing is selected.
  return static_cast<int>(SendDlgItemMessageA(m_shown, id, CB_GETCURSEL, 0, 0));
}

LRESULT ChannelFormTest::SendToControl(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
  return SendDlgItemMessageA(m_shown, id, message, wParam, lParam);
}

// Returns the additions and removals of kernel objects in recorded order, each as "add " or
// "remove " plus the object's text.
std::vector<std::string> ChannelFormTest::KernelMessages(const std::string& objname) const {
  std::vector<std::string> lent;
  for (const tavhost::RecordedMessage& message : host.Messages()) {
    if (message.message != HostMsgAddKernelObject && message.message != HostMsgRemoveKernelObject) continue;
    const std::string& object = message.kernelObject;
    // The leading space ties the match to a whole attribute name. The value is matched by its
    // beginning, so UART1 would also find UART10.
    if (object.find(" objname=" + objname) == std::string::npos) continue;
    const std::string sign = message.message == HostMsgAddKernelObject ? "add " : "remove ";
    // The text is cut before " flag1=", so the flags play no part in comparisons: "x objname=UART0
    // flag1=0" becomes "add x objname=UART0". Without that attribute find gives npos and the whole
    // text is kept.
    lent.push_back(sign + object.substr(0, object.find(" flag1=")));
  }
  return lent;
}

std::vector<intptr_t> ChannelFormTest::SetRequests(const std::string& name) const {
  std::vector<intptr_t> values;
  for (const tavhost::RecordedMessage& message : MessagesOf(HostMsgParam)) {
    // A parameter message may carry no query, so that is tested before its fields are read.
    // Requests in other modes are skipped; repeated values are kept in order.
    if (message.query && message.query->name == name && message.query->mode == kParamSet) {
      values.push_back(message.query->setValue);
    }
  }
  return values;
}
