/*
 * Builds the enlarged chip by running a Lua script in an interpreter of its own, then adds up the
 * sizes of three definition files under the new configuration directory. The script receives the
 * paths and the factor as strings. A script that fails to load or run, or a file that is absent
 * afterwards, ends in an exception, so a returned chip has these files on disk.
 */
#include "tests/benchmark/synthetic_chip.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include <lua.hpp>

#include "tests/support/test_support.h"

extern "C" int luaopen_lfs(lua_State* state);

namespace tavbench {
namespace {

void RunScript(const std::string& script, const std::vector<std::string>& arguments) {
  lua_State* state = luaL_newstate();
  luaL_openlibs(state);
  lua_pushcfunction(state, luaopen_lfs);
  lua_call(state, 0, 0);
  bool ran = luaL_loadfile(state, script.c_str()) == 0;
  if (ran) {
    for (const std::string& argument : arguments) lua_pushstring(state, argument.c_str());
    ran = lua_pcall(state, static_cast<int>(arguments.size()), 0, 0) == 0;
  }
  // The message belongs to the Lua state, so it is copied before lua_close frees it.
  const std::string error = ran ? "" : lua_tostring(state, -1);
  lua_close(state);
  if (!ran) throw std::runtime_error(script + ": " + error);
}

}  // namespace

SyntheticChip MakeSyntheticChip(int factor, const std::string& directory) {
  SyntheticChip chip;
  chip.factor = factor;
  chip.configDir = directory + "/config";
  chip.projectPath = directory + "/EK-TM4C1294XL.tvq";
  std::filesystem::create_directories(directory);
  RunScript(tavtest::SourceDir() + "/tests/benchmark/make_synthetic_chip.lua",
            {tavtest::ConfigDir(), chip.configDir, std::to_string(factor),
             tavtest::PluginDir() + "/projects/EK-TM4C1294XL.tvq", chip.projectPath});
  for (const char* name : {"TM4C1294NCPDT.vemo", "TM4C1294NCPDT_port.vemo", "Ethernet.vemo"}) {
    chip.definitionBytes +=
        static_cast<int64_t>(std::filesystem::file_size(chip.configDir + "/Ostrel/cpu/lm4f/" + name));
  }
  return chip;
}

}  // namespace tavbench
