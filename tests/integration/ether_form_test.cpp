// The Ethernet forms through the host stand-in, on the EK-TM4C1294XL
// example and on a chip with two Ethernet channels: registered only while
// the host offers its TCP/IP stack, the kernel objects lent at open and on
// each click of the use box, the PHY address and the MII mode, and what a
// store takes and reports to the host.
#include <string>
#include <vector>

#include "resources/dialog_templates.h"
#include "tests/integration/channel_form_fixture.h"

namespace {

// Gives the four messages in the order interrupt routine, task, event flag, mailbox. The tests
// compare whole vectors, so the order and the count are checked along with the text. For channel 0
// and "add" the first entry reads "add isr name=ether externaluse=false objname=EMAC0".
std::vector<std::string> EtherObjects(int channel, const std::string& sign, const std::string& name = "ether") {
  const std::string tail = " name=" + name + " externaluse=false objname=EMAC" + std::to_string(channel);
  return {sign + " isr" + tail, sign + " task" + tail, sign + " eventflag" + tail, sign + " mailbox" + tail};
}

// The controls that follow the use box.
constexpr int kDependentControls[] = {
    IDC_ETHER_NUMBER,           IDC_ETHER_LEVEL,      IDC_ETHER_LEVEL_SPIN,      IDC_ETHER_PHY_ADDRESS,
    IDC_ETHER_PHY_ADDRESS_SPIN, IDC_ETHER_MII,        IDC_ETHER_PHY_MODE,        IDC_ETHER_FILTER_MODE,
    IDC_ETHER_CHECKSUM,         IDC_ETHER_TX_BUFFERS, IDC_ETHER_TX_BUFFERS_SPIN, IDC_ETHER_RX_BUFFERS,
    IDC_ETHER_RX_BUFFERS_SPIN,
};

// MII items of the definitions: MII, RMII, internal PHY.
constexpr int kMiiItem = 0;
constexpr int kRmiiItem = 1;
constexpr int kInternalPhyItem = 2;

class EtherFormTest : public ChannelFormTest {
 protected:
  // The stack is offered before the project opens, because the answer the host has at that moment
  // decides whether the Ethernet forms are listed.
  void OpenBoard() {
    OfferNetStack();
    OpenExample(kTm4c129Board);
  }
  // Checks the text together with the lock, since the MII choice drives both: the internal PHY
  // fixes the address, the other modes leave it to the user.
  void ExpectPhyAddress(const char* text, bool editable) {
    EXPECT_EQ(Text(IDC_ETHER_PHY_ADDRESS), text);
    EXPECT_EQ(Enabled(IDC_ETHER_PHY_ADDRESS), editable);
    EXPECT_EQ(Enabled(IDC_ETHER_PHY_ADDRESS_SPIN), editable) << "the up-down goes with its edit";
  }
  // Describes Ethernet0 alone, so a project built from it has no record for Ethernet1. The 6
  // receive buffers differ from the 8 the example board reports, which shows that a reported count
  // came from this record.
  static std::string EtherRecord(int mii, int phyId) {
    return "<Ethernet name=\"Ethernet0\" enable=\"true\"><CFG_LM4F_ETHER_PHYID>" + std::to_string(phyId) +
           "</CFG_LM4F_ETHER_PHYID><CFG_LM4F_ETHER_MII>" + std::to_string(mii) +
           "</CFG_LM4F_ETHER_MII><CFG_LM4F_ETHER_RXBUFFER>6</CFG_LM4F_ETHER_RXBUFFER></Ethernet>";
  }
};

TEST_F(EtherFormTest, TheFormsAppearOnlyWhenTheHostOffersItsStack) {
  // Only the answer 1 counts as available. The value 2 is there to show that a nonzero answer is
  // not enough, and the first row covers a host that does not answer at all.
  const struct {
    bool answered;
    int32_t available;
    bool listed;
  } cases[] = {{false, 0, false}, {true, 0, false}, {true, 2, false}, {true, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.available);
    // Keeps a case from inheriting the answer set by the one before it.
    host.ClearAnswers();
    if (c.answered) host.SetParamAnswer("CFG_PLOX4_AVAILABLE", {1, c.available, ""});
    OpenExample(kTm4c129Board);
    const std::vector<ListedForm> forms = Forms();
    // The checks below call back(), which needs at least one form even when no Ethernet form is
    // listed.
    ASSERT_FALSE(forms.empty());
    // Comparing with the flag tests both directions: Ethernet0 must be last when offered, and must
    // not be last otherwise.
    EXPECT_EQ(forms.back().title == "Ethernet0", c.listed);
    EXPECT_EQ(forms.back().kind == 5, c.listed) << "listed last";
  }
}

TEST_F(EtherFormTest, AtOpenAUsedChannelLendsRoutinesTasksEventFlagsMailboxes) {
  OpenBoard();
  EXPECT_EQ(KernelMessages("EMAC"), EtherObjects(0, "add"));
  // Drops the messages sent at open, so the next comparison sees only what the showing itself
  // sends.
  host.ClearMessages();
  ASSERT_TRUE(Show("Ethernet0"));
  EXPECT_EQ(KernelMessages("EMAC"), EtherObjects(0, "add")) << "again at each showing";
}

TEST_F(EtherFormTest, ChannelZeroKeepsItsUseWhateverTheUserTries) {
  OpenBoard();
  ASSERT_TRUE(Show("Ethernet0"));
  EXPECT_TRUE(Checked(IDC_ETHER_USE));
  EXPECT_FALSE(Enabled(IDC_ETHER_USE));
  EXPECT_TRUE(Refused([&] { return User().Click(IDC_ETHER_USE); }));
  EXPECT_EQ(Text(IDC_ETHER_NUMBER), "56");
  EXPECT_EQ(Text(IDC_ETHER_LEVEL), "160");
  // The internal PHY goes with address 0 and a locked edit, which the next check confirms.
  EXPECT_EQ(Selection(IDC_ETHER_MII), kInternalPhyItem);
  ExpectPhyAddress("0", false);
}

TEST_F(EtherFormTest, ChoosingMiiGivesAddressOneAndATypedAddressSurvivesShowingAndSaving) {
  OpenBoard();
  ASSERT_TRUE(Show("Ethernet0"));
  // Leaving the internal PHY replaces address 0 by 1 and unlocks the edit; the typed 5 then
  // replaces that 1.
  ASSERT_TRUE(User().Select(IDC_ETHER_MII, kMiiItem));
  ExpectPhyAddress("1", true);
  ASSERT_TRUE(User().Type(IDC_ETHER_PHY_ADDRESS, "5"));
  EXPECT_EQ(Store(), 1);
  EXPECT_EQ(AskInteger("CFG_LM4F_ETHER_PHYID", 0), 5);
  EXPECT_EQ(AskInteger("CFG_LM4F_ETHER_MII", 0), 0);
  // Showing the form loads the record again. The address must come back as the stored 5, not as
  // the 1 that choosing MII by hand gives.
  ASSERT_TRUE(Show("Ethernet0"));
  ExpectPhyAddress("5", true);
  // This second store follows a showing without any edit, so the saved file also proves that
  // loading and storing leave 5 and MII unchanged.
  EXPECT_EQ(Store(), 1);
  const std::string saved = SaveProject();
  EXPECT_NE(saved.find("<CFG_LM4F_ETHER_PHYID>5</CFG_LM4F_ETHER_PHYID>"), std::string::npos);
  EXPECT_NE(saved.find("<CFG_LM4F_ETHER_MII>0</CFG_LM4F_ETHER_MII>"), std::string::npos);

  // Returning to the internal PHY discards the typed 5 in favour of the fixed 0.
  ASSERT_TRUE(User().Select(IDC_ETHER_MII, kInternalPhyItem));
  ExpectPhyAddress("0", false);
}

TEST_F(EtherFormTest, ALoadShowsTheStoredAddressUnlessTheInternalPhyFixesIt) {
  // Every record carries address 5. RMII and MII show it, while the internal PHY shows 0 in its
  // place. The mode 7 matches no item, so the selection stays on the internal PHY and the store
  // writes 2 over the 7.
  const struct {
    int mii;
    int selected;  // 7: no item, the definition's selection stays
    const char* shown;
    bool editable;
    int stored;
  } cases[] = {
      {kRmiiItem, kRmiiItem, "5", true, 1},
      {kMiiItem, kMiiItem, "5", true, 0},
      {2, kInternalPhyItem, "0", false, 2},
      {7, kInternalPhyItem, "0", false, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mii);
    OfferNetStack();
    OpenFixture("TM4C1294NCPDT", EtherRecord(c.mii, 5));
    ASSERT_TRUE(Show("Ethernet0"));
    EXPECT_EQ(Selection(IDC_ETHER_MII), c.selected);
    ExpectPhyAddress(c.shown, c.editable);
    EXPECT_EQ(Store(), 1);
    EXPECT_EQ(AskInteger("CFG_LM4F_ETHER_MII", 0), c.stored);
  }
}

TEST_F(EtherFormTest, BufferCountsAreReadFromTheStartOfTheText) {
  OpenBoard();
  ASSERT_TRUE(Show("Ethernet0"));
  // Leading blanks are skipped and reading stops at the first character that is no digit, so
  // "12abc" gives 12. Text without a leading number gives 0, and a negative count is stored as it
  // stands, with no lower limit applied.
  const struct {
    const char* entered;
    int32_t stored;
  } cases[] = {{"12abc", 12}, {"", 0}, {" 3 ", 3}, {"-2", -2}, {"none", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entered);
    ASSERT_TRUE(Enter(IDC_ETHER_TX_BUFFERS, c.entered));
    EXPECT_EQ(Store(), 1);
    EXPECT_EQ(AskInteger("CFG_LM4F_ETHER_TXBUFFER", 0), c.stored);
  }
}

TEST_F(EtherFormTest, AStoreReportsTheReceiveBuffersOfTheUsedChannels) {
  OpenBoard();
  ASSERT_TRUE(Show("Ethernet0"));
  host.ClearMessages();
  EXPECT_EQ(Store(), 1);
  // The one-element vector also demands that a store sends this request exactly once.
  EXPECT_EQ(SetRequests("CFG_PLOX4_NETBUF_CNT_ADD"), std::vector<intptr_t>{8});
  ASSERT_TRUE(User().Type(IDC_ETHER_RX_BUFFERS, "12"));
  host.ClearMessages();
  EXPECT_EQ(Store(), 1);
  // The request carries the full count of 12, not the difference of 4 from the 8 reported before.
  EXPECT_EQ(SetRequests("CFG_PLOX4_NETBUF_CNT_ADD"), std::vector<intptr_t>{12});
}

TEST_F(EtherFormTest, ChannelOnesUseBoxChangesTheRecordAndTheHostAtOnce) {
  OfferNetStack();
  OpenFixture("TM4C1294NCPDT");
  // A channel that has a record but is not in use is reported at open too, with its objects taken
  // back instead of lent.
  EXPECT_EQ(KernelMessages("EMAC1"), EtherObjects(1, "remove"));
  ASSERT_TRUE(Show("Ethernet1"));
  EXPECT_TRUE(Enabled(IDC_ETHER_USE));
  EXPECT_FALSE(Checked(IDC_ETHER_USE));
  for (int id : kDependentControls) EXPECT_FALSE(Enabled(id)) << id;
  EXPECT_EQ(Selection(IDC_ETHER_MII), kMiiItem);
  ExpectPhyAddress("0", false);  // the definition's address, locked while the channel is not used

  host.ClearMessages();
  ASSERT_TRUE(User().Click(IDC_ETHER_USE));
  EXPECT_EQ(KernelMessages("EMAC"), EtherObjects(1, "add"));
  EXPECT_EQ(AskInteger("CFG_PERIPH_ETHER_USE", 1), 1) << "without a store";
  for (int id : kDependentControls) EXPECT_TRUE(Enabled(id)) << id;
  // Enabling the channel only unlocks the address. It stays 0 although MII is selected, because
  // the 1 is given when the user chooses the mode, not when the use box is clicked.
  ExpectPhyAddress("0", true);
  host.ClearMessages();
  EXPECT_EQ(Store(), 1);
  // One request carries the sum over the used channels: 8 buffers of Ethernet0 and 4 of Ethernet1.
  EXPECT_EQ(SetRequests("CFG_PLOX4_NETBUF_CNT_ADD"), std::vector<intptr_t>{8 + 4});

  host.ClearMessages();
  // The second click must undo the first completely, again with no store between the click and the
  // changed parameter.
  ASSERT_TRUE(User().Click(IDC_ETHER_USE));
  EXPECT_EQ(KernelMessages("EMAC"), EtherObjects(1, "remove"));
  EXPECT_EQ(AskInteger("CFG_PERIPH_ETHER_USE", 1), 0);
  for (int id : kDependentControls) EXPECT_FALSE(Enabled(id)) << id;
}

TEST_F(EtherFormTest, AChannelWithoutRecordLoadsNothingAndStoresNothing) {
  OfferNetStack();
  // Only Ethernet0 has a record here, with 6 receive buffers; the form for Ethernet1 is still
  // listed and can be shown.
  OpenFixture("TM4C1294NCPDT", EtherRecord(kRmiiItem, 3));
  EXPECT_TRUE(KernelMessages("EMAC1").empty()) << "nothing loaded, nothing lent";
  ASSERT_TRUE(Show("Ethernet1"));
  EXPECT_TRUE(KernelMessages("EMAC1").empty());
  host.ClearMessages();
  ASSERT_TRUE(User().Click(IDC_ETHER_USE));
  EXPECT_EQ(KernelMessages("EMAC"), EtherObjects(1, "add")) << "the host still hears of the click";
  host.ClearMessages();
  EXPECT_EQ(Store(), 1);
  // The click turned the box on, but without a record there is nothing to store it in, so the sum
  // leaves Ethernet1 out.
  EXPECT_EQ(SetRequests("CFG_PLOX4_NETBUF_CNT_ADD"), std::vector<intptr_t>{6}) << "Ethernet0's buffers only";
  EXPECT_EQ(AskInteger("CFG_PERIPH_ETHER", 0), 1);
}

}  // namespace
