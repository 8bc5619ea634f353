// Benchmarks of the host's project operations on the example projects, each
// against a baseline measured in the same run: open and save against a bare
// property-tree read of the same files, validate against a bare read of the
// project file, generate against the same scripts in a bare Lua state whose
// script functions answer constants. The ratios are printed at the end.
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>
#include <lua.hpp>
#include <tavwin/message_box.h>

#include "core/bit_library.h"
#include "host/host_stand_in.h"
#include "tests/support/test_support.h"

extern "C" int luaopen_lfs(lua_State* state);

namespace {

struct Board {
  const char* chip;
  const char* target;
  std::vector<const char*> definitionFiles;
};

const std::vector<Board>& Boards() {
  static const std::vector<Board> boards = {
      {"TM4C123GH6PM", "EK-TM4C123GXL", {"TM4C123GH6PM.vemo", "TM4C123GH6PM_port.vemo"}},
      {"TM4C1294NCPDT", "EK-TM4C1294XL", {"TM4C1294NCPDT.vemo", "TM4C1294NCPDT_port.vemo", "Ethernet.vemo"}},
  };
  return boards;
}

std::string ProjectOf(const Board& board) { return tavtest::PluginDir() + "/projects/" + board.target + ".tvq"; }

std::string DefinitionPath(const char* name) { return tavtest::ConfigDir() + "/Ostrel/cpu/lm4f/" + name; }

constexpr const char* kHostPart = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TavProject><Host/></TavProject>\n";

// The module loaded once and started for every measurement.
class Session {
 public:
  Session() {
    std::string error;
    if (!host_.Load(tavtest::ModulePath(), &error)) throw std::runtime_error(error);
    host_.SetParamAnswer("CFG_KNLMSKLVL", {1, 32, ""});
  }

  void Open(const Board& board) {
    tavhost::StartOptions options;
    options.rootDir = tavtest::ToolDir();
    options.configDir = tavtest::ConfigDir();
    options.descriptionPath = tavtest::DescriptionPath();
    options.chip = board.chip;
    options.target = board.target;
    host_.Start(options);
    host_.Api()->OpenProjectFile(ProjectOf(board).c_str());
  }

  void Close() {
    host_.Finish();
    host_.ClearMessages();
  }

  PluginApi& api() { return *host_.Api(); }

 private:
  tavhost::Host host_;
};

Session& TheSession() {
  static Session session;
  return session;
}

void ReadTree(const std::string& path) {
  boost::property_tree::ptree tree;
  boost::property_tree::read_xml(path, tree, boost::property_tree::xml_parser::no_comments |
                                                 boost::property_tree::xml_parser::trim_whitespace);
  benchmark::DoNotOptimize(tree);
}

void OpenBaseline(benchmark::State& state, const Board& board) {
  for (auto _ : state) {
    ReadTree(ProjectOf(board));
    ReadTree(tavtest::DescriptionPath());
    ReadTree(DefinitionPath("chips.xml"));
    for (const char* file : board.definitionFiles) ReadTree(DefinitionPath(file));
  }
}

void OpenProject(benchmark::State& state, const Board& board) {
  Session& session = TheSession();
  for (auto _ : state) {
    session.Open(board);
    state.PauseTiming();
    session.Close();
    state.ResumeTiming();
  }
}

void ValidateBaseline(benchmark::State& state, const Board& board) {
  for (auto _ : state) ReadTree(ProjectOf(board));
}

void Validate(benchmark::State& state, const Board& board) {
  Session& session = TheSession();
  session.Open(board);
  for (auto _ : state) benchmark::DoNotOptimize(session.api().Validate());
  session.Close();
}

void SaveBaseline(benchmark::State& state, const Board& board) {
  for (auto _ : state) ReadTree(ProjectOf(board));
}

void Save(benchmark::State& state, const Board& board) {
  Session& session = TheSession();
  tavtest::TempDir dir;
  const std::string target = dir.File("saved.tvq");
  session.Open(board);
  for (auto _ : state) {
    state.PauseTiming();
    tavtest::WriteFile(target, kHostPart);
    state.ResumeTiming();
    benchmark::DoNotOptimize(session.api().SaveAs(target.c_str()));
  }
  session.Close();
}

// The script functions of the bare state: constant answers.
int ConstantOutputFile(lua_State* state) {
  lua_pushstring(state, lua_tostring(state, lua_upvalueindex(1)));
  return 1;
}
int ConstantString(lua_State* state) {
  lua_pushnil(state);
  return 1;
}
int ConstantInteger(lua_State* state) {
  lua_pushnumber(state, 0);
  return 1;
}

std::vector<std::string> GenerationScripts() {
  std::vector<std::string> scripts;
  for (const auto& entry : std::filesystem::directory_iterator(tavtest::PluginDir() + "/scripts")) {
    const std::string name = entry.path().filename().string();
    // Scripts end in a second extension (cpu_clock.c.lua); the shared modules do not.
    if (entry.path().stem().has_extension()) scripts.push_back(entry.path().string());
  }
  return scripts;
}

void GenerateBaseline(benchmark::State& state, const Board&) {
  const std::vector<std::string> scripts = GenerationScripts();
  tavtest::TempDir output;
  for (auto _ : state) {
    lua_State* lua = luaL_newstate();
    luaL_openlibs(lua);
    lua_pushcfunction(lua, luaopen_bit);
    lua_call(lua, 0, 0);
    lua_pushcfunction(lua, luaopen_lfs);
    lua_call(lua, 0, 0);
    lua_register(lua, "ZOVAGetParamString", ConstantString);
    lua_register(lua, "ZOVAGetParamInteger", ConstantInteger);
    for (const std::string& script : scripts) {
      const std::string out = output.File(std::filesystem::path(script).stem().string());
      lua_pushstring(lua, out.c_str());
      lua_pushcclosure(lua, ConstantOutputFile, 1);
      lua_setglobal(lua, "ZOVAGetOutputFile");
      if (luaL_loadfile(lua, script.c_str()) == 0) lua_pcall(lua, 0, 0, 0);
      lua_settop(lua, 0);
    }
    lua_close(lua);
  }
}

void Generate(benchmark::State& state, const Board& board) {
  Session& session = TheSession();
  tavtest::TempDir output;
  session.Open(board);
  for (auto _ : state) session.api().GenerateSources(output.path().c_str());
  session.Close();
}

// Keeps the real time per iteration of every run for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
  }

  void PrintRatios() const {
    std::cout << "\nRatios to the baselines of this run:\n";
    for (const auto& [name, time] : times_) {
      const std::string baseline = "baseline/" + name;
      const auto it = times_.find(baseline);
      if (name.rfind("baseline/", 0) == 0 || it == times_.end() || it->second <= 0) continue;
      std::cout << "  " << name << ": " << time / it->second << " x baseline\n";
    }
  }

 private:
  std::map<std::string, double> times_;
};

void RegisterAll() {
  using Measure = void (*)(benchmark::State&, const Board&);
  const struct {
    const char* name;
    Measure measure;
    Measure baseline;
  } operations[] = {
      {"open", OpenProject, OpenBaseline},
      {"validate", Validate, ValidateBaseline},
      {"save", Save, SaveBaseline},
      {"generate", Generate, GenerateBaseline},
  };
  for (const Board& board : Boards()) {
    for (const auto& operation : operations) {
      const std::string name = std::string(operation.name) + "/" + board.target;
      benchmark::RegisterBenchmark(name.c_str(), operation.measure, board)->Unit(benchmark::kMicrosecond);
      benchmark::RegisterBenchmark(("baseline/" + name).c_str(), operation.baseline, board)
          ->Unit(benchmark::kMicrosecond);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  tavwin::SetMessageBoxHandler([](const tavwin::MessageBoxRecord& box) {
    std::cerr << "[message box] " << box.text << "\n";
    return IDOK;
  });
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
