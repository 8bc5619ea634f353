// The script engine: its state, the three script functions through the
// application's document and the host stand-in, errors and module search.
#include "core/zova_script_engine.h"

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <tavwin/exception.h>
#include <boost/algorithm/string/replace.hpp>

#include "core/tav_ost_cpu_lm4f.h"
#include "core/zovap_document.h"
#include "host/host_stand_in.h"
#include "tests/support/null_document.h"
#include "tests/support/test_support.h"

namespace {

struct ParamCall {
  std::string name;
  int32_t type;
  int32_t index;
  int32_t mode;
  // Kept for comparison with null; the pointer is not followed.
  const void* requester;
};

struct DocumentAnswer {
  // Returned from GetParam as it is. The tests use 1, -1 and 0: -1 with a text still counts as
  // answered, and 0 with an integer still delivers that integer.
  int32_t result = 1;
  int32_t integer = 0;
  std::optional<std::string> text;  // none: answers without writing
};

// Answers from a table by name and records every request; what it does not
// hold it forwards to the host with HostMsgParam, as the plug-in's document
// does. Three keys make it throw.
class TableDocument : public tavtest::NullDocument {
 public:
  std::map<std::string, DocumentAnswer> answers;
  // In order of arrival, including requests that then throw or go on to the host.
  std::vector<ParamCall> calls;

  int32_t GetParam(const char* name, int32_t type, int32_t index, int32_t mode, void* out,
                   const void* requester) override {
    // Recording comes first, so a request that throws below is still listed. The name is copied
    // into a std::string and therefore must not be null.
    calls.push_back({name, type, index, mode, requester});
    const std::string key = name;
    if (key == "CFG_THROW_STD") throw std::runtime_error("document failed");
    // Thrown as a pointer, in the MFC manner, so a handler for std::exception does not match it.
    if (key == "CFG_THROW_MFC") throw new CSimpleException("mfc failed");
    // An int matches neither a std::exception handler nor an MFC one, which leaves the engine its
    // fallback text.
    if (key == "CFG_THROW_OTHER") throw 42;
    const auto it = answers.find(key);
    if (it == answers.end()) {
      // The query lives on this stack frame and carries the caller's own out pointer, so the host
      // writes straight into the caller's buffer and must be done with the query when SendToHost
      // returns.
      ParamQuery query{name, type, index, mode, out, GetPluginApp()};
      return GetPluginApp()->SendToHost(HostMsgParam, kHostParamHeld, reinterpret_cast<LPARAM>(&query));
    }
    const DocumentAnswer& answer = it->second;
    // Written whatever the result is: CFG_REFUSED_NUMBER answers 0 with the integer 9, and the
    // script still sees 9.
    if (type == kParamInteger) *static_cast<int32_t*>(out) = answer.integer;
    // Without a text the buffer stays as the caller passed it, which lets CFG_SILENT show what an
    // answered but unwritten request gives: an empty string.
    if (type == kParamText && answer.text) {
      // The caller's buffer holds kParamTextSize bytes including the terminator; a longer answer
      // is cut.
      std::snprintf(static_cast<char*>(out), kParamTextSize, "%s", answer.text->c_str());
    }
    return answer.result;
  }
};

// emit(...) writes each value with tostring, one per line, to the output file.
const std::string kEmit =
    "local function emit(...)\n"
    "  local f = assert(io.open(ZOVAGetOutputFile(), 'w'))\n"
    "  for i = 1, select('#', ...) do f:write(tostring((select(i, ...))), '\\n') end\n"
    "  f:close()\n"
    "end\n";

// Lua's chunk name of a script file, cut at the front as Lua does for paths
// beyond 52 characters.
std::string ChunkName(const std::string& path) {
  constexpr size_t kLongest = 52;
  // A path of 52 characters stays whole; one of 60 loses its first 8 and becomes "..." plus the
  // last 52.
  return path.size() > kLongest ? "..." + path.substr(path.size() - kLongest) : path;
}

// Sets or removes an environment variable for one test.
class EnvironmentOverride {
 public:
  // A null value removes the variable, while an empty string sets it to empty; the search path
  // test relies on the difference.
  EnvironmentOverride(const char* name, const char* value) : m_name(name) {
    // Copied before the change, because setenv and unsetenv may invalidate the pointer getenv
    // returned. If the variable was not set, m_oldValue stays empty and the destructor removes the
    // variable again.
    if (const char* old = std::getenv(name)) m_oldValue = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~EnvironmentOverride() {
    if (m_oldValue) {
      ::setenv(m_name.c_str(), m_oldValue->c_str(), 1);
    } else {
      ::unsetenv(m_name.c_str());
    }
  }
  // A copy would restore the old value a second time, possibly in the middle of another test.
  EnvironmentOverride(const EnvironmentOverride&) = delete;
  EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

 private:
  std::string m_name;
  std::optional<std::string> m_oldValue;
};

// Follows Linux's link to the running binary, so the result depends neither on the working
// directory nor on how the test was started. It has no trailing slash; callers add their own.
std::string ExecutableDirectory() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().string(); }

class ScriptEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = new CTavOstCpuLM4F;
    app->m_hostFrame = &host.Frame();
    // Releases whatever document the application already holds before the pointer is overwritten;
    // otherwise that document would leak.
    delete app->m_document;
    document = new TableDocument;
    app->m_document = document;
  }
  void TearDown() override { app->Finish(); }

  // Writes the script "<name>.lua" and runs it with the output file "<name>".
  bool Run(CZOVAScriptEngine& engine, const std::string& name, const std::string& code, std::string* error) {
    const std::string script = dir.Write(name + ".lua", code);
    // The error pointer is dereferenced here and must not be null.
    return engine.Run(script, dir.File(name), *error);
  }
  // Runs a script that must succeed in a fresh engine and answers its output.
  std::string Output(const std::string& name, const std::string& code) {
    CZOVAScriptEngine engine;
    engine.Init();
    std::string error;
    // kEmit goes in front of the code and shifts its line numbers by five. EXPECT is used because
    // a function that returns a value cannot use the ASSERT macros.
    EXPECT_TRUE(Run(engine, name, kEmit + code, &error)) << error;
    return tavtest::ReadFile(dir.File(name));
  }
  // Runs a script that must fail in a fresh engine and answers the error.
  std::string Failure(const std::string& name, const std::string& code) {
    CZOVAScriptEngine engine;
    engine.Init();
    std::string error;
    EXPECT_FALSE(Run(engine, name, code, &error));
    return error;
  }

  tavtest::TempDir dir;
  tavhost::Host host;
  CTavOstCpuLM4F* app = nullptr;
  TableDocument* document = nullptr;
};

TEST_F(ScriptEngineTest, GlobalsAreSharedWithinOneEngineAndNotAcrossEngines) {
  const std::string show = kEmit + "emit(shared, package.loaded.sharedmodule)\n";
  std::string error;
  CZOVAScriptEngine first;
  first.Init();
  // Marks both the globals and package.loaded, since modules are kept per state as well. The three
  // return values show that a script's results do not make the run fail.
  ASSERT_TRUE(Run(first, "set", "shared = 42\npackage.loaded.sharedmodule = 'kept'\nreturn 1, 2, 3\n", &error))
      << error;
  first.Init();  // a second Init keeps the state
  ASSERT_TRUE(Run(first, "first", show, &error)) << error;
  EXPECT_EQ(tavtest::ReadFile(dir.File("first")), "42\nkept\n");

  // Created while the first engine is still alive, so the nil values come from a separate state
  // and not from a state that was torn down.
  CZOVAScriptEngine second;
  second.Init();
  ASSERT_TRUE(Run(second, "second", show, &error)) << error;
  EXPECT_EQ(tavtest::ReadFile(dir.File("second")), "nil\nnil\n");
}

TEST_F(ScriptEngineTest, ScriptsRunAsChunksWithoutArgumentsWithTheirLibraries) {
  // The "..." is evaluated in the main chunk, so its count of 0 shows that the script got no
  // arguments. 7 and 3 share the low two bits, hence 3.
  EXPECT_EQ(Output("libraries",
                   "emit(select('#', ...), bit.band(7, 3), bit.bits, type(lfs.attributes), type(io.open),\n"
                   "     type(os.time), type(string.format), type(table.concat), type(math.floor),\n"
                   "     type(debug.getinfo), type(coroutine.create))\n"),
            "0\n3\n32\nfunction\nfunction\nfunction\nfunction\nfunction\nfunction\nfunction\nfunction\n");
}

TEST_F(ScriptEngineTest, OutputFileIsThePathTheRunnerPassedInFileSystemForm) {
  CZOVAScriptEngine engine;
  engine.Init();
  const std::string script = dir.Write("out.lua", kEmit + "emit(ZOVAGetOutputFile())\n");
  std::string error;
  ASSERT_TRUE(engine.Run(script, dir.File("gen.c"), error)) << error;
  EXPECT_EQ(tavtest::ReadFile(dir.File("gen.c")), dir.File("gen.c") + "\n");
  EXPECT_EQ(engine.GetScriptPath(), script);

  // The backslash has to become a slash before the file is opened; on this platform it would
  // otherwise be part of a file name in the parent directory, and sub.c would not appear in the
  // test directory.
  ASSERT_TRUE(engine.Run(script, dir.path() + "\\sub.c", error)) << error;
  EXPECT_EQ(tavtest::ReadFile(dir.File("sub.c")), dir.File("sub.c") + "\n");
  EXPECT_EQ(ScriptOutputFile, dir.File("sub.c"));
}

TEST_F(ScriptEngineTest, AnsweredRequestsGiveTheDocumentsValues) {
  document->answers = {
      {"CFG_TEXT", {1, 0, std::string("answer")}},     {"CFG_SILENT", {1, 0, std::nullopt}},
      {"CFG_ODD", {-1, 0, std::string("odd result")}}, {"CFG_NUMBER", {1, -5, std::nullopt}},
      {"CFG_REFUSED_NUMBER", {0, 9, std::nullopt}},
  };
  // The variable text is written before and after a second string request, which shows that the
  // first answer is a string of its own and not a view of a buffer the next request reuses. Lua
  // evaluates the arguments left to right, so the requests arrive in the order of the table below.
  EXPECT_EQ(Output("answers",
                   "local text = ZOVAGetParamString('CFG_TEXT', 0)\n"
                   "emit(text, ZOVAGetParamString('CFG_SILENT', 1), text, ZOVAGetParamString('CFG_ODD', 0),\n"
                   "     ZOVAGetParamInteger('CFG_NUMBER', 2), ZOVAGetParamInteger('CFG_REFUSED_NUMBER', 0))\n"),
            "answer\n\nanswer\nodd result\n-5\n9\n");
  // Must stop the test on a mismatch, because the loop below indexes expected by the number of
  // calls.
  ASSERT_EQ(document->calls.size(), 5u);
  const struct {
    const char* name;
    int32_t type;
    int32_t index;
  } expected[] = {
      {"CFG_TEXT", kParamText, 0},
      {"CFG_SILENT", kParamText, 1},
      {"CFG_ODD", kParamText, 0},
      {"CFG_NUMBER", kParamInteger, 2},
      {"CFG_REFUSED_NUMBER", kParamInteger, 0},
  };
  for (size_t i = 0; i < document->calls.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(document->calls[i].name, expected[i].name);
    EXPECT_EQ(document->calls[i].type, expected[i].type);
    EXPECT_EQ(document->calls[i].index, expected[i].index);
    EXPECT_EQ(document->calls[i].mode, kParamGet);
    EXPECT_EQ(document->calls[i].requester, nullptr);
  }
  // An answer from the table ends the request; nothing is forwarded, even for results 0 and -1.
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(ScriptEngineTest, UnansweredRequestsGiveNilAndZeroAfterReachingTheHost) {
  // One host answer holds both an integer and a text, and the requested type decides which one the
  // script gets.
  host.SetParamAnswer("CFG_HOST", {1, 77, "from host"});
  EXPECT_EQ(Output("unanswered",
                   "emit(ZOVAGetParamString('CFG_NONE', 3), ZOVAGetParamInteger('CFG_NONE', 4),\n"
                   "     ZOVAGetParamString('CFG_HOST', 1), ZOVAGetParamInteger('CFG_HOST', 0))\n"),
            "nil\n0\nfrom host\n77\n");
  const struct {
    const char* name;
    int32_t type;
    int32_t index;
  } expected[] = {
      {"CFG_NONE", kParamText, 3},
      {"CFG_NONE", kParamInteger, 4},
      {"CFG_HOST", kParamText, 1},
      {"CFG_HOST", kParamInteger, 0},
  };
  // Stops on a mismatch so that expected is not read past its end.
  ASSERT_EQ(host.Messages().size(), 4u);
  for (size_t i = 0; i < host.Messages().size(); ++i) {
    const tavhost::RecordedMessage& message = host.Messages()[i];
    EXPECT_EQ(message.message, HostMsgParam);
    EXPECT_EQ(message.wParam, kHostParamHeld);
    ASSERT_TRUE(message.query);
    EXPECT_EQ(message.query->name, expected[i].name);
    EXPECT_EQ(message.query->type, expected[i].type);
    EXPECT_EQ(message.query->index, expected[i].index);
    EXPECT_EQ(message.query->mode, kParamGet);
  }
}

TEST_F(ScriptEngineTest, NilNamesAskNothing) {
  // A nil name passes the overload check, unlike a number or a boolean, and gives the values of an
  // unanswered request. It has to be caught before GetParam, which builds a std::string from the
  // name.
  EXPECT_EQ(Output("nil", "emit(ZOVAGetParamString(nil, 0), ZOVAGetParamInteger(nil, 1))\n"), "nil\n0\n");
  EXPECT_TRUE(document->calls.empty());
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(ScriptEngineTest, IndexesAreTruncatedAndOutOfRangeIndexesGiveTheLowestValue) {
  Output("indexes",
         "for _, index in ipairs({2.9, -2.9, 2^31 - 1, -2^31, 2^31, -2^31 - 1, 1/0, 0/0}) do\n"
         "  ZOVAGetParamInteger('CFG_INDEX', index)\n"
         "end\n");
  std::vector<int32_t> indexes;
  for (const ParamCall& call : document->calls) indexes.push_back(call.index);
  // The fraction is dropped toward zero: 2.9 gives 2 and -2.9 gives -2. 2^31 - 1 and -2^31 fit
  // exactly, so the first INT32_MIN is a true conversion; 2^31, -2^31 - 1, infinity and NaN do not
  // fit and give the same value.
  EXPECT_EQ(indexes, (std::vector<int32_t>{2, -2, INT32_MAX, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN}));
}

TEST_F(ScriptEngineTest, WrongCallsRaiseTheOverloadErrorAndStopTheScript) {
  const std::string outputFile = "std::string ZOVAGetOutputFile()";
  const std::string paramString = "std::optional<std::string> ZOVAGetParamString(const char* name, int index)";
  const std::string paramInteger = "int ZOVAGetParamInteger(const char* name, int index)";
  const struct {
    const char* call;
    // Refers to one of the three strings above, which must outlive the table.
    const std::string& signature;
  } cases[] = {
      {"ZOVAGetOutputFile(1)", outputFile},
      {"ZOVAGetOutputFile(nil)", outputFile},
      {"ZOVAGetParamString('CFG_TEXT')", paramString},
      {"ZOVAGetParamString('CFG_TEXT', 0, 1)", paramString},
      {"ZOVAGetParamString(1, 0)", paramString},
      {"ZOVAGetParamString('CFG_TEXT', '0')", paramString},
      {"ZOVAGetParamString('CFG_TEXT', nil)", paramString},
      {"ZOVAGetParamInteger()", paramInteger},
      {"ZOVAGetParamInteger({}, 0)", paramInteger},
      {"ZOVAGetParamInteger(true, 0)", paramInteger},
      {"ZOVAGetParamInteger('CFG_NUMBER', {})", paramInteger},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    // If the call did not raise, the script's second line would, and its text would show up here.
    // The overload error carries no script position. Lua's usual conversions do not apply: '0' is
    // refused as an index and 1 as a name.
    EXPECT_EQ(Failure("wrong", std::string(c.call) + "\nerror('not stopped')\n"),
              "No matching overload found, candidates:\n" + c.signature);
  }
  // Arguments are checked before a request is made, so a wrong call leaves no trace in the
  // document.
  EXPECT_TRUE(document->calls.empty());
}

TEST_F(ScriptEngineTest, ExceptionsOfTheDocumentBecomeScriptErrors) {
  const struct {
    const char* call;
    const char* error;
  } cases[] = {
      {"ZOVAGetParamString('CFG_THROW_STD', 0)", "document failed"},
      {"ZOVAGetParamInteger('CFG_THROW_STD', 0)", "document failed"},
      {"ZOVAGetParamString('CFG_THROW_MFC', 0)", "mfc failed"},
      {"ZOVAGetParamInteger('CFG_THROW_OTHER', 0)", "unknown C++ exception"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    // The exception must end as a failed run and not leave the engine: a std::exception gives its
    // what() text, the MFC exception its message, and anything else a fixed text.
    EXPECT_EQ(Failure("throws", std::string(c.call) + "\nerror('not stopped')\n"), c.error);
  }
}

TEST_F(ScriptEngineTest, FailedScriptsGiveLuasMessageAndLeaveTheEngineUsable) {
  const struct {
    const char* code;
    // Lua's error function puts the position before strings and also before numbers, hence ":3:
    // 42". Level 0, as in error(7.5, 0), leaves it out, and tables, nil and booleans cannot carry
    // one.
    std::string positionedError;  // after the chunk name; empty: no position prefix
    const char* error;
  } cases[] = {
      {"local a = 1\nx = = 2\n", ":2: ", "unexpected symbol near '='"},
      {"local t = nil\n\nlocal x = t.field\n", ":3: ", "attempt to index local 't' (a nil value)"},
      {"error('boom')\n", ":1: ", "boom"},
      {"\n\nerror(42)\n", ":3: ", "42"},
      {"error(7.5, 0)\n", "", "7.5"},
      {"error({})\n", "", "(error object is a table value)"},
      {"error()\n", "", "(error object is a nil value)"},
      {"error(true)\n", "", "(error object is a boolean value)"},
  };
  CZOVAScriptEngine engine;
  engine.Init();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const std::string script = dir.Write("failing.lua", c.code);
    std::string error;
    EXPECT_FALSE(engine.Run(script, dir.File("failing"), error));
    const std::string prefix = c.positionedError.empty() ? "" : ChunkName(script) + c.positionedError;
    EXPECT_EQ(error, prefix + c.error);
    // The same engine goes through the whole table, so each failure must leave a state in which
    // the next script runs.
    ASSERT_TRUE(Run(engine, "after", "return true\n", &error)) << error;
  }
}

TEST_F(ScriptEngineTest, AMissingScriptGivesLuasCannotOpenMessage) {
  CZOVAScriptEngine engine;
  engine.Init();
  std::string error;
  EXPECT_FALSE(engine.Run(dir.File("missing.lua"), dir.File("missing"), error));
  EXPECT_EQ(error, "cannot open " + dir.File("missing.lua") + ": No such file or directory");
}

TEST_F(ScriptEngineTest, TheErrorHandlerIsInstalledAndBuildsABacktrace) {
  const std::string script =
      dir.Write("handler.lua", kEmit +
                                   "local handler = debug.getregistry().ZOVAScriptErrorHandler\n"
                                   "local function inner() error('deep') end\n"
                                   "local function outer() inner() end\n"
                                   "local _, first = xpcall(outer, handler)\n"
                                   "local _, second = xpcall(function() error({}) end, handler)\n"
                                   "emit(first, second)\n");
  CZOVAScriptEngine engine;
  engine.Init();
  std::string error;
  ASSERT_TRUE(engine.Run(script, dir.File("handler"), error)) << error;
  // "@" stands for the script's chunk name.
  std::string expected =
      "ERROR: @:7: deep\n\nBacktrace:\n"
      "#1 <global> \"error\" (called in [C])\n"
      "#2 <upvalue> \"inner\" (called at line 7 in function block between line 7..7 of @)\n"
      "#3 -- (called at line 8 in function block between line 8..8 of @)\n"
      "#4 <global> \"xpcall\" (called in [C])\n"
      "#5 -- (called at line 9 in @)\n"
      "\n"
      "ERROR: (error object is a table value)\n\nBacktrace:\n"
      "#1 <global> \"error\" (called in [C])\n"
      "#2 -- (called at line 10 in function block between line 10..10 of @)\n"
      "#3 <global> \"xpcall\" (called in [C])\n"
      "#4 -- (called at line 10 in @)\n"
      "\n";
  boost::algorithm::replace_all(expected, "@", ChunkName(script));
  // Each backtrace ends with its own line break and emit adds another, which accounts for the
  // empty line after each block.
  EXPECT_EQ(tavtest::ReadFile(dir.File("handler")), expected);
}

// A module file written into a directory beside the test executable for the
// length of one test.
class ModuleFile {
 public:
  ModuleFile(const std::string& relativePath, const std::string& content)
      : m_path(ExecutableDirectory() + "/" + relativePath) {
    tavtest::WriteFile(m_path, content);
  }
  ~ModuleFile() {
    // Receives the errors of the removals, so a failed one does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::path path(m_path);
    std::filesystem::remove(path, ignored);
    // Directories go only when empty, so parallel tests keep theirs.
    for (path = path.parent_path(); path.string() != ExecutableDirectory(); path = path.parent_path()) {
      // For lua/x_pkg/init.lua this removes x_pkg and then tries lua, stopping at the first
      // directory still in use. The walk ends at the executable's directory, so the relative path
      // must not lead out of it.
      if (!std::filesystem::remove(path, ignored)) break;
    }
  }
  ModuleFile(const ModuleFile&) = delete;
  ModuleFile& operator=(const ModuleFile&) = delete;

 private:
  std::string m_path;
};

TEST_F(ScriptEngineTest, RequireFindsModulesInLuaBesideTheHostExecutable) {
  // A LUA_PATH from outside would replace the default path that this test depends on.
  const EnvironmentOverride noPath("LUA_PATH", nullptr);
  // The process id keeps test processes that run at the same time from using each other's files.
  const std::string name = "tavtest_module_" + std::to_string(::getpid());
  const ModuleFile plain("lua/" + name + ".lua", "return { value = 'plain' }\n");
  const ModuleFile package("lua/" + name + "_pkg/init.lua", "return { value = 'package' }\n");
  EXPECT_EQ(Output("require", "emit(require('" + name + "').value, require('" + name + "_pkg').value)\n"),
            "plain\npackage\n");
}

TEST_F(ScriptEngineTest, SearchPathsFollowLuasEnvironmentVariables) {
  const std::string exe = ExecutableDirectory();
  const std::string defaultPath =
      "./?.lua;" + exe + "/lua/?.lua;" + exe + "/lua/?/init.lua;" + exe + "/?.lua;" + exe + "/?/init.lua";
  const std::string defaultCPath = "./?.so;" + exe + "/?.so;" + exe + "/loadall.so;" + exe + "/clibs/?.so;" + exe +
                                   "/clibs/loadall.so;./?51.so;" + exe + "/?51.so;" + exe + "/clibs/?51.so";
  // A ";;" stands for the default path between two separators, so "/mods/?.lua;;" becomes
  // "/mods/?.lua;", the default and ";". It is replaced wherever it occurs, twice in "a;;b;;". A
  // "!" becomes the executable's directory. An empty variable gives an empty path, whereas an
  // unset one gives the default.
  const struct {
    const char* luaPath;
    const char* luaCPath;
    std::string path;
    std::string cpath;
  } cases[] = {
      {nullptr, nullptr, defaultPath, defaultCPath},
      {"/mods/?.lua;;", ";;/native/?.so", "/mods/?.lua;" + defaultPath + ";", ";" + defaultCPath + ";/native/?.so"},
      {"!/own/?.lua", "/only/?.so", exe + "/own/?.lua", "/only/?.so"},
      {"", "a;;b;;", "", "a;" + defaultCPath + ";b;" + defaultCPath + ";"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.luaPath ? c.luaPath : "(unset)");
    // Set before Output creates its engine, and restored at the end of each pass so that the next
    // case starts from the original environment.
    const EnvironmentOverride path("LUA_PATH", c.luaPath);
    const EnvironmentOverride cpath("LUA_CPATH", c.luaCPath);
    EXPECT_EQ(Output("paths", "emit(package.path, package.cpath)\n"), c.path + "\n" + c.cpath + "\n");
  }
}

// Lets a given number of growing allocations succeed, then refuses the
// rest; shrinking and freeing never fail, as Lua requires. Counts the blocks
// alive.
struct AllocationBudget {
  // Growing allocations still allowed; a new block counts as growing.
  int remaining = 0;
  long liveBlocks = 0;
};

// Follows Lua's allocator contract: a new size of 0 frees, a null block asks for a new one, and a
// null result for a growing request means out of memory.
void* LimitedAllocate(void* data, void* block, size_t oldSize, size_t newSize) {
  auto* budget = static_cast<AllocationBudget*>(data);
  if (newSize == 0) {
    // Lua may ask to free a null block, which was not counted and must not lower the count.
    if (block) --budget->liveBlocks;
    std::free(block);
    return nullptr;
  }
  if (newSize > oldSize) {
    // The old block is left untouched, since Lua still owns it after a refused growth and frees it
    // later.
    if (budget->remaining == 0) return nullptr;
    --budget->remaining;
  }
  void* result = std::realloc(block, newSize);
  // Resizing an existing block leaves the count alone, because one block goes in and one comes
  // out.
  if (!block && result) ++budget->liveBlocks;
  return result;
}

// These travel as the child's exit status, so they must stay small and non-negative; -1 is left
// for a child that did not exit normally.
enum PreparationOutcome { kPrepared = 0, kOutOfMemory = 1, kOtherFailure = 2, kBlocksLeft = 3 };

// Prepares an engine that may make `allowed` growing allocations, then runs
// the script without a limit, in a child process of its own: Lua 5.1's io
// library closes the process's standard streams when memory runs out while it
// creates them.
int PrepareWithBudget(int allowed, const std::string& script, const std::string& output) {
  const pid_t child = ::fork();
  // The child must not return into the test framework. It leaves through _exit, which skips exit
  // handlers and does not flush stream buffers copied from the parent.
  if (child == 0) {
    int outcome = kOtherFailure;
    AllocationBudget budget{allowed};
    {
      // The inner scope destroys the engine before liveBlocks is read, so a block still counted
      // then was not freed by the engine.
      CZOVAScriptEngine engine(LimitedAllocate, &budget);
      engine.Init();
      // Lifted even when Init ran out, so the failure has to be remembered by the engine and
      // reported by Run; running the script itself does not hit the limit.
      budget.remaining = INT_MAX;
      std::string error;
      if (engine.Run(script, output, error)) {
        outcome = kPrepared;
      } else if (error == "not enough memory") {
        outcome = kOutOfMemory;
      }
    }
    ::_exit(budget.liveBlocks == 0 ? outcome : kBlocksLeft);
  }
  int status = 0;
  // A child ended by a signal, such as an abort, gives -1. That differs from kOutOfMemory and
  // therefore stops the caller's loop and fails its test.
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST_F(ScriptEngineTest, RunningOutOfMemoryWhilePreparingIsAFailedRunNotAnAbort) {
  // Uses bit, lfs, a ZOVA function and, through emit, io, so a preparation that silently left one
  // out would not pass as prepared.
  const std::string script =
      dir.Write("memory.lua", kEmit + "emit(bit.bnot(0), type(lfs), ZOVAGetOutputFile() ~= '')\n");
  int outcome = kOutOfMemory;
  int allowed = 0;
  // Adds one allocation per round, so each point at which preparation can run out is tried in
  // turn. The increment also follows the successful round: if 300 allocations suffice, allowed
  // ends as 301, which is why the message below subtracts 1.
  for (; allowed < 5000 && outcome == kOutOfMemory; ++allowed) {
    outcome = PrepareWithBudget(allowed, script, dir.File("memory"));
  }
  ASSERT_EQ(outcome, kPrepared) << "with " << allowed - 1 << " allocations";
  // Shows that the limit really took effect: at least the budgets 0 to 99 must have failed before
  // one was enough.
  EXPECT_GT(allowed, 100);
  EXPECT_EQ(tavtest::ReadFile(dir.File("memory")), "-1\ntable\ntrue\n");
}

TEST_F(ScriptEngineTest, RunWithoutInitFails) {
  CZOVAScriptEngine engine;
  std::string error;
  EXPECT_FALSE(Run(engine, "uninitialised", "return true\n", &error));
  // A text of its own, distinct from "not enough memory", which a failed Init gives.
  EXPECT_EQ(error, "the script engine has no Lua state");
}

}  // namespace
