// The application object's messages to the host, seen by the host stand-in.
#include <gtest/gtest.h>

#include "core/tav_ost_cpu_lm4f.h"
#include "host/host_stand_in.h"
#include "tests/support/test_support.h"

namespace {

class HostMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = new CTavOstCpuLM4F;
    const HostStartInfo info{&host.Frame(), 1041, "/root", "/cfg"};
    const ChipSelection chip{"TI", "TM4C123GH6PM", "-"};
    app->Start(&info, &chip, dir.Write("plugin.xml", "<d/>").c_str());
  }
  void TearDown() override { app->Finish(); }

  tavtest::TempDir dir;
  tavhost::Host host;
  CTavOstCpuLM4F* app = nullptr;
};

TEST_F(HostMessagesTest, OutputLinesReachTheHostWithTheirFields) {
  // The bytes 83 and 4e have to arrive as they are, and the length field has to agree with the
  // length of the whole text.
  const CString text("line with \x83\x4e text");
  EXPECT_EQ(SendHostText(kOutputError, text, SendHostOutput), 0);
  ASSERT_EQ(host.Messages().size(), 1u);
  const tavhost::RecordedMessage& message = host.Messages()[0];
  EXPECT_EQ(message.message, HostMsgOutputLine);
  EXPECT_EQ(message.wParam, 0u);
  ASSERT_TRUE(message.output);
  EXPECT_EQ(message.output->kind, kOutputError);
  EXPECT_EQ(message.output->reserved, 0);
  EXPECT_EQ(message.output->length, static_cast<uint32_t>(text.GetLength()));
  EXPECT_EQ(message.output->text, text.str());
}

TEST_F(HostMessagesTest, ParameterRequestsReturnTheHostsAnswer) {
  // The first number is what the request returns, the second is what is written through the
  // query's pointer, so the call gives 1 and value becomes 5.
  host.SetParamAnswer("CFG_KNLMSKLVL", {1, 5, ""});
  // The 3 matches the third field of textQuery below. For a text query the string is copied into
  // the buffer, and the call returns 7.
  host.SetParamAnswer("CFG_TEXT", 3, {7, 0, "answer"});
  int32_t value = 0;
  ParamQuery query{"CFG_KNLMSKLVL", kParamInteger, 0, kParamGet, &value, app};
  EXPECT_EQ(app->SendToHost(HostMsgParam, kHostParamHeld, reinterpret_cast<LPARAM>(&query)), 1);
  EXPECT_EQ(value, 5);

  char text[kParamTextSize] = "untouched";
  ParamQuery textQuery{"CFG_TEXT", kParamText, 3, kParamGet, text, nullptr};
  EXPECT_EQ(app->SendToHost(HostMsgParam, kHostParamNetStack, reinterpret_cast<LPARAM>(&textQuery)), 7);
  EXPECT_STREQ(text, "answer");

  // In a set request the value itself travels in the pointer field, and the host reads 42 back
  // from it. Nothing was set for this name, so the answer is 0.
  ParamQuery unanswered{"CFG_NONE", kParamInteger, 0, kParamSet, SetRequestOut(42), nullptr};
  EXPECT_EQ(app->SendToHost(HostMsgParam, kHostParamHeld, reinterpret_cast<LPARAM>(&unanswered)), 0);

  // The unanswered request is recorded too, which makes three.
  ASSERT_EQ(host.Messages().size(), 3u);
  const tavhost::ParamQueryCopy& first = *host.Messages()[0].query;
  EXPECT_EQ(first.name, "CFG_KNLMSKLVL");
  EXPECT_EQ(first.requester, app);
  EXPECT_EQ(host.Messages()[1].wParam, kHostParamNetStack);
  EXPECT_EQ(host.Messages()[2].query->mode, kParamSet);
  EXPECT_EQ(host.Messages()[2].query->setValue, 42);
}

TEST_F(HostMessagesTest, PeripheralRequestsCarryTheirKey) {
  host.SetPeripheralAnswer("CFG_PERIPH", "uart", {1, 8, ""});
  int32_t count = 0;
  PeripheralQuery query{"CFG_PERIPH", kParamInteger, 0, kParamGet, &count, app, "uart"};
  EXPECT_EQ(app->SendToHost(HostMsgPeripheral, 1, reinterpret_cast<LPARAM>(&query)), 1);
  EXPECT_EQ(count, 8);
  // The record keeps the key, which together with the name selected the answer.
  EXPECT_EQ(host.Messages().back().query->key, "uart");
}

}  // namespace
