#include "core/zova_script_engine.h"

#include <cstdlib>
#include <cstring>
#include <exception>

#include <lfs.h>
#include <tavwin/exception.h>
#include <boost/algorithm/string/replace.hpp>

#include "core/bit_library.h"
#include "core/host_protocol.h"
#include "core/paths.h"
#include "core/script_module_cache.h"
#include "core/zovap_app.h"
#include "core/zovap_document.h"

std::string ScriptOutputFile;
char ScriptParamTextBuffer[kScriptParamTextBufferSize];

// Lua 5.1 is C and raises errors with longjmp: every function below that Lua
// calls keeps only plain values alive while it may raise, and lets no C++
// exception leave it.
namespace {

constexpr const char* kNoMatchingOverload = "No matching overload found, candidates:\n";
constexpr const char* kOutputFileSignature = "std::string ZOVAGetOutputFile()";
constexpr const char* kParamStringSignature =
    "std::optional<std::string> ZOVAGetParamString(const char* name, int index)";
constexpr const char* kParamIntegerSignature = "int ZOVAGetParamInteger(const char* name, int index)";

constexpr const char* kNotEnoughMemory = "not enough memory";  // Lua's own text
constexpr const char* kUnknownException = "unknown C++ exception";
constexpr const char* kNotInitialised = "the script engine has no Lua state";

// "!" is the host executable's directory; Lua 5.1 expands it only on Windows.
constexpr const char* kDefaultLuaPath = "./?.lua;!/lua/?.lua;!/lua/?/init.lua;!/?.lua;!/?/init.lua";
constexpr const char* kDefaultLuaCPath =
    "./?.so;!/?.so;!/loadall.so;!/clibs/?.so;!/clibs/loadall.so;./?51.so;!/?51.so;!/clibs/?51.so";

// Pushes the text of the error value at `index`; a value that has none is
// named by its type.
void PushErrorText(lua_State* state, int index) {
  if (lua_isstring(state, index)) {
    lua_pushvalue(state, index);
    lua_tostring(state, -1);
  } else {
    lua_pushfstring(state, "(error object is a %s value)", luaL_typename(state, index));
  }
}

int RaiseNoMatchingOverload(lua_State* state, const char* signature) {
  lua_pushstring(state, kNoMatchingOverload);
  lua_pushstring(state, signature);
  lua_concat(state, 2);
  return lua_error(state);
}

// The one overload of the parameter functions: exactly (name, index), the
// name a string or nil, the index a number.
bool IsParamCall(lua_State* state) {
  const int nameType = lua_type(state, 1);
  return lua_gettop(state) == 2 && (nameType == LUA_TSTRING || nameType == LUA_TNIL) &&
         lua_type(state, 2) == LUA_TNUMBER;
}

// One get request of a script to the document. A C++ exception from the
// document is caught and its text kept, so the script function can raise it
// as a script error once nothing with a destructor is alive.
struct ScriptParamRequest {
  const char* name;
  int32_t type;
  int32_t index;
  void* out;
  bool failed;
  char failure[256];
};

void KeepFailure(ScriptParamRequest& request, const char* text) {
  request.failed = true;
  std::strncpy(request.failure, text, sizeof request.failure - 1);
  request.failure[sizeof request.failure - 1] = '\0';
}

int32_t AskDocument(ScriptParamRequest& request) noexcept {
  try {
    CZOVApApp* app = GetPluginApp();
    if (!app || !app->m_document) return 0;
    return app->m_document->GetParam(request.name, request.type, request.index, kParamGet, request.out, nullptr);
  } catch (CException* exception) {
    request.failed = true;
    if (!exception->GetErrorMessage(request.failure, sizeof request.failure)) KeepFailure(request, kUnknownException);
    exception->Delete();
  } catch (const std::exception& exception) {
    KeepFailure(request, exception.what());
  } catch (...) {
    KeepFailure(request, kUnknownException);
  }
  return 0;
}

ScriptParamRequest MakeRequest(lua_State* state, int32_t type, void* out) {
  ScriptParamRequest request{};
  request.name = lua_tostring(state, 1);
  request.type = type;
  request.index = TruncateToInt32(lua_tonumber(state, 2));
  request.out = out;
  return request;
}

int RaiseFailure(lua_State* state, const ScriptParamRequest& request) {
  lua_pushstring(state, request.failure);
  return lua_error(state);
}

int ZOVAGetOutputFile(lua_State* state) {
  if (lua_gettop(state) != 0) return RaiseNoMatchingOverload(state, kOutputFileSignature);
  lua_pushlstring(state, ScriptOutputFile.data(), ScriptOutputFile.size());
  return 1;
}

// A nil name asks nothing and gives nil.
int ZOVAGetParamString(lua_State* state) {
  if (!IsParamCall(state)) return RaiseNoMatchingOverload(state, kParamStringSignature);
  ScriptParamRequest request = MakeRequest(state, kParamText, ScriptParamTextBuffer);
  if (!request.name) {
    lua_pushnil(state);
    return 1;
  }
  // A host that answers without writing must not hand back an older text.
  std::memset(ScriptParamTextBuffer, 0, sizeof ScriptParamTextBuffer);
  const int32_t answer = AskDocument(request);
  if (request.failed) return RaiseFailure(state, request);
  if (answer == 0) {
    lua_pushnil(state);
  } else {
    lua_pushstring(state, ScriptParamTextBuffer);
  }
  return 1;
}

// An unanswered request and a nil name give 0.
int ZOVAGetParamInteger(lua_State* state) {
  if (!IsParamCall(state)) return RaiseNoMatchingOverload(state, kParamIntegerSignature);
  int32_t value = 0;
  ScriptParamRequest request = MakeRequest(state, kParamInteger, &value);
  if (request.name) {
    AskDocument(request);
    if (request.failed) return RaiseFailure(state, request);
  }
  lua_pushnumber(state, static_cast<lua_Number>(value));
  return 1;
}

// Lua 5.1's rule for LUA_PATH and LUA_CPATH: ";;" stands for the default.
std::string ModuleSearchPath(const char* variable, const char* defaultPath) {
  const char* value = std::getenv(variable);
  std::string path = value ? value : defaultPath;
  if (value) {
    boost::algorithm::replace_all(path, ";;", ";\1;");
    boost::algorithm::replace_all(path, "\1", defaultPath);
  }
  boost::algorithm::replace_all(path, "!", GetHostDirectory());
  return path;
}

struct StatePreparation {
  const char* luaPath;
  const char* luaCPath;
  ScriptModuleCache* modules;
};

void SetPackageField(lua_State* state, const char* field, const char* value) {
  lua_getglobal(state, "package");
  lua_pushstring(state, value);
  lua_setfield(state, -2, field);
  lua_pop(state, 1);
}

void OpenLibrary(lua_State* state, lua_CFunction open) {
  lua_pushcfunction(state, open);
  lua_call(state, 0, 0);
}

// Runs under lua_cpcall with a StatePreparation.
int PrepareState(lua_State* state) {
  const auto* preparation = static_cast<const StatePreparation*>(lua_touserdata(state, 1));
  luaL_openlibs(state);
  SetPackageField(state, "path", preparation->luaPath);
  SetPackageField(state, "cpath", preparation->luaCPath);
  if (preparation->modules) preparation->modules->Install(state);
  OpenLibrary(state, luaopen_bit);
  OpenLibrary(state, luaopen_lfs);
  lua_pushcfunction(state, ScriptErrorHandler);
  lua_setfield(state, LUA_REGISTRYINDEX, kScriptErrorHandlerKey);
  lua_register(state, "ZOVAGetOutputFile", ZOVAGetOutputFile);
  lua_register(state, "ZOVAGetParamString", ZOVAGetParamString);
  lua_register(state, "ZOVAGetParamInteger", ZOVAGetParamInteger);
  return 0;
}

void AddNumber(luaL_Buffer& text, int number) {
  lua_pushfstring(text.L, "%d", number);
  luaL_addvalue(&text);
}

// One backtrace line: "#<level> <kind> \"name\" (called at line <n> in
// function block between line <a>..<b> of <source>)".
void AddStackLevel(luaL_Buffer& text, int level, const lua_Debug& info) {
  luaL_addchar(&text, '#');
  AddNumber(text, level);
  luaL_addchar(&text, ' ');
  if (info.name) {
    luaL_addchar(&text, '<');
    luaL_addstring(&text, info.namewhat);
    luaL_addstring(&text, "> \"");
    luaL_addstring(&text, info.name);
    luaL_addchar(&text, '"');
  } else {
    luaL_addstring(&text, "--");
  }
  luaL_addstring(&text, " (called");
  if (info.currentline > 0) {
    luaL_addstring(&text, " at line ");
    AddNumber(text, info.currentline);
  }
  luaL_addstring(&text, " in ");
  if (info.linedefined > 0) {
    luaL_addstring(&text, "function block between line ");
    AddNumber(text, info.linedefined);
    luaL_addstring(&text, "..");
    AddNumber(text, info.lastlinedefined);
    luaL_addstring(&text, " of ");
  }
  luaL_addstring(&text, info.short_src);
  luaL_addstring(&text, ")\n");
}

}  // namespace

int ScriptErrorHandler(lua_State* state) {
  const int error = lua_gettop(state);
  luaL_Buffer text;
  luaL_buffinit(state, &text);
  luaL_addstring(&text, "ERROR: ");
  PushErrorText(state, error);
  luaL_addvalue(&text);
  luaL_addstring(&text, "\n\nBacktrace:\n");
  lua_Debug info;
  for (int level = 1; lua_getstack(state, level, &info); ++level) {
    lua_getinfo(state, "Sln", &info);
    AddStackLevel(text, level, info);
  }
  luaL_pushresult(&text);
  lua_remove(state, error);
  return 1;
}

CZOVAScriptEngine::CZOVAScriptEngine(lua_Alloc allocator, void* allocatorData)
    : m_allocator(allocator), m_allocatorData(allocatorData) {}

CZOVAScriptEngine::~CZOVAScriptEngine() {
  if (m_state) lua_close(m_state);
}

void CZOVAScriptEngine::Init() {
  if (m_state) return;
  const std::string luaPath = ModuleSearchPath("LUA_PATH", kDefaultLuaPath);
  const std::string luaCPath = ModuleSearchPath("LUA_CPATH", kDefaultLuaCPath);
  lua_State* state = m_allocator ? lua_newstate(m_allocator, m_allocatorData) : luaL_newstate();
  if (!state) {
    m_initError = kNotEnoughMemory;
    return;
  }
  StatePreparation preparation{luaPath.c_str(), luaCPath.c_str(), m_moduleCache};
  if (lua_cpcall(state, PrepareState, &preparation) != 0) {
    PushErrorText(state, -1);
    m_initError = lua_tostring(state, -1);
    lua_close(state);
    return;
  }
  m_state = state;
}

bool CZOVAScriptEngine::Run(const std::string& scriptPath, const std::string& outputPath, std::string& error) {
  m_scriptPath = scriptPath;
  ScriptOutputFile = FileSystemPath(outputPath);
  if (!m_state) {
    error = m_initError.empty() ? kNotInitialised : m_initError;
    return false;
  }
  const bool ran = LoadScriptFile(m_state, scriptPath) == 0 && lua_pcall(m_state, 0, LUA_MULTRET, 0) == 0;
  if (!ran) {
    PushErrorText(m_state, -1);
    size_t length = 0;
    const char* text = lua_tolstring(m_state, -1, &length);
    error.assign(text, length);
  }
  lua_settop(m_state, 0);
  return ran;
}
