// Benchmarks of the host's project operations on the example projects, each
// against a baseline of the same work done with the bare libraries in the
// same process: module and baseline alternate pair by pair, and the ratio is
// the median of the per-pair ratios.
//
//   open      the same files parsed once with the same parsers: the project
//             and the chip's definition files with the property tree's, the
//             description and chip file with TinyXML
//   validate  a read of the project file
//   save      the host part of the target read, the CPU section appended as
//             a property tree, written to a temporary file, synced, renamed
//   generate  the module's lists in its order, a fresh Lua state per list
//             whose script functions answer from a table of the module's own
//             answers (the outputs are compared byte for byte once, before
//             timing), each copy through a synced temporary file
//
// Generation goes into a fresh output directory on every pass of both sides.
// A scaling benchmark times the four operations on a synthetic chip made
// from the TM4C1294NCPDT's definitions with their UARTs, ports and
// categories multiplied, per unit of definition size.
//
// Options besides Google Benchmark's: --pairs=N (pairs per operation),
// --scaling=1,10,100 (the factors), --scaling_rounds=N.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <tavwin/message_box.h>
#include <tinyxml.h>
#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include "host/host_stand_in.h"
#include "tests/benchmark/generation_baseline.h"
#include "tests/benchmark/pair_timing.h"
#include "tests/benchmark/save_baseline.h"
#include "tests/benchmark/synthetic_chip.h"
#include "tests/support/test_support.h"

namespace {

using tavbench::GenerationPlan;
using tavbench::Stopwatch;

// Each sample of a side lasts at least this long.
constexpr double kSampleSeconds = 0.002;

struct Settings {
  int pairs = 31;
  std::vector<int> factors = {1, 10, 100};
  int rounds = 5;
};

Settings& TheSettings() {
  static Settings settings;
  return settings;
}

struct Board {
  const char* chip;
  const char* target;
  std::vector<const char*> definitionFiles;
  GenerationPlan plan;
};

// The lists the module runs for the example projects, in its order: the
// settings' scripts and copies, the chip's script, SysTick, the UARTs and,
// on the TM4C129, Ethernet.
GenerationPlan ExamplePlan(bool ethernet) {
  GenerationPlan plan = {
      {true,
       {"scripts/cpu_config.h.lua", "scripts/cpu_clock.c.lua", "scripts/cpu_pinmux.c.lua",
        "scripts/cpu_vectors.c.lua"}},
      {false, {"cpu/lm4f/include/tm4c_regs.h", "cpu/lm4f/include/tm4c_cpu.h"}},
      {true, {"scripts/cpu_memory.ld.lua"}},
      {true, {"scripts/systick.c.lua"}},
      {false, {"cpu/lm4f/drivers/systick.h"}},
      {true, {"scripts/uart_config.c.lua"}},
      {false, {"cpu/lm4f/drivers/lm4f_uart.h", "cpu/lm4f/drivers/lm4f_uart.c"}},
  };
  if (ethernet) {
    plan.push_back({true, {"scripts/ether_config.c.lua"}});
    plan.push_back({false, {"cpu/lm4f/drivers/tm4c_ether.h"}});
  }
  return plan;
}

const std::vector<Board>& Boards() {
  static const std::vector<Board> boards = {
      {"TM4C123GH6PM", "EK-TM4C123GXL", {"TM4C123GH6PM.vemo", "TM4C123GH6PM_port.vemo"}, ExamplePlan(false)},
      {"TM4C1294NCPDT",
       "EK-TM4C1294XL",
       {"TM4C1294NCPDT.vemo", "TM4C1294NCPDT_port.vemo", "Ethernet.vemo"},
       ExamplePlan(true)},
  };
  return boards;
}

constexpr const char* kOperations[] = {"open", "validate", "save", "generate"};

std::string ProjectOf(const Board& board) { return tavtest::PluginDir() + "/projects/" + board.target + ".tvq"; }

std::string DefinitionPath(const std::string& configDir, const char* name) {
  return configDir + "/Ostrel/cpu/lm4f/" + name;
}

constexpr const char* kHostPart = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TavProject><Host/></TavProject>\n";

tavhost::StartOptions StartOptionsOf(const std::string& chip, const std::string& target, const std::string& configDir) {
  tavhost::StartOptions options;
  options.rootDir = tavtest::ToolDir();
  options.configDir = configDir;
  options.descriptionPath = tavtest::DescriptionPath();
  options.chip = chip;
  options.target = target;
  return options;
}

// The module, loaded once; one project open at a time.
class Session {
 public:
  Session() {
    std::string error;
    if (!m_host.Load(tavtest::ModulePath(), &error)) throw std::runtime_error(error);
    m_host.SetParamAnswer("CFG_KNLMSKLVL", {1, 32, ""});
  }

  void Open(const tavhost::StartOptions& options, const std::string& project) {
    m_host.Start(options);
    m_host.Api()->OpenProjectFile(project.c_str());
  }

  void Close() {
    m_host.Finish();
    m_host.ClearMessages();
  }

  PluginApi& Api() { return *m_host.Api(); }
  tavhost::Host& Host() { return m_host; }

 private:
  tavhost::Host m_host;
};

Session& TheSession() {
  static Session session;
  return session;
}

// A project opened for the life of the object.
class OpenProject {
 public:
  OpenProject(const tavhost::StartOptions& options, const std::string& project) { TheSession().Open(options, project); }
  ~OpenProject() { TheSession().Close(); }
  OpenProject(const OpenProject&) = delete;
  OpenProject& operator=(const OpenProject&) = delete;
};

void ReadTree(const std::string& path) {
  boost::property_tree::ptree tree;
  boost::property_tree::read_xml(
      path, tree, boost::property_tree::xml_parser::no_comments | boost::property_tree::xml_parser::trim_whitespace);
  benchmark::DoNotOptimize(tree);
}

void ReadTinyXml(const std::string& path) {
  TiXmlDocument document(path);
  benchmark::DoNotOptimize(document.LoadFile());
}

// A fresh output directory for every pass; it is removed after the pass.
class OutputDirectories {
 public:
  std::string Next() {
    const std::string path = m_root.File("pass-" + std::to_string(++m_count));
    std::filesystem::create_directories(path);
    return path;
  }
  static void Remove(const std::string& path) { std::filesystem::remove_all(path); }

 private:
  tavtest::TempDir m_root;
  int m_count = 0;
};

// ---- The module's passes ------------------------------------------------------

double TimeOpen(const tavhost::StartOptions& options, const std::string& project) {
  const Stopwatch watch;
  TheSession().Open(options, project);
  const double seconds = watch.Seconds();
  TheSession().Close();
  return seconds;
}

double TimeValidate() {
  const Stopwatch watch;
  benchmark::DoNotOptimize(TheSession().Api().Validate());
  const double seconds = watch.Seconds();
  TheSession().Host().ClearMessages();
  return seconds;
}

double TimeSave(const std::string& target) {
  tavtest::WriteFile(target, kHostPart);
  const Stopwatch watch;
  benchmark::DoNotOptimize(TheSession().Api().SaveAs(target.c_str()));
  return watch.Seconds();
}

double TimeGenerate(OutputDirectories& directories) {
  const std::string output = directories.Next();
  const Stopwatch watch;
  TheSession().Api().GenerateSources(output.c_str());
  const double seconds = watch.Seconds();
  OutputDirectories::Remove(output);
  TheSession().Host().ClearMessages();
  return seconds;
}

// ---- The checks before timing ------------------------------------------------

void Require(bool condition, const std::string& what) {
  if (!condition) throw std::runtime_error(what);
}

// The module's output lines name the plan's files in the plan's order, each
// with its success line.
void CheckOutputLines(const GenerationPlan& plan, const std::string& output) {
  std::vector<std::string> names;
  const std::string success = " :" + tavtest::Cp932("成功");
  for (const tavhost::OutputLineCopy& line : TheSession().Host().OutputLines()) {
    Require(line.kind == kOutputInformation && line.text.size() > success.size() &&
                line.text.compare(line.text.size() - success.size(), success.size(), success) == 0,
            "the module's generation failed: " + line.text);
    const std::string path = line.text.substr(0, line.text.size() - success.size());
    Require(path.rfind(output + "/", 0) == 0, "an output outside the directory: " + path);
    names.push_back(path.substr(output.size() + 1));
  }
  Require(names == tavbench::OutputNames(plan), "the generation baseline's plan is not the module's order of lists");
}

void CheckGenerationBaseline(const Board& board, const tavbench::BaselineGenerator& baseline,
                             OutputDirectories& directories) {
  const std::string module = directories.Next();
  TheSession().Host().ClearMessages();
  TheSession().Api().GenerateSources(module.c_str());
  CheckOutputLines(board.plan, module);
  TheSession().Host().ClearMessages();
  const std::string bare = directories.Next();
  baseline.Generate(bare);
  const std::string differences = tavbench::CompareDirectories(module, bare);
  Require(differences.empty(), std::string("the generation baseline of ") + board.target +
                                   " does not write the module's files: " + differences);
  OutputDirectories::Remove(module);
  OutputDirectories::Remove(bare);
}

void CheckSaveBaseline(const tavbench::SaveBaseline& baseline, const tavtest::TempDir& dir) {
  const std::string module = dir.File("module.tvq");
  const std::string bare = dir.File("baseline.tvq");
  TimeSave(module);
  tavtest::WriteFile(bare, kHostPart);
  baseline.Save(bare);
  Require(tavtest::ReadFile(module) == tavtest::ReadFile(bare), "the save baseline does not write the module's file");
}

// ---- Results -------------------------------------------------------------------

struct PairResult {
  double ratio = 0;
  double moduleSeconds = 0;
  double baselineSeconds = 0;
};

std::map<std::string, PairResult>& PairResults() {
  static std::map<std::string, PairResult> results;
  return results;
}

void RunPairs(benchmark::State& state, tavbench::PairSeries& series, const std::string& key) {
  for (auto _ : state) state.SetIterationTime(series.TimePair());
  const PairResult result{series.MedianRatio(), series.MedianModule(), series.MedianBaseline()};
  PairResults()[key] = result;
  state.counters["ratio"] = result.ratio;
  state.counters["module_us"] = result.moduleSeconds * 1e6;
  state.counters["baseline_us"] = result.baselineSeconds * 1e6;
}

// ---- The pairs of the example boards -------------------------------------------

void OpenPairs(benchmark::State& state, const Board& board) {
  const tavhost::StartOptions options = StartOptionsOf(board.chip, board.target, tavtest::ConfigDir());
  const std::string project = ProjectOf(board);
  tavbench::Side module([&] { return TimeOpen(options, project); }, kSampleSeconds);
  tavbench::Side baseline(
      [&] {
        const Stopwatch watch;
        ReadTree(project);
        ReadTinyXml(tavtest::DescriptionPath());
        ReadTinyXml(DefinitionPath(tavtest::ConfigDir(), "chips.xml"));
        for (const char* file : board.definitionFiles) ReadTree(DefinitionPath(tavtest::ConfigDir(), file));
        return watch.Seconds();
      },
      kSampleSeconds);
  tavbench::PairSeries series(std::move(module), std::move(baseline));
  RunPairs(state, series, std::string("open/") + board.target);
}

void ValidatePairs(benchmark::State& state, const Board& board) {
  const std::string project = ProjectOf(board);
  const OpenProject open(StartOptionsOf(board.chip, board.target, tavtest::ConfigDir()), project);
  tavbench::Side module(TimeValidate, kSampleSeconds);
  tavbench::Side baseline(
      [&] {
        const Stopwatch watch;
        ReadTree(project);
        return watch.Seconds();
      },
      kSampleSeconds);
  tavbench::PairSeries series(std::move(module), std::move(baseline));
  RunPairs(state, series, std::string("validate/") + board.target);
}

void SavePairs(benchmark::State& state, const Board& board) {
  const OpenProject open(StartOptionsOf(board.chip, board.target, tavtest::ConfigDir()), ProjectOf(board));
  const tavtest::TempDir dir;
  const std::string reference = dir.File("reference.tvq");
  TimeSave(reference);
  const tavbench::SaveBaseline bare(tavbench::CpuSectionOf(reference));
  CheckSaveBaseline(bare, dir);
  const std::string target = dir.File("saved.tvq");
  tavbench::Side module([&] { return TimeSave(target); }, kSampleSeconds);
  tavbench::Side baseline(
      [&] {
        tavtest::WriteFile(target, kHostPart);
        const Stopwatch watch;
        bare.Save(target);
        return watch.Seconds();
      },
      kSampleSeconds);
  tavbench::PairSeries series(std::move(module), std::move(baseline));
  RunPairs(state, series, std::string("save/") + board.target);
}

void GeneratePairs(benchmark::State& state, const Board& board) {
  const OpenProject open(StartOptionsOf(board.chip, board.target, tavtest::ConfigDir()), ProjectOf(board));
  OutputDirectories directories;
  const std::string recording = directories.Next();
  const tavbench::AnswerTable answers =
      tavbench::RecordAnswers(TheSession().Host(), board.plan, tavtest::PluginDir(), recording);
  OutputDirectories::Remove(recording);
  const tavbench::BaselineGenerator bare(board.plan, tavtest::PluginDir(), tavtest::ConfigDir(), answers);
  CheckGenerationBaseline(board, bare, directories);
  tavbench::Side module([&] { return TimeGenerate(directories); }, kSampleSeconds);
  tavbench::Side baseline(
      [&] {
        const std::string output = directories.Next();
        const Stopwatch watch;
        bare.Generate(output);
        const double seconds = watch.Seconds();
        OutputDirectories::Remove(output);
        return seconds;
      },
      kSampleSeconds);
  tavbench::PairSeries series(std::move(module), std::move(baseline));
  RunPairs(state, series, std::string("generate/") + board.target);
}

// ---- Scaling on the synthetic chip ---------------------------------------------

const std::vector<tavbench::SyntheticChip>& SyntheticChips() {
  static const tavtest::TempDir directory;
  static const std::vector<tavbench::SyntheticChip> chips = [] {
    std::vector<tavbench::SyntheticChip> made;
    for (const int factor : TheSettings().factors) {
      made.push_back(tavbench::MakeSyntheticChip(factor, directory.File("x" + std::to_string(factor))));
    }
    return made;
  }();
  return chips;
}

tavhost::StartOptions StartOptionsOf(const tavbench::SyntheticChip& chip) {
  return StartOptionsOf("TM4C1294NCPDT", "EK-TM4C1294XL", chip.configDir);
}

// Seconds per run of the operation, repeated until the sample is long enough.
double SecondsPerRun(const std::function<double()>& run) {
  double total = 0;
  int runs = 0;
  do {
    total += run();
    ++runs;
  } while (total < kSampleSeconds);
  return total / runs;
}

// One sample of the operation on the chip: seconds per run.
double TimeOnChip(const std::string& operation, const tavbench::SyntheticChip& chip) {
  const tavhost::StartOptions options = StartOptionsOf(chip);
  if (operation == "open") return SecondsPerRun([&] { return TimeOpen(options, chip.projectPath); });
  const OpenProject open(options, chip.projectPath);
  if (operation == "validate") return SecondsPerRun(TimeValidate);
  if (operation == "save") {
    const tavtest::TempDir dir;
    return SecondsPerRun([&] { return TimeSave(dir.File("saved.tvq")); });
  }
  OutputDirectories directories;
  return SecondsPerRun([&] { return TimeGenerate(directories); });
}

struct ScalingResult {
  std::vector<double> perKilobyte;   // median seconds per kB of definitions, per factor
  std::vector<double> ratioToFirst;  // median per-round ratio of the per-kB time to the first factor's
};

std::map<std::string, ScalingResult>& ScalingResults() {
  static std::map<std::string, ScalingResult> results;
  return results;
}

// Every round times each factor once, in turn, so the ratios of a round
// share the machine's load.
void ScalingRounds(benchmark::State& state, const std::string& operation) {
  const auto& chips = SyntheticChips();
  std::vector<std::vector<double>> perKilobyte(chips.size());
  std::vector<std::vector<double>> ratios(chips.size());
  for (auto _ : state) {
    double total = 0;
    std::vector<double> round;
    for (const tavbench::SyntheticChip& chip : chips) {
      const double seconds = TimeOnChip(operation, chip);
      total += seconds;
      round.push_back(seconds / (static_cast<double>(chip.definitionBytes) / 1024.0));
    }
    for (size_t i = 0; i < chips.size(); ++i) {
      perKilobyte[i].push_back(round[i]);
      ratios[i].push_back(round[i] / round[0]);
    }
    state.SetIterationTime(total);
  }
  ScalingResult& result = ScalingResults()[operation];
  result.perKilobyte.clear();
  result.ratioToFirst.clear();
  for (size_t i = 0; i < chips.size(); ++i) {
    result.perKilobyte.push_back(tavbench::Median(perKilobyte[i]));
    result.ratioToFirst.push_back(tavbench::Median(ratios[i]));
    state.counters["x" + std::to_string(chips[i].factor) + "_us_per_kB"] = result.perKilobyte.back() * 1e6;
  }
}

// ---- Registration and the summary ------------------------------------------------

void RegisterAll() {
  using Measure = void (*)(benchmark::State&, const Board&);
  const Measure measures[] = {OpenPairs, ValidatePairs, SavePairs, GeneratePairs};
  for (const Board& board : Boards()) {
    for (size_t i = 0; i < std::size(kOperations); ++i) {
      const std::string name = std::string(kOperations[i]) + "/" + board.target;
      benchmark::RegisterBenchmark(name.c_str(), measures[i], board)
          ->Iterations(TheSettings().pairs)
          ->UseManualTime()
          ->Unit(benchmark::kMicrosecond);
    }
  }
  if (TheSettings().factors.empty()) return;
  for (const char* operation : kOperations) {
    benchmark::RegisterBenchmark((std::string("scaling/") + operation).c_str(), ScalingRounds, std::string(operation))
        ->Iterations(TheSettings().rounds)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
}

// Two decimals, or two significant digits for a figure below 0.01, which
// would otherwise print as 0.00.
std::string Figure(double value) {
  std::ostringstream text;
  if (value != 0 && std::fabs(value) < 0.01) {
    text << std::setprecision(2) << value;
  } else {
    text << std::fixed << std::setprecision(2) << value;
  }
  return text.str();
}

void PrintSummary() {
  std::cout << std::fixed << std::setprecision(2);
  if (!PairResults().empty()) {
    std::cout << "\nThe module against its baselines (median of " << TheSettings().pairs << " alternating pairs):\n";
    for (const Board& board : Boards()) {
      std::cout << board.target << "\n";
      for (const char* operation : kOperations) {
        const auto it = PairResults().find(std::string(operation) + "/" + board.target);
        if (it != PairResults().end()) std::cout << "  " << operation << " " << Figure(it->second.ratio) << "x\n";
      }
    }
  }
  if (!ScalingResults().empty()) {
    const auto& chips = SyntheticChips();
    std::cout << "\nScaling on the synthetic TM4C1294NCPDT (time per kB of its definitions; ratio to "
              << chips.front().factor << "x):\n  definitions:";
    for (const auto& chip : chips) {
      std::cout << "  " << chip.factor << "x " << static_cast<double>(chip.definitionBytes) / 1024.0 << " kB";
    }
    std::cout << "\n";
    for (const char* operation : kOperations) {
      const auto it = ScalingResults().find(operation);
      if (it == ScalingResults().end()) continue;
      std::cout << "  " << std::left << std::setw(9) << operation << std::right;
      for (size_t i = 0; i < chips.size(); ++i) {
        std::cout << "  " << chips[i].factor << "x " << Figure(it->second.perKilobyte[i] * 1e6) << " us/kB ("
                  << Figure(it->second.ratioToFirst[i]) << "x)";
      }
      std::cout << "\n";
    }
  }
}

// Takes this benchmark's own options out of the arguments.
void TakeOwnOptions(int* argc, char** argv) {
  Settings& settings = TheSettings();
  int kept = 1;
  for (int i = 1; i < *argc; ++i) {
    const std::string argument = argv[i];
    const auto value = [&](const char* option) -> const char* {
      const size_t length = std::strlen(option);
      return argument.compare(0, length, option) == 0 ? argv[i] + length : nullptr;
    };
    if (const char* pairs = value("--pairs=")) {
      settings.pairs = std::max(1, std::atoi(pairs));
    } else if (const char* rounds = value("--scaling_rounds=")) {
      settings.rounds = std::max(1, std::atoi(rounds));
    } else if (const char* factors = value("--scaling=")) {
      settings.factors.clear();
      std::stringstream list(factors);
      for (std::string factor; std::getline(list, factor, ',');) {
        if (std::atoi(factor.c_str()) > 0) settings.factors.push_back(std::atoi(factor.c_str()));
      }
    } else {
      argv[kept++] = argv[i];
    }
  }
  *argc = kept;
}

}  // namespace

int main(int argc, char** argv) {
  tavwin::SetMessageBoxHandler([](const tavwin::MessageBoxRecord& box) {
    std::cerr << "[message box] " << box.text << "\n";
    return IDOK;
  });
  TakeOwnOptions(&argc, argv);
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  try {
    benchmark::RunSpecifiedBenchmarks();
  } catch (const std::exception& error) {
    std::cerr << "module_benchmark: " << error.what() << "\n";
    return 1;
  }
  PrintSummary();
  benchmark::Shutdown();
  return 0;
}
