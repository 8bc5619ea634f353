// ScriptModuleCache: the Lua modules that the scripts of one generation run
// load with require, each file compiled once. Every list's fresh state gets
// its own instance of a module from the bytecode saved when the file was
// first compiled (lua_dump, lua_load), so nothing is shared between states
// but the compiled code. A file is known by its path and its identity
// (device, inode, size, modification time): a file changed meanwhile is
// compiled again.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

#include <lua.hpp>

#include "core/paths.h"

class ScriptModuleCache {
 public:
  ScriptModuleCache() = default;
  ScriptModuleCache(const ScriptModuleCache&) = delete;
  ScriptModuleCache& operator=(const ScriptModuleCache&) = delete;

  // Puts the cache's file searcher in the place of Lua's own in
  // package.loaders of the state (its second searcher). It searches
  // package.path as Lua's does, with the same texts for a module that is not
  // found or does not load, and leaves require and package.loaded alone.
  // Runs inside a protected call: it may raise Lua errors.
  void Install(lua_State* state);

  // How often a file was compiled, and how often a state got a module from
  // saved bytecode.
  size_t Compilations() const { return m_compilations; }
  size_t Reuses() const { return m_reuses; }

 private:
  struct Module {
    FileIdentity identity;
    std::string bytecode;
  };

  static int Searcher(lua_State* state);
  // Lua's load status; the chunk or the error message is on the stack.
  int Load(lua_State* state, const char* path);
  // The saved bytecode of the file as it is now, or null. Never raises.
  const std::string* FindBytecode(const char* path) noexcept;
  // Saves the bytecode of the chunk on top of the stack when the file is
  // still the one it was read from. Never raises.
  void Keep(lua_State* state, const char* path, const FileIdentity& identity) noexcept;

  std::unordered_map<std::string, Module> m_modules;
  size_t m_compilations = 0;
  size_t m_reuses = 0;
};
