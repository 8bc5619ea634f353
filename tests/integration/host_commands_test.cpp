// Host commands through the Command entry.
#include <cstring>

#include "tests/integration/plugin_fixture.h"

namespace {

class HostCommandsTest : public PluginTest {
 protected:
  // The base class sets up first, then the module is started with the default options. A failing
  // ASSERT here keeps the test body from running.
  void SetUp() override {
    PluginTest::SetUp();
    ASSERT_EQ(Start(), 0);
  }
  std::string InitProjectPath() const { return tavtest::PluginDir() + "/projects/EK-TM4C123GXL.tvq"; }
};

// An index n allows n - 2 characters and a terminator, so n - 1 bytes are written: 10 gives 8
// characters and 2 gives an empty string. From 1 down nothing is written, yet the answer is still
// 1.
TEST_F(HostCommandsTest, GetInitProjectCopiesIntoTheHostsCapacity) {
  const std::string full = InitProjectPath();
  const struct {
    int32_t index;
    std::string expected;
  } cases[] = {
      {static_cast<int32_t>(full.size()) + 2, full},
      {static_cast<int32_t>(full.size()) + 1, full.substr(0, full.size() - 1)},
      {10, full.substr(0, 8)},
      {2, ""},
      {1, "untouched"},
      {0, "untouched"},
      {-5, "untouched"},
      {INT32_MIN, "untouched"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    char buffer[1024];
    std::memset(buffer, 'z', sizeof buffer);
    std::strcpy(buffer, "untouched");
    // Remembers the first byte that must stay as it was. For index 10 the text fills bytes 0 to 7,
    // the terminator is byte 8, and byte 9 is compared. Smaller indexes are left out because 0
    // would read before the buffer.
    const char beyond = c.index > 1 ? buffer[c.index - 1] : 0;
    EXPECT_EQ(Api().Command(CmdGetInitProject, c.index, buffer), 1);
    EXPECT_EQ(std::string(buffer), c.expected);
    if (c.index > 1) {
      EXPECT_EQ(buffer[c.index - 1], beyond) << "nothing beyond the capacity";
    }
  }
  EXPECT_EQ(Api().Command(CmdGetInitProject, 100, nullptr), 0);
}

TEST_F(HostCommandsTest, GetInitProjectOfAnUnlistedTargetAnswersZero) {
  // SetUp has already started the module, so that session ends before a start with another target.
  host.Finish();
  ASSERT_EQ(Start(Options("TM4C123GH6PM", "NO-SUCH-BOARD")), 0);
  char buffer[64] = "untouched";
  // An index of 65 lets at most 64 bytes be written, exactly the size of the buffer.
  EXPECT_EQ(Api().Command(CmdGetInitProject, sizeof buffer + 1, buffer), 0);
  EXPECT_STREQ(buffer, "untouched");
  host.Finish();
  // The board is a listed one but the chip does not match it, so the board's name alone is not
  // enough.
  ASSERT_EQ(Start(Options("LM3S9B92", "EK-TM4C123GXL")), 0);
  EXPECT_EQ(Api().Command(CmdGetInitProject, sizeof buffer + 1, buffer), 0);
}

TEST_F(HostCommandsTest, QueriesNeedTheIndexTwo) {
  int32_t value = 5;
  ParamQuery query{"CFG_CPU_CORE", kParamInteger, 0, kParamGet, &value, nullptr};
  PeripheralQuery peripheral{"CFG_PERIPH", kParamInteger, 0, kParamGet, &value, nullptr, "uart"};
  for (int32_t index : {1, 3, -2}) {
    EXPECT_EQ(Api().Command(CmdGetParam, index, &query), 0);
    EXPECT_EQ(Api().Command(CmdQueryPeripheral, index, &peripheral), 0);
  }
  EXPECT_EQ(Api().Command(CmdGetParam, 2, nullptr), 0);
  EXPECT_EQ(Api().Command(CmdQueryPeripheral, 2, nullptr), 0);
  EXPECT_EQ(value, 5);
  // A refused query must not reach the host as a message either.
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(HostCommandsTest, MemoryUsageListIsEmpty) {
  int32_t count = -1;
  EXPECT_EQ(Api().Command(CmdMemUsageCount, 0, &count), 1);
  EXPECT_EQ(count, 0);
  MemUsageRow row{"untouched", 9};
  // Index 0 is refused too, since a list of zero rows has no first row.
  for (int32_t index : {0, 1, -1}) EXPECT_EQ(Api().Command(CmdMemUsageRow, index, &row), 0);
  EXPECT_STREQ(row.text, "untouched");
  EXPECT_EQ(row.value, 9);
  EXPECT_EQ(Api().Command(CmdMemUsageCount, 0, nullptr), 0);
}

TEST_F(HostCommandsTest, UnknownCodesAnswerZero) {
  int32_t data = 0;
  // 0x800B lies just below the parameter query 0x800C and 0x8108 just above the form store 0x8107,
  // so a range check that is off by one would show.
  for (uint32_t code : {0u, 0x800Bu, 0x800Fu, 0x8100u, 0x8108u, 0xFFFFFFFFu}) {
    EXPECT_EQ(Api().Command(code, 2, &data), 0) << code;
  }
}

}  // namespace
