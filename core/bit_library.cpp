#include "core/bit_library.h"

#include <cmath>
#include <limits>

// The library's functions raise Lua errors (luaL_checknumber) with longjmp,
// so nothing in them may have a destructor.
namespace {

template <typename Integer>
Integer TruncateOrLowest(double x) {
  constexpr Integer lowest = std::numeric_limits<Integer>::min();
  const double bound = -static_cast<double>(lowest);  // 2^31 or 2^63, exact
  const double truncated = std::trunc(x);
  // NaN fails both comparisons.
  return truncated >= -bound && truncated < bound ? static_cast<Integer>(truncated) : lowest;
}

// Maps any number onto the signed 32-bit range modulo 2^32; NaN and the
// infinities give the lowest value.
int32_t Fold(double x) {
  double r = std::fmod(x, 4294967296.0);
  if (r > 2147483647.0) {
    r = r - 4294967295.0 - 1.0;
  } else if (r < -2147483648.0) {
    r = r + 4294967295.0 + 1.0;
  }
  return TruncateToInt32(r);
}

int32_t FoldedArgument(lua_State* state, int position) { return Fold(luaL_checknumber(state, position)); }

// The shift count's two's-complement bit pattern.
uint64_t ShiftCount(lua_State* state) { return static_cast<uint64_t>(TruncateToInt64(luaL_checknumber(state, 2))); }

int PushResult(lua_State* state, int32_t value) {
  lua_pushnumber(state, static_cast<lua_Number>(value));
  return 1;
}

template <typename Combine>
int CombineArguments(lua_State* state, Combine combine) {
  int32_t result = FoldedArgument(state, 1);
  const int count = lua_gettop(state);
  for (int position = 2; position <= count; ++position) result = combine(result, FoldedArgument(state, position));
  return PushResult(state, result);
}

int BitCast(lua_State* state) { return PushResult(state, FoldedArgument(state, 1)); }

int BitNot(lua_State* state) { return PushResult(state, ~FoldedArgument(state, 1)); }

int BitAnd(lua_State* state) {
  return CombineArguments(state, [](int32_t a, int32_t b) { return a & b; });
}

int BitOr(lua_State* state) {
  return CombineArguments(state, [](int32_t a, int32_t b) { return a | b; });
}

int BitXor(lua_State* state) {
  return CombineArguments(state, [](int32_t a, int32_t b) { return a ^ b; });
}

int LeftShift(lua_State* state) {
  const auto pattern = static_cast<uint32_t>(FoldedArgument(state, 1));
  const unsigned count = static_cast<unsigned>(ShiftCount(state) & 31u);
  return PushResult(state, static_cast<int32_t>(pattern << count));
}

// Counts of 32 to 255 shift every bit out; only the low eight bits count.
int RightShift(lua_State* state) {
  const auto pattern = static_cast<uint32_t>(FoldedArgument(state, 1));
  const unsigned count = static_cast<unsigned>(ShiftCount(state) & 255u);
  return PushResult(state, count < 32 ? static_cast<int32_t>(pattern >> count) : 0);
}

int ArithmeticRightShift(lua_State* state) {
  const int32_t value = FoldedArgument(state, 1);
  const unsigned count = static_cast<unsigned>(ShiftCount(state) & 31u);
  // Shifting the complement of a negative value keeps the shift defined on
  // non-negative numbers and copies the sign bit.
  return PushResult(state, value < 0 ? ~(~value >> count) : value >> count);
}

const luaL_Reg kBitFunctions[] = {
    {"cast", BitCast},  {"bnot", BitNot},      {"band", BitAnd},       {"bor", BitOr},
    {"bxor", BitXor},   {"lshift", LeftShift}, {"rshift", RightShift}, {"arshift", ArithmeticRightShift},
    {nullptr, nullptr},
};

constexpr lua_Number kBits = 32;

}  // namespace

int32_t TruncateToInt32(double x) { return TruncateOrLowest<int32_t>(x); }
int64_t TruncateToInt64(double x) { return TruncateOrLowest<int64_t>(x); }

int luaopen_bit(lua_State* state) {
  luaL_register(state, "bit", kBitFunctions);
  lua_pushnumber(state, kBits);
  lua_setfield(state, -2, "bits");
  return 1;
}
