// The Ethernet group of GetParam, the registration of a channel's kernel
// objects with the host, and the questions about the host's TCP/IP stack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lm4f/ether_host_requests.h"
#include "tests/lm4f/hosted_document.h"
#include "tests/lm4f/lm4f_test_support.h"
#include "tests/model/host_kernel_reader.h"

namespace {

using lm4ftest::kUntouched;

// Two channels with their drivers and kernel objects; channel 0 has a
// semaphore, which is never registered.
const char* const kEthernetCategories =
    "<Category name=\"Ethernet0\">"
    "<Driver><init>e0_init</init><operation>e0_open</operation><operation>e0_close</operation></Driver>"
    "<Isr name=\"rx\" objname=\"EMAC0\"><CFG_ISR>e0_isr</CFG_ISR><CFG_ISRINTNO>56</CFG_ISRINTNO></Isr>"
    "<Semaphore name=\"lock\" CFG_SEMID=\"ID_E0_SEM\"/>"
    "<EventFlag name=\"events\" CFG_FLGID=\"ID_E0_FLG\"><CFG_IFLGPTN>0x5</CFG_IFLGPTN></EventFlag>"
    "<Mailbox name=\"frames\" CFG_MBXID=\"ID_E0_MBX\"/>"
    "</Category>"
    "<Category name=\"Ethernet1\">"
    "<Driver><operation>e1_open</operation><operation>e1_close</operation><operation>e1_send</operation></Driver>"
    "<Isr name=\"rx\" objname=\"EMAC1\"><CFG_ISR>e1_isr</CFG_ISR><CFG_ISRINTNO>57</CFG_ISRINTNO></Isr>"
    "<Task name=\"worker\" CFG_TSKID=\"ID_E1_TASK\"><CFG_TASK>e1_task</CFG_TASK></Task>"
    "</Category>";

// What the host reads of channel 0's objects, in the order they are lent. The semaphore has no
// entry, and the pattern written as 0x5 in the element comes back as the number 5. Attributes the
// element leaves out appear as 0 or empty.
const std::vector<std::string> kChannel0Objects = {
    "isr name=rx externaluse=false objname=EMAC0 flag1=1 flag2=1 service_routine=e0_isr attribute=0"
    " user_attribute=0 extended_info= interrupt_number=56",
    "eventflag name=events externaluse=false objname= flag1=1 flag2=1 id=ID_E0_FLG attribute=0 initial_pattern=5",
    "mailbox name=frames externaluse=false objname= flag1=1 flag2=1 id=ID_E0_MBX attribute=0 extra1=0 extra2=0",
};
// The task element names just its routine and id, so priority 1, stack size 256,
// attribute_bits12=2 and PRIVSEC_TASK are the values a task gets when its element is silent. A
// change of those defaults shows up here.
const std::vector<std::string> kChannel1Objects = {
    "isr name=rx externaluse=false objname=EMAC1 flag1=1 flag2=1 service_routine=e1_isr attribute=0"
    " user_attribute=0 extended_info= interrupt_number=57",
    "task name=worker externaluse=false objname= flag1=1 flag2=1 id=ID_E1_TASK task_routine=e1_task priority=1"
    " extended_info= attribute_bit0=0 attribute_bits12=2 user_attribute=0 stack_size=256 shared_stack_id="
    " use_shared_stack=0 use_privilege=0 privileged_section=PRIVSEC_TASK",
};
// Entry i is the message's wParam for entry i of kChannel0Objects, so the two lists must change
// together.
const std::vector<WPARAM> kChannel0Kinds = {kKernelIsr, kKernelEventFlag, kKernelMailbox};
const std::vector<WPARAM> kChannel1Kinds = {kKernelIsr, kKernelTask};

// Every test starts with two Ethernet channels whose drivers and kernel objects come from
// kEthernetCategories. A test that needs another chip or channel count calls Start or LoadChannels
// again.
class EtherAnswersTest : public lm4ftest::HostedDocumentTest {
 protected:
  void SetUp() override {
    Start("TM4C1294NCPDT");
    // Without this reader the recorded messages would have no text to compare, since
    // DescribeKernelObject turns each lent object into one line.
    host.SetKernelObjectReader(hostreader::DescribeKernelObject);
    // The categories stand in Ethernet.vemo alone, next to chip.vemo. The driver names and kernel
    // objects the tests expect can therefore come from nowhere else.
    dir.Write("Ethernet.vemo", lm4ftest::SettingsXml(lm4ftest::ConfigurationsSection(kEthernetCategories)));
    LoadChannels(2);
  }
  // Writes a chip file with the given count and loads it. LoadSettings resets the document first,
  // so configuration values set before a second call are gone and references into the old lists
  // must not be used.
  void LoadChannels(int count) {
    const std::string counts = "ether=\"" + std::to_string(count) + "\" vlan=\"1\" eth_mii=\"1\"";
    LoadSettings(dir.Write("chip.vemo", lm4ftest::SettingsXml(lm4ftest::ChipsSection("TM4C1294NCPDT", counts))));
  }

  // The kernel-object messages the host received: message, kind and what
  // the host read of the lent object.
  struct Lent {
    UINT message;
    WPARAM kind;
    // Holds text and not the pointer from the message, so it can be compared after the call that
    // lent the object has returned.
    std::string object;
    bool operator==(const Lent& other) const {
      return message == other.message && kind == other.kind && object == other.object;
    }
  };
  std::vector<Lent> LentObjects() const {
    std::vector<Lent> lent;
    // Other messages are skipped, so a comparison fixes the order of the kernel-object messages
    // among themselves and says nothing about what was sent between them.
    for (const tavhost::RecordedMessage& message : host.Messages()) {
      if (message.message == HostMsgAddKernelObject || message.message == HostMsgRemoveKernelObject) {
        lent.push_back({message.message, message.wParam, message.kernelObject});
      }
    }
    return lent;
  }
  static std::vector<Lent> Expected(UINT message, const std::vector<WPARAM>& kinds,
                                    const std::vector<std::string>& objects) {
    std::vector<Lent> lent;
    // The loop runs over the kinds and reads objects at the same index, so objects must be at
    // least as long.
    for (size_t i = 0; i < kinds.size(); ++i) lent.push_back({message, kinds[i], objects[i]});
    return lent;
  }
  // The first list is taken by value and extended, which leaves the caller's list unchanged.
  static std::vector<Lent> Joined(std::vector<Lent> first, const std::vector<Lent>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
  }
  // The one net-stack request the host received.
  const tavhost::ParamQueryCopy& OnlyNetStackRequest() const {
    // The ASSERT macros need a function that returns void, so this one uses EXPECT. The count
    // covers everything since the last ClearMessages, so a test clears the messages before the
    // request it wants to see.
    EXPECT_EQ(host.Messages().size(), 1u);
    const tavhost::RecordedMessage& message = host.Messages().front();
    EXPECT_EQ(message.message, HostMsgParam);
    EXPECT_EQ(message.wParam, kHostParamNetStack);
    EXPECT_TRUE(message.query);
    // The reference points into the host's record; use it before the messages are cleared again.
    return *message.query;
  }
};

TEST_F(EtherAnswersTest, ChannelKeysAnswerTheRecordsAndTheirDrivers) {
  ASSERT_EQ(Configs().m_ethers.size(), 2u);
  // Channel 1 is changed and channel 0 left as loaded, so an answer that ignored the index would
  // show.
  EtherConfig& ether = Configs().m_ethers[1];
  ether.use = true;
  ether.INTLVL = 96;
  ether.PHYID = 3;
  ether.MII = 1;
  ether.PHYCLK = 0;
  ether.PHYMODE = 2;
  ether.FILTERMODE = 1;
  ether.CHECKSUM = 2;
  ether.TXBUFFER = 6;
  ether.RXBUFFER = 12;
  // The init function is not an operation: channel 0 counts 2 and its entry 1 is e0_close. The
  // OPS_FUNC index packs the channel above the low 16 bits, so 65538 is 1 * 65536 + 2. Both
  // RXBUFFER keys read the same field.
  ExpectAnswered({
      {"CFG_PERIPH_ETHER", 0, 2},
      {"CFG_PERIPH_ETHER_USE", 1, 1},
      {"CFG_PERIPH_ETHER_USE", 0, 0},
      {"CFG_PERIPH_ETHER_NAME", 1, "Ethernet1"},
      {"CFG_PERIPH_ETHER_OPS_COUNT", 0, 2},
      {"CFG_PERIPH_ETHER_OPS_COUNT", 1, 3},
      {"CFG_PERIPH_ETHER_OPS_FUNC", 1, "e0_close"},
      {"CFG_PERIPH_ETHER_OPS_FUNC", 65538, "e1_send"},  // channel 1, entry 2
      {"CFG_PERIPH_ETHER_VLAN", 0, 1},
      {"CFG_LM4F_ETHER_INTLVL", 1, 96},
      {"CFG_LM4F_ETHER_PHYID", 1, 3},
      {"CFG_LM4F_ETHER_MII", 1, 1},
      {"CFG_LM4F_ETHER_PHYCLK", 1, 0},
      {"CFG_LM4F_ETHER_PHYMODE", 1, 2},
      {"CFG_LM4F_ETHER_FILTERMODE", 1, 1},
      {"CFG_LM4F_ETHER_CHECKSUM", 1, 2},
      {"CFG_LM4F_ETHER_TXBUFFER", 1, 6},
      {"CFG_LM4F_ETHER_RXBUFFER", 1, 12},
      {"CFG_PERIPH_ETHER_RXBUFFER", 1, 12},
  });
  // The chip file said vlan="1"; clearing the field shows that the answer follows the
  // configuration and not the loaded file.
  Configs().m_vlan = false;
  ExpectAnswered({{"CFG_PERIPH_ETHER_VLAN", 0, 0}});
}

TEST_F(EtherAnswersTest, IndexesOutsideTheListsAnswerZeroOrEmptyWithoutTheHost) {
  // 2 is the first index past the two channels. 65536 has low 16 bits of 0, so an index cut to 16
  // bits would wrongly answer for channel 0.
  for (const int32_t index : {-1, 2, 65536}) {
    ExpectAnswered({{"CFG_PERIPH_ETHER_USE", index, 0},
                    {"CFG_PERIPH_ETHER_NAME", index, ""},
                    {"CFG_PERIPH_ETHER_OPS_COUNT", index, 0},
                    {"CFG_LM4F_ETHER_INTLVL", index, 0},
                    {"CFG_LM4F_ETHER_RXBUFFER", index, 0}});
  }
  // Entry beyond channel 1's three operations, channel beyond the list, a negative index.
  for (const int32_t index : {65539, 2 * 65536, 0xFFFF, -1, INT32_MIN}) {
    // 65539 is channel 1, entry 3, and 0xFFFF is channel 0, entry 65535. INT32_MIN has entry bits
    // of 0, so it is the channel part that has to rule it out.
    ExpectAnswered({{"CFG_PERIPH_ETHER_OPS_FUNC", index, ""}});
  }
}

TEST_F(EtherAnswersTest, VlanIdAndSnmpUseAreAskedOfTheHostsStack) {
  // An answer is the host's result, its value and its text. The value is taken when the result is
  // exactly 1: index 1 gives 42 and index 2 gives 0, while result 2 at index 3 and the missing
  // answer at index 0 both give -1.
  host.SetParamAnswer("CFG_PLOX4_IFVLAN", 1, {1, 42, ""});
  host.SetParamAnswer("CFG_PLOX4_IFVLAN", 2, {1, 0, ""});  // answered without a value of its own
  host.SetParamAnswer("CFG_PLOX4_IFVLAN", 3, {2, 7, ""});
  const struct {
    int32_t index;
    int32_t expected;
  } vlans[] = {{1, 42}, {2, 0}, {3, -1}, {0, -1}};
  for (const auto& c : vlans) {
    SCOPED_TRACE(c.index);
    host.ClearMessages();
    const lm4ftest::IntegerAnswer answer = AskInteger("CFG_PERIPH_ETHER_VLANID", c.index);
    // The request counts as answered even when the host has no id; the caller learns that from the
    // value -1.
    EXPECT_EQ(answer.result, 1);
    EXPECT_EQ(answer.value, c.expected);
    const tavhost::ParamQueryCopy& request = OnlyNetStackRequest();
    EXPECT_EQ(request.name, "CFG_PLOX4_IFVLAN");
    EXPECT_EQ(request.type, kParamInteger);
    EXPECT_EQ(request.index, c.index);
    EXPECT_EQ(request.mode, kParamGet);
    // Unlike a request the document forwards, its own question to the stack carries no requester.
    EXPECT_EQ(request.requester, nullptr);
  }

  // Here the host's result is not looked at: value 1 means used even with result 0, and value 2
  // means not used even with result 1.
  const struct {
    tavhost::ParamAnswer answer;
    int32_t expected;
  } snmp[] = {{{1, 1, ""}, 1}, {{0, 1, ""}, 1}, {{1, 2, ""}, 0}};
  for (const auto& c : snmp) {
    host.SetParamAnswer("CFG_PLOX4_SNMP_USE", c.answer);
    host.ClearMessages();
    EXPECT_EQ(AskInteger("CFG_PERIPH_ETHER_SNMP_USE").value, c.expected);
    EXPECT_EQ(OnlyNetStackRequest().name, "CFG_PLOX4_SNMP_USE");
  }
  host.ClearAnswers();
  // With no answer from the host the document still writes 0, so the caller's field does not keep
  // kUntouched.
  EXPECT_EQ(AskInteger("CFG_PERIPH_ETHER_SNMP_USE").value, 0);

  host.ClearMessages();
  // The set request is refused before the host is asked, so the single message counted below
  // belongs to the text request, which is answered although the key is an integer one.
  EXPECT_EQ(AskSet("CFG_PERIPH_ETHER_VLANID", 1), 0);
  EXPECT_EQ(AskText("CFG_PERIPH_ETHER_SNMP_USE").result, 1);
  EXPECT_EQ(host.Messages().size(), 1u) << "a refused request does not ask the host";
}

TEST_F(EtherAnswersTest, SetUseMarksEveryChannelAndRegistersItsKernelObjects) {
  EXPECT_EQ(AskSet("CFG_PERIPH_ETHER_SET_USE", 1), 1);
  for (const EtherConfig& ether : Configs().m_ethers) EXPECT_TRUE(ether.use);
  EXPECT_EQ(LentObjects(), Joined(Expected(HostMsgAddKernelObject, kChannel0Kinds, kChannel0Objects),
                                  Expected(HostMsgAddKernelObject, kChannel1Kinds, kChannel1Objects)));

  host.ClearMessages();
  // For get requests a null out field is refused with 0. This set request must get past such a
  // guard, or the channels could not be switched off.
  EXPECT_EQ(AskSet("CFG_PERIPH_ETHER_SET_USE", 0), 1) << "the value 0 is a null out field";
  for (const EtherConfig& ether : Configs().m_ethers) EXPECT_FALSE(ether.use);
  EXPECT_EQ(LentObjects(), Joined(Expected(HostMsgRemoveKernelObject, kChannel0Kinds, kChannel0Objects),
                                  Expected(HostMsgRemoveKernelObject, kChannel1Kinds, kChannel1Objects)));

  // Start and the load both clear the recorded messages, so the empty list below speaks for the
  // set request alone.
  Start("TM4C123GH6PM");
  LoadExampleSettings("TM4C123GH6PM");
  EXPECT_EQ(AskSet("CFG_PERIPH_ETHER_SET_USE", 1), 1) << "no channel: nothing to do";
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(EtherAnswersTest, RegistrationLendsTheChannelsObjectsInKindOrder) {
  RegisterEtherKernelObjects(Document(), 0, true);
  // Removal lends the same objects with the same contents as adding, under the other message.
  RegisterEtherKernelObjects(Document(), 0, false);
  EXPECT_EQ(LentObjects(), Joined(Expected(HostMsgAddKernelObject, kChannel0Kinds, kChannel0Objects),
                                  Expected(HostMsgRemoveKernelObject, kChannel0Kinds, kChannel0Objects)));
  host.ClearMessages();
  // There is no Ethernet2 category, and -1 names no channel at all.
  for (const int32_t channel : {2, -1}) RegisterEtherKernelObjects(Document(), channel, true);
  EXPECT_TRUE(host.Messages().empty()) << "a channel without its element";
}

TEST_F(EtherAnswersTest, TheBufferCountOfTheUsedChannelsIsSetAtTheHost) {
  // The third channel has a record but no category; the buffer count needs only the record.
  LoadChannels(3);
  const struct {
    bool use;
    int32_t buffers;
  } channels[] = {{true, 4}, {true, 8}, {false, 16}};
  for (size_t i = 0; i < 3; ++i) {
    Configs().m_ethers[i].use = channels[i].use;
    Configs().m_ethers[i].RXBUFFER = channels[i].buffers;
  }
  ReportNetBufferCount(Document());
  const tavhost::ParamQueryCopy& request = OnlyNetStackRequest();
  EXPECT_EQ(request.name, "CFG_PLOX4_NETBUF_CNT_ADD");
  EXPECT_EQ(request.type, kParamInteger);
  EXPECT_EQ(request.index, 0);
  EXPECT_EQ(request.mode, kParamSet);
  // The used channels give 4 + 8 = 12. Counting the unused one as well would give 28.
  EXPECT_EQ(request.setValue, 12);
  EXPECT_EQ(request.requester, nullptr);
}

TEST_F(EtherAnswersTest, TheStackIsAvailableWhenTheHostLeavesOne) {
  EXPECT_FALSE(QueryNetStackAvailable()) << "a host that does not know the key";
  EXPECT_EQ(OnlyNetStackRequest().name, "CFG_PLOX4_AVAILABLE");
  // Only a value above 0 means available: 1 counts even with result 0, while 0 and -1 do not count
  // even with result 1.
  const struct {
    tavhost::ParamAnswer answer;
    bool available;
  } cases[] = {{{1, 1, ""}, true}, {{0, 1, ""}, true}, {{1, 0, ""}, false}, {{1, -1, ""}, false}};
  for (const auto& c : cases) {
    host.SetParamAnswer("CFG_PLOX4_AVAILABLE", c.answer);
    EXPECT_EQ(QueryNetStackAvailable(), c.available);
  }
}

}  // namespace
