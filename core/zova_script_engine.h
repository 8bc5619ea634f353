// CZOVAScriptEngine: one Lua 5.1 state prepared for the generation scripts,
// with the libraries that come with Lua, bit, lfs and the three functions
// through which a script reaches the plug-in. The scripts of one list run one
// after the other in one engine and share its globals.
#pragma once

#include <cstddef>
#include <string>

#include <lua.hpp>

// The output file of the script that runs; set by Run, kept between runs.
extern std::string ScriptOutputFile;

// The out field of every text request of ZOVAGetParamString. The host's part
// is kParamTextSize bytes, so the last byte stays a terminating zero.
constexpr size_t kScriptParamTextBufferSize = 256;
extern char ScriptParamTextBuffer[kScriptParamTextBufferSize];

// Error handler for protected calls into a script: replaces the error value
// with "ERROR: ", its text and a backtrace of the call stack. Every engine
// keeps it in its registry under kScriptErrorHandlerKey.
int ScriptErrorHandler(lua_State* state);
constexpr const char* kScriptErrorHandlerKey = "ZOVAScriptErrorHandler";

class ScriptModuleCache;

class CZOVAScriptEngine {
 public:
  CZOVAScriptEngine() = default;
  // An engine whose state allocates through the given allocator instead of
  // Lua's own (which must never fail to shrink a block, as Lua requires).
  CZOVAScriptEngine(lua_Alloc allocator, void* allocatorData);
  virtual ~CZOVAScriptEngine();
  CZOVAScriptEngine(const CZOVAScriptEngine&) = delete;
  CZOVAScriptEngine& operator=(const CZOVAScriptEngine&) = delete;

  // Before Init: the state's require loads Lua module files through the
  // cache, which must outlive the engine; without one, through Lua's own
  // searcher.
  void UseModuleCache(ScriptModuleCache* cache) { m_moduleCache = cache; }

  // Prepares the Lua state once. The libraries are opened in protected mode:
  // when that fails (memory) the engine stays without a state and every Run
  // fails with the reason.
  void Init();

  // Loads the script and runs it as a chunk without arguments, with
  // ZOVAGetOutputFile answering the output path. False with Lua's message
  // (position prefix included) when it cannot be loaded or raises an error.
  // The stack is emptied afterwards; globals stay for the next script.
  bool Run(const std::string& scriptPath, const std::string& outputPath, std::string& error);

  const std::string& GetScriptPath() const { return m_scriptPath; }

 private:
  std::string m_scriptPath;
  lua_State* m_state = nullptr;
  lua_Alloc m_allocator = nullptr;
  void* m_allocatorData = nullptr;
  ScriptModuleCache* m_moduleCache = nullptr;
  std::string m_initError;
};
