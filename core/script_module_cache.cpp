#include "core/script_module_cache.h"

#include <utility>

// Lua 5.1 raises errors with longjmp: while a Lua call may raise, the
// functions below keep only plain values alive, and no C++ exception leaves
// them.
namespace {

// Lua's next template of a search path, pushed; null after the last.
const char* PushNextTemplate(lua_State* state, const char* path) {
  while (*path == *LUA_PATHSEP) ++path;
  if (*path == '\0') return nullptr;
  const char* end = path;
  while (*end != '\0' && *end != *LUA_PATHSEP) ++end;
  lua_pushlstring(state, path, static_cast<size_t>(end - path));
  return end;
}

// Lua's search of package.path for a module file, with Lua's texts: the
// name of the first readable file, or null with the list of the files
// tried on top of the stack.
const char* FindModuleFile(lua_State* state, const char* name) {
  name = luaL_gsub(state, name, ".", LUA_DIRSEP);
  lua_getfield(state, LUA_ENVIRONINDEX, "path");
  const char* path = lua_tostring(state, -1);
  if (!path) luaL_error(state, LUA_QL("package.%s") " must be a string", "path");
  lua_pushliteral(state, "");
  while ((path = PushNextTemplate(state, path)) != nullptr) {
    const char* fileName = luaL_gsub(state, lua_tostring(state, -1), LUA_PATH_MARK, name);
    lua_remove(state, -2);
    if (IsReadableFileAsIs(fileName)) return fileName;
    lua_pushfstring(state, "\n\tno file " LUA_QS, fileName);
    lua_remove(state, -2);
    lua_concat(state, 2);
  }
  return nullptr;
}

int AppendBytecode(lua_State*, const void* data, size_t size, void* bytecode) noexcept {
  try {
    static_cast<std::string*>(bytecode)->append(static_cast<const char*>(data), size);
    return 0;
  } catch (...) {
    return 1;
  }
}

// Loads saved bytecode under the file's chunk name, as luaL_loadfile names it.
int LoadBytecode(lua_State* state, const std::string& bytecode, const char* path) {
  const char* chunkName = lua_pushfstring(state, "@%s", path);
  const int status = luaL_loadbuffer(state, bytecode.data(), bytecode.size(), chunkName);
  lua_remove(state, -2);
  return status;
}

}  // namespace

void ScriptModuleCache::Install(lua_State* state) {
  lua_getglobal(state, "package");
  lua_getfield(state, -1, "loaders");
  lua_rawgeti(state, -1, 2);  // Lua's own file searcher
  lua_pushlightuserdata(state, this);
  lua_pushcclosure(state, Searcher, 1);
  lua_getfenv(state, -2);  // the package table, as Lua's searcher has it
  lua_setfenv(state, -2);
  lua_rawseti(state, -3, 2);
  lua_pop(state, 3);
}

int ScriptModuleCache::Searcher(lua_State* state) {
  const char* name = luaL_checkstring(state, 1);
  const char* fileName = FindModuleFile(state, name);
  if (!fileName) return 1;
  auto* cache = static_cast<ScriptModuleCache*>(lua_touserdata(state, lua_upvalueindex(1)));
  if (cache->Load(state, fileName) != 0) {
    luaL_error(state, "error loading module " LUA_QS " from file " LUA_QS ":\n\t%s", lua_tostring(state, 1), fileName,
               lua_tostring(state, -1));
  }
  return 1;
}

int ScriptModuleCache::Load(lua_State* state, const char* path) {
  if (const std::string* bytecode = FindBytecode(path)) {
    ++m_reuses;
    return LoadBytecode(state, *bytecode, path);
  }
  FileIdentity identity;
  const bool identified = GetFileIdentityAsIs(path, &identity);
  const int status = LoadScriptFileAsIs(state, path);
  if (status == 0) {
    ++m_compilations;
    if (identified) Keep(state, path, identity);
  }
  return status;
}

const std::string* ScriptModuleCache::FindBytecode(const char* path) noexcept {
  try {
    const auto it = m_modules.find(path);
    FileIdentity identity;
    if (it == m_modules.end() || !GetFileIdentityAsIs(path, &identity) || !(identity == it->second.identity)) {
      return nullptr;
    }
    return &it->second.bytecode;
  } catch (...) {
    return nullptr;
  }
}

void ScriptModuleCache::Keep(lua_State* state, const char* path, const FileIdentity& identity) noexcept {
  try {
    FileIdentity now;
    if (!GetFileIdentityAsIs(path, &now) || !(now == identity)) return;
    std::string bytecode;
    if (lua_dump(state, AppendBytecode, &bytecode) != 0) return;
    m_modules[path] = Module{identity, std::move(bytecode)};
  } catch (...) {
  }
}
