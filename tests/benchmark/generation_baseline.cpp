/*
 * Builds the reference output of a generation plan and compares two output trees. RecordAnswers
 * runs the plan's Lua scripts against a host and stores what each parameter query returned;
 * BaselineGenerator then runs the scripts on that stored table alone and also copies the plan's
 * plain files. Both go through RunScripts, where an AnswerSource bound into the script functions
 * decides where answers come from. A query missing from the table reads as 0 or nil, so the
 * recording must cover what the scripts will ask.
 */
#include "tests/benchmark/generation_baseline.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

#include <lua.hpp>

#include "core/bit_library.h"
#include "core/host_protocol.h"
#include "host/host_stand_in.h"

// Declared by hand at global scope with C linkage, so that the name matches the symbol of the C
// library.
extern "C" int luaopen_lfs(lua_State* state);

namespace tavbench {
namespace {

// The answers behind the script functions of a state.
class AnswerSource {
 public:
  virtual ~AnswerSource() = default;
  virtual int32_t Integer(const char* name, int32_t index) = 0;
  virtual const std::string* Text(const char* name, int32_t index) = 0;
};

class TableSource : public AnswerSource {
 public:
  explicit TableSource(const AnswerTable& table) : m_table(table) {}
  int32_t Integer(const char* name, int32_t index) override { return m_table.Integer(name, index); }
  const std::string* Text(const char* name, int32_t index) override { return m_table.Text(name, index); }

 private:
  // Only a reference: the table must outlive this source and the scripts that use it.
  const AnswerTable& m_table;
};

// Asks the module's document through the host command, as the module's own
// script functions ask it (no requester), and keeps each answer.
class RecordingSource : public AnswerSource {
 public:
  RecordingSource(tavhost::Host& host, AnswerTable& table) : m_host(host), m_table(table) {}
  int32_t Integer(const char* name, int32_t index) override {
    int32_t value = 0;
    ParamQuery query{name, kParamInteger, index, kParamGet, &value, nullptr};
    m_host.Command(CmdGetParam, kQueryCommandIndex, &query);
    // The command's result is not looked at, so a query that leaves value untouched is recorded as
    // 0.
    m_table.AddInteger(name, index, value);
    return value;
  }
  const std::string* Text(const char* name, int32_t index) override {
    char buffer[256] = {};
    ParamQuery query{name, kParamText, index, kParamGet, buffer, nullptr};
    const int32_t answer = m_host.Command(CmdGetParam, kQueryCommandIndex, &query);
    // A zero answer is stored as an empty optional, which the script later sees as nil; an empty
    // text with a nonzero answer stays an empty string.
    m_table.AddText(name, index, answer ? std::optional<std::string>(buffer) : std::nullopt);
    // Returns the table's own copy, because buffer ends with this call.
    return m_table.Text(name, index);
  }

 private:
  tavhost::Host& m_host;
  AnswerTable& m_table;
};

AnswerSource* SourceOf(lua_State* state) {
  return static_cast<AnswerSource*>(lua_touserdata(state, lua_upvalueindex(1)));
}

int OutputFile(lua_State* state) {
  lua_pushvalue(state, lua_upvalueindex(1));
  return 1;
}

int ParamInteger(lua_State* state) {
  const char* name = lua_tostring(state, 1);
  const auto index = static_cast<int32_t>(lua_tonumber(state, 2));
  // A first argument that is neither string nor number gives a null name and the answer 0. A
  // missing or non-numeric index becomes 0.
  lua_pushnumber(state, name ? SourceOf(state)->Integer(name, index) : 0);
  return 1;
}

int ParamString(lua_State* state) {
  const char* name = lua_tostring(state, 1);
  const std::string* text = name ? SourceOf(state)->Text(name, static_cast<int32_t>(lua_tonumber(state, 2))) : nullptr;
  if (text) {
    lua_pushlstring(state, text->data(), text->size());
  } else {
    lua_pushnil(state);
  }
  return 1;
}

void Register(lua_State* state, const char* name, lua_CFunction function, AnswerSource& source) {
  // The pointer is taken from an AnswerSource reference, so SourceOf gets back exactly the type it
  // casts to. Lua does not own it; the source must live until the state is closed.
  lua_pushlightuserdata(state, &source);
  lua_pushcclosure(state, function, 1);
  lua_setglobal(state, name);
}

std::string FileNameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// The output of a script: its file name without its last extension.
std::string ScriptOutputName(const std::string& script) {
  // Only the last extension goes: "gen/config.c.lua" gives "config.c".
  return std::filesystem::path(script).filename().replace_extension().string();
}

// One fresh state for the list, the scripts one after the other in it.
void RunScripts(const GenerationList& list, AnswerSource& source, const std::string& pluginDir,
                const std::string& outputDir, std::vector<std::string>* errors) {
  // Globals set by one script remain visible to the later scripts of the same list, but not to
  // another list.
  lua_State* state = luaL_newstate();
  luaL_openlibs(state);
  lua_pushcfunction(state, luaopen_bit);
  lua_call(state, 0, 0);
  lua_pushcfunction(state, luaopen_lfs);
  lua_call(state, 0, 0);
  Register(state, "ZOVAGetParamString", ParamString, source);
  Register(state, "ZOVAGetParamInteger", ParamInteger, source);
  for (const std::string& file : list.files) {
    const std::string output = outputDir + "/" + ScriptOutputName(file);
    lua_pushlstring(state, output.data(), output.size());
    // Bound anew for each script, so that ZOVAGetOutputFile returns the path of the script about
    // to run.
    lua_pushcclosure(state, OutputFile, 1);
    lua_setglobal(state, "ZOVAGetOutputFile");
    const std::string script = pluginDir + "/" + file;
    if (luaL_loadfile(state, script.c_str()) != 0 || lua_pcall(state, 0, 0, 0) != 0) {
      // An error value that is no string or number has no text, so the script's path is reported
      // instead. The loop goes on with the next script either way.
      if (errors) errors->push_back(lua_tostring(state, -1) ? lua_tostring(state, -1) : script);
    }
    lua_settop(state, 0);
  }
  lua_close(state);
}

// A copy unless the target is as new: a temporary file beside the target,
// synced, renamed over it, and given the source's times.
void CopyIfNewer(const std::string& source, const std::string& target, std::vector<std::string>* errors) {
  struct stat from {};
  struct stat to {};
  if (::stat(source.c_str(), &from) != 0) {
    if (errors) errors->push_back("no source " + source);
    return;
  }
  // Times are compared in whole seconds. A target of time 100 is kept for a source of 100 and
  // replaced for one of 101; a missing target fails the stat and is copied.
  if (::stat(target.c_str(), &to) == 0 && to.st_mtime >= from.st_mtime) return;
  const std::string temporary = target + ".copy";
  std::error_code error;
  std::filesystem::copy_file(source, temporary, std::filesystem::copy_options::overwrite_existing, error);
  const int fd = ::open(temporary.c_str(), O_WRONLY);
  const bool synced = fd >= 0 && ::fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  struct utimbuf times {};
  times.actime = from.st_atime;
  times.modtime = from.st_mtime;
  // The order matters: a failed copy or sync stops before the rename, leaving the old target in
  // place. Setting the source's time last makes the next run find equal times and skip the file.
  if (error || !synced || ::rename(temporary.c_str(), target.c_str()) != 0 || ::utime(target.c_str(), &times) != 0) {
    if (errors) errors->push_back("cannot copy " + source);
  }
}

// Maps each regular file's path relative to the directory to its bytes. Empty subdirectories leave
// no entry, and a directory that cannot be opened throws.
std::map<std::string, std::string> FilesBelow(const std::string& directory) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[std::filesystem::relative(entry.path(), directory).string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

}  // namespace

// Names come in plan order with duplicates kept, by the same rules that Generate uses for its
// targets. Copied files lose their directory: "sub/start.c" gives "start.c".
std::vector<std::string> OutputNames(const GenerationPlan& plan) {
  std::vector<std::string> names;
  for (const GenerationList& list : plan) {
    for (const std::string& file : list.files)
      names.push_back(list.scripts ? ScriptOutputName(file) : FileNameOf(file));
  }
  return names;
}

// Returns a view of a stored name, reusing the one already held by either map, so a name asked
// many times is stored once. The maps' keys point into m_names, whose strings must therefore stay
// in place while the maps are used.
std::string_view AnswerTable::Keep(const char* name) {
  const auto known = m_integers.find(name);
  if (known != m_integers.end()) return known->first;
  const auto knownText = m_texts.find(name);
  if (knownText != m_texts.end()) return knownText->first;
  m_names.emplace_back(name);
  return m_names.back();
}

void AnswerTable::AddInteger(const char* name, int32_t index, int32_t value) { m_integers[Keep(name)][index] = value; }

// A repeated name and index overwrites the earlier answer, so the last one recorded is replayed.
void AnswerTable::AddText(const char* name, int32_t index, std::optional<std::string> text) {
  m_texts[Keep(name)][index] = std::move(text);
}

int32_t AnswerTable::Integer(const char* name, int32_t index) const {
  const auto byName = m_integers.find(name);
  if (byName == m_integers.end()) return 0;
  const auto byIndex = byName->second.find(index);
  return byIndex == byName->second.end() ? 0 : byIndex->second;
}

const std::string* AnswerTable::Text(const char* name, int32_t index) const {
  const auto byName = m_texts.find(name);
  if (byName == m_texts.end()) return nullptr;
  const auto byIndex = byName->second.find(index);
  // An unrecorded index and a recorded refusal both give null. Otherwise the pointer leads into
  // the table and holds only while that entry is unchanged.
  return byIndex == byName->second.end() || !byIndex->second ? nullptr : &*byIndex->second;
}

AnswerTable RecordAnswers(tavhost::Host& host, const GenerationPlan& plan, const std::string& pluginDir,
                          const std::string& outputDir) {
  AnswerTable table;
  RecordingSource source(host, table);
  for (const GenerationList& list : plan) {
    // The scripts really run and write to outputDir. Their errors are dropped, and answers
    // gathered before a failure stay in the table. Copy lists ask nothing and are skipped.
    if (list.scripts) RunScripts(list, source, pluginDir, outputDir, nullptr);
  }
  return table;
}

void BaselineGenerator::Generate(const std::string& outputDir) const {
  TableSource source(m_answers);
  std::vector<std::string> errors;
  for (const GenerationList& list : m_plan) {
    if (list.scripts) {
      RunScripts(list, source, m_pluginDir, outputDir, &errors);
    } else {
      for (const std::string& file : list.files) {
        CopyIfNewer(m_configDir + "/Ostrel/" + file, outputDir + "/" + FileNameOf(file), &errors);
      }
    }
  }
  // The whole plan is run before this throws, and only the first error is reported.
  if (!errors.empty()) throw std::runtime_error("the generation baseline failed: " + errors.front());
}

// An empty result means equal trees. With a and b expected, and a changed b and a new c found, it
// returns "a is missing; b differs; c is extra; ". The sorted maps keep that order stable.
std::string CompareDirectories(const std::string& expected, const std::string& actual) {
  const auto want = FilesBelow(expected);
  const auto got = FilesBelow(actual);
  std::ostringstream differences;
  for (const auto& [name, content] : want) {
    const auto it = got.find(name);
    if (it == got.end()) {
      differences << name << " is missing; ";
    } else if (it->second != content) {
      differences << name << " differs; ";
    }
  }
  for (const auto& [name, content] : got) {
    if (!want.count(name)) differences << name << " is extra; ";
  }
  return differences.str();
}

}  // namespace tavbench
