// The scripts' bit library: 32-bit bitwise operations on Lua's double
// numbers, opened into every script state with luaopen_bit.
#pragma once

#include <cstdint>

#include <lua.hpp>

// Registers the table "bit" as luaL_register does (global "bit" and
// package.loaded.bit) with its eight functions and bits = 32; leaves the
// table on the stack.
int luaopen_bit(lua_State* state);

// x truncated toward zero; NaN and values beyond the type's range give the
// type's lowest value, as the x86 conversion instruction does.
int32_t TruncateToInt32(double x);
int64_t TruncateToInt64(double x);
