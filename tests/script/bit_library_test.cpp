// The bit library in a bare Lua state.
#include "core/bit_library.h"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace {

// Each test gets its own Lua state, with the standard libraries and the bit library loaded, and
// closes it afterwards, so nothing set by one test is seen by another.
class BitLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state = luaL_newstate();
    luaL_openlibs(state);
    // The call discards the table that luaopen_bit returns. The expressions find the library
    // through the global name bit, which the function sets itself.
    lua_pushcfunction(state, luaopen_bit);
    lua_call(state, 0, 0);
  }
  void TearDown() override { lua_close(state); }

  // Runs "return <expression>" as the chunk "test"; false with the error
  // text when it raised.
  bool Evaluate(const std::string& expression, std::string* error = nullptr) {
    // Clears what the last call left, so that the result or error text of this call is the only
    // value on the stack.
    lua_settop(state, 0);
    const std::string chunk = "return " + expression;
    // The "=" tells Lua to use the rest of the chunk name as it stands, which gives the "test:1: "
    // prefix the error test expects. A chunk that does not compile and one that raises an error
    // both leave their message on top of the stack.
    if (luaL_loadbuffer(state, chunk.data(), chunk.size(), "=test") == 0 && lua_pcall(state, 0, 1, 0) == 0) {
      return true;
    }
    if (error) *error = lua_tostring(state, -1);
    return false;
  }

  lua_State* state = nullptr;
};

TEST_F(BitLibraryTest, EveryOperationGivesItsSigned32BitResult) {
  // Results are signed 32-bit values. A value outside the range wraps by 2^32 before its fraction
  // is cut: 2147483647.5 becomes -2147483648.5, then -2147483648. lshift and rshift reduce their
  // counts differently: lshift takes 32 as 0 and -1 as 31, while rshift keeps the low 8 bits, so
  // 32 and 255 shift everything out and 256 shifts nothing.
  const struct {
    const char* expression;
    double result;
  } cases[] = {
      {"bit.cast(4294967295)", -1},
      {"bit.cast(2147483648)", -2147483648.0},
      {"bit.cast(-2147483649)", 2147483647},
      {"bit.cast(4294967303)", 7},
      {"bit.cast(2^53)", 0},
      {"bit.cast(1.9)", 1},
      {"bit.cast(-1.9)", -1},
      {"bit.cast(2147483647.5)", -2147483648.0},
      {"bit.cast(-2147483648.5)", 2147483647},
      {"bit.cast(-4294967295.5)", 0},
      {"bit.bnot(0)", -1},
      {"bit.bnot(-2147483648)", 2147483647},
      {"bit.band(-1, 255)", 255},
      {"bit.band(0xF0F0, 0xFF00, 0x3000)", 0x3000},
      {"bit.bor(1, 2, 4)", 7},
      {"bit.bor(2147483648, 1)", -2147483647.0},
      {"bit.bxor(5)", 5},
      {"bit.bxor(5, 3, 1)", 7},
      {"bit.lshift(1, 31)", -2147483648.0},
      {"bit.lshift(1, 32)", 1},
      {"bit.lshift(1, -1)", -2147483648.0},
      {"bit.lshift(3, 1.9)", 6},
      {"bit.rshift(-1, 0)", -1},
      {"bit.rshift(-1, 1)", 2147483647},
      {"bit.rshift(-1, 31)", 1},
      {"bit.rshift(-1, 32)", 0},
      {"bit.rshift(-1, 255)", 0},
      {"bit.rshift(1, 256)", 1},
      {"bit.rshift(-8, -1)", 0},
      {"bit.arshift(-8, 1)", -4},
      {"bit.arshift(-1, 40)", -1},
      {"bit.arshift(256, 4)", 16},
      {"bit.arshift(-2147483648, 31)", -1},
      {"bit.arshift(2147483647, 30)", 1},
      {"bit.lshift('3', 1)", 6},
      {"bit.band('0x10', 0x30)", 16},
      {"bit.bits", 32},
      // Further arguments of the one- and two-argument functions are ignored.
      {"bit.cast(7, {})", 7},
      {"bit.bnot(0, 'x')", -1},
      {"bit.lshift(1, 4, {})", 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression);
    std::string error;
    ASSERT_TRUE(Evaluate(c.expression, &error)) << error;
    // lua_tonumber also converts numeric strings, so without this check a string result would
    // pass.
    ASSERT_EQ(lua_type(state, -1), LUA_TNUMBER);
    EXPECT_EQ(lua_tonumber(state, -1), c.result);
  }
}

TEST_F(BitLibraryTest, NonFiniteValuesAndHugeCountsHaveDefinedResults) {
  // Huge finite counts still use their low bits: 2^40 + 3 shifts left by 3 and gives 8, and -2^40
  // + 1 shifts right by 1. As values, 2^63 and -2^70 are multiples of 2^32 and wrap to 0, whereas
  // NaN and the infinities give the lowest 32-bit value.
  const struct {
    const char* expression;
    double result;
  } cases[] = {
      {"bit.cast(0/0)", -2147483648.0},
      {"bit.cast(1/0)", -2147483648.0},
      {"bit.cast(-1/0)", -2147483648.0},
      {"bit.bnot(1/0)", 2147483647},
      {"bit.band(-1, 0/0)", -2147483648.0},
      {"bit.cast(2^63)", 0},
      {"bit.cast(-2^70)", 0},
      // A count of NaN, an infinity or a magnitude of 2^63 or more is the lowest
      // 64-bit value, whose low bits are all 0.
      {"bit.lshift(1, 0/0)", 1},
      {"bit.lshift(1, 1/0)", 1},
      {"bit.rshift(-1, -1/0)", -1},
      {"bit.rshift(-1, 2^63)", -1},
      {"bit.arshift(-8, -2^64)", -8},
      {"bit.lshift(1, 2^40 + 3)", 8},
      {"bit.rshift(-1, -2^40 + 1)", 2147483647},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression);
    std::string error;
    ASSERT_TRUE(Evaluate(c.expression, &error)) << error;
    EXPECT_EQ(lua_tonumber(state, -1), c.result);
  }
}

// The error names the calling line, as every error raised by a C function does.
TEST_F(BitLibraryTest, ArgumentsThatAreNoNumbersRaiseLuasBadArgumentError) {
  // The number in the message is that of the first unusable argument, so bxor(1, 2, {}) names #3.
  // Numeric strings are accepted elsewhere, which is why 'x' is the string that fails here.
  const struct {
    const char* expression;
    const char* error;
  } cases[] = {
      {"bit.band()", "bad argument #1 to 'band' (number expected, got no value)"},
      {"bit.bor()", "bad argument #1 to 'bor' (number expected, got no value)"},
      {"bit.bxor(1, 2, {})", "bad argument #3 to 'bxor' (number expected, got table)"},
      {"bit.cast()", "bad argument #1 to 'cast' (number expected, got no value)"},
      {"bit.bnot('x')", "bad argument #1 to 'bnot' (number expected, got string)"},
      {"bit.lshift(1)", "bad argument #2 to 'lshift' (number expected, got no value)"},
      {"bit.rshift(nil, 1)", "bad argument #1 to 'rshift' (number expected, got nil)"},
      {"bit.arshift(1, true)", "bad argument #2 to 'arshift' (number expected, got boolean)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression);
    std::string error;
    ASSERT_FALSE(Evaluate(c.expression, &error));
    EXPECT_EQ(error, std::string("test:1: ") + c.error);
  }
}

TEST_F(BitLibraryTest, RegistersTheTableAsAModule) {
  std::string error;
  // require returns what package.loaded holds, so both comparisons must find the same table as the
  // global.
  ASSERT_TRUE(Evaluate("package.loaded.bit == bit and require('bit') == bit", &error)) << error;
  EXPECT_TRUE(lua_toboolean(state, -1));
  lua_settop(state, 0);
  // Called directly on an empty stack, to check what SetUp throws away: the function reports one
  // result and leaves exactly that one value.
  EXPECT_EQ(luaopen_bit(state), 1);
  EXPECT_EQ(lua_gettop(state), 1);
  EXPECT_TRUE(lua_istable(state, -1));
}

TEST(BitConversionTest, TruncatesTowardZeroAndGivesTheLowestValueOutsideTheRange) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // The lowest value is written as a subtraction because 2147483648 does not fit an int. The
  // fraction is cut before the range is judged, so -2147483648.9 is still inside.
  EXPECT_EQ(TruncateToInt32(-2147483648.9), -2147483647 - 1);
  EXPECT_EQ(TruncateToInt32(2147483647.9), 2147483647);
  EXPECT_EQ(TruncateToInt32(2147483648.0), -2147483647 - 1);
  EXPECT_EQ(TruncateToInt32(-2147483649.0), -2147483647 - 1);
  EXPECT_EQ(TruncateToInt32(-0.5), 0);
  EXPECT_EQ(TruncateToInt32(kNaN), -2147483647 - 1);
  // This literal has no exact double and rounds up to 2^63, one past the range.
  EXPECT_EQ(TruncateToInt64(9223372036854775807.0), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(TruncateToInt64(-9223372036854775808.0), std::numeric_limits<int64_t>::min());
  // 2^63 - 1024, the largest double below 2^63, so the last value that converts to itself at the
  // upper end.
  EXPECT_EQ(TruncateToInt64(9223372036854774784.0), 9223372036854774784);
  EXPECT_EQ(TruncateToInt64(-kInfinity), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(TruncateToInt64(-3.7), -3);
}

}  // namespace
