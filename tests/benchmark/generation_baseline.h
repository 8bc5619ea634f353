// The baseline of generation: the module's lists in the module's order done
// with the bare libraries. Each script list runs in a fresh Lua state with
// the libraries, bit and lfs, and the three script functions answer from a
// table of the module's own answers for the project, recorded once; each
// copy goes to a temporary file that is synced and renamed over the target,
// one copy after the other.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavhost {
class Host;
}

namespace tavbench {

struct GenerationList {
  bool scripts = true;             // a script list; otherwise a copy list
  std::vector<std::string> files;  // scripts below the plug-in directory, copies below the Ostrel directory
};
using GenerationPlan = std::vector<GenerationList>;

// The file names the plan writes into the output directory, in its order.
std::vector<std::string> OutputNames(const GenerationPlan& plan);

// What the script functions answer, by name and index.
class AnswerTable {
 public:
  void AddInteger(const char* name, int32_t index, int32_t value);
  void AddText(const char* name, int32_t index, std::optional<std::string> text);
  // 0 for a request that was not recorded, as for one that was not answered.
  int32_t Integer(const char* name, int32_t index) const;
  // Null for nil.
  const std::string* Text(const char* name, int32_t index) const;
  size_t Size() const { return m_integers.size() + m_texts.size(); }

 private:
  template <typename Value>
  using ByName = std::unordered_map<std::string_view, std::unordered_map<int32_t, Value>>;
  std::string_view Keep(const char* name);

  std::deque<std::string> m_names;
  ByName<int32_t> m_integers;
  ByName<std::optional<std::string>> m_texts;
};

// Runs the plan's scripts once with script functions that ask the module
// through the host command 0x800C, as the module's own functions ask its
// document, and records every answer.
AnswerTable RecordAnswers(tavhost::Host& host, const GenerationPlan& plan, const std::string& pluginDir,
                          const std::string& outputDir);

class BaselineGenerator {
 public:
  BaselineGenerator(GenerationPlan plan, std::string pluginDir, std::string configDir, const AnswerTable& answers)
      : m_plan(std::move(plan)),
        m_pluginDir(std::move(pluginDir)),
        m_configDir(std::move(configDir)),
        m_answers(answers) {}
  void Generate(const std::string& outputDir) const;

 private:
  GenerationPlan m_plan;
  std::string m_pluginDir;
  std::string m_configDir;
  const AnswerTable& m_answers;
};

// Empty when both directories hold the same files byte for byte, else what differs.
std::string CompareDirectories(const std::string& expected, const std::string& actual);

}  // namespace tavbench
