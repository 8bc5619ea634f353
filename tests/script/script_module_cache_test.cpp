// The module cache of a generation run: a module file is compiled once, each
// state gets its own instance of it, a changed file is compiled again, and
// require behaves as with Lua's own searcher: search order, package.loaded,
// error texts and positions.
#include "core/script_module_cache.h"

#include <sys/stat.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/zova_script_engine.h"
#include "tests/support/test_support.h"

namespace {

// emit(...) writes each value with tostring, one per line, to the output file.
const std::string kEmit =
    "local function emit(...)\n"
    "  local f = assert(io.open(ZOVAGetOutputFile(), 'w'))\n"
    "  for i = 1, select('#', ...) do f:write(tostring((select(i, ...))), '\\n') end\n"
    "  f:close()\n"
    "end\n";

struct Outcome {
  bool ran = false;
  std::string error;
  std::string output;
  bool operator==(const Outcome& other) const {
    return ran == other.ran && error == other.error && output == other.output;
  }
};

std::ostream& operator<<(std::ostream& stream, const Outcome& outcome) {
  return stream << (outcome.ran ? "ran" : "failed") << ", error \"" << outcome.error << "\", output \""
                << outcome.output << "\"";
}

class ScriptModuleCacheTest : public ::testing::Test {
 protected:
  // Runs the script in a fresh engine, through the cache when one is given;
  // the script's package.path is the test directory.
  Outcome Run(const std::string& code, ScriptModuleCache* cache) {
    const std::string script =
        dir.Write("script.lua", kEmit + "package.path = '" + dir.path() + "/?.lua;' .. package.path\n" + code);
    const std::string output = dir.File("output-" + std::to_string(++runs));
    CZOVAScriptEngine engine;
    engine.UseModuleCache(cache);
    engine.Init();
    Outcome outcome;
    outcome.ran = engine.Run(script, output, outcome.error);
    if (tavtest::Exists(output)) outcome.output = tavtest::ReadFile(output);
    return outcome;
  }

  tavtest::TempDir dir;
  int runs = 0;
};

const std::string kCounterModule =
    "local count = 0\n"
    "local counter = {}\n"
    "function counter.next() count = count + 1; return count end\n"
    "LOADS = (LOADS or 0) + 1\n"
    "return counter\n";

const std::string kUseCounter =
    "local counter = require 'counter'\n"
    "emit(counter.next(), counter.next(), LOADS, package.loaded.counter == counter, require('counter') == counter,\n"
    "     debug.getinfo(counter.next, 'S').source)\n";

TEST_F(ScriptModuleCacheTest, AModuleIsCompiledOnceAndEveryStateHasItsOwnInstance) {
  dir.Write("counter.lua", kCounterModule);
  ScriptModuleCache cache;
  const std::string expected = "1\n2\n1\ntrue\ntrue\n@" + dir.File("counter.lua") + "\n";
  EXPECT_EQ(Run(kUseCounter, &cache).output, expected);
  EXPECT_EQ(Run(kUseCounter, &cache).output, expected) << "a fresh instance from the bytecode";
  EXPECT_EQ(Run(kUseCounter, &cache).output, expected);
  EXPECT_EQ(cache.Compilations(), 1u);
  EXPECT_EQ(cache.Reuses(), 2u);
}

TEST_F(ScriptModuleCacheTest, AChangedFileIsCompiledAgain) {
  const std::string module = dir.Write("counter.lua", kCounterModule);
  ScriptModuleCache cache;
  ASSERT_TRUE(Run(kUseCounter, &cache).ran);
  tavtest::WriteFile(module, "return { next = function() return 'changed' end }\n");
  EXPECT_EQ(Run("emit(require('counter').next())\n", &cache).output, "changed\n");
  EXPECT_EQ(cache.Compilations(), 2u);
  EXPECT_EQ(cache.Reuses(), 0u);
}

// Every case runs without the cache, through a cache that compiles the
// module, and through the same cache from its bytecode: all three agree.
TEST_F(ScriptModuleCacheTest, RequireBehavesAsWithLuasOwnSearcher) {
  dir.Write("plain.lua", "return { name = ..., source = debug.getinfo(1, 'S').source }\n");
  dir.Write("sub/inner.lua", "return 'inner ' .. ...\n");
  dir.Write("nothing.lua", "NOTHING = true\n");
  dir.Write("syntax.lua", "local x = \n");
  dir.Write("raises.lua", "error('raised while loading')\n");
  dir.Write("later.lua", "local m = {}\nfunction m.fail()\n  local t = nil\n  return t.field\nend\nreturn m\n");
  dir.Write("shebang.lua", "#!/usr/bin/lua\nreturn 'after the first line'\n");
  dir.Write("second.lua", "return 'from the file'\n");
  ASSERT_EQ(mkdir(dir.File("directory.lua").c_str(), 0755), 0);
  const char* const cases[] = {
      "local m = require 'plain'\nemit(m.name, m.source)\n",
      "emit(require 'sub.inner')\n",
      "emit(require 'nothing', package.loaded.nothing, NOTHING)\n",
      "package.preload.second = function() return 'preloaded' end\nemit(require 'second')\n",
      "emit(require 'second', require 'second')\n",
      "emit(require 'shebang')\n",
      "require 'missing'\n",
      "require 'syntax'\n",
      "require 'raises'\n",
      "emit(pcall(require 'later'.fail))\n",
      "require 'directory'\n",
      "package.path = nil\nrequire 'plain'\n",
      "package.path = ';;'\nrequire 'plain'\n",
      "require()\n",
      "package.loaders[2] = nil\nrequire 'plain'\n",
  };
  ScriptModuleCache cache;
  for (const char* code : cases) {
    SCOPED_TRACE(code);
    const Outcome own = Run(code, nullptr);
    EXPECT_EQ(Run(code, &cache), own);
    EXPECT_EQ(Run(code, &cache), own) << "from the saved bytecode";
  }
  EXPECT_GT(cache.Reuses(), 0u);
}

}  // namespace
