/*
 * Loads a plug-in module and plays the host for it. Start hands the module a frame window; what
 * the module sends there passes through HostFrame to Host::OnModuleMessage, which copies the lent
 * data into a record, looks up an answer in tables filled beforehand and returns it. The records
 * pile up until they are cleared, and OutputLines picks the printed lines out of them. Load has to
 * come before Start, and Finish before Unload, because Unload drops the pointers that Finish calls
 * through.
 */
#include "host/host_stand_in.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>

namespace tavhost {
namespace {

class HostFrame : public CFrameWnd {
 public:
  explicit HostFrame(Host& host) : m_host(host) {}

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    bool handled = false;
    // The host sees a message first; one that it leaves unhandled gets the usual frame window
    // treatment.
    const LRESULT answer = m_host.OnModuleMessage(message, wParam, lParam, &handled);
    return handled ? answer : CFrameWnd::WindowProc(message, wParam, lParam);
  }

 private:
  Host& m_host;
};

ParamQueryCopy CopyQuery(const char* name, int32_t type, int32_t index, int32_t mode, void* out,
                         const void* requester) {
  ParamQueryCopy copy;
  copy.name = name ? name : "";
  copy.type = type;
  copy.index = index;
  copy.mode = mode;
  copy.outIsNull = out == nullptr;
  // In a set request the out field carries the value itself instead of a place to write to, so it
  // is recorded as a number; for other modes 0 is stored.
  copy.setValue = mode == kParamSet ? SetRequestValue(out) : 0;
  copy.requester = requester;
  return copy;
}

}  // namespace

// The frame gets a reference to a Host whose later members are not built yet. That holds because
// the window is created only in the body, when the message list and the answer tables exist.
Host::Host() : m_frame(std::make_unique<HostFrame>(*this)) {
  // The tool's main window is on screen, so the forms inside it are visible.
  m_frame->Create(nullptr, "tavhost", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 1024, 768});
  AfxGetModuleState()->m_pMainWnd = m_frame.get();
  AfxGetModuleState()->m_strAppName = "tavhost";
}

Host::~Host() {
  // The module finishes while the frame it was given still exists; the window is destroyed last.
  Finish();
  Unload();
  if (AfxGetModuleState()->m_pMainWnd == m_frame.get()) AfxGetModuleState()->m_pMainWnd = nullptr;
  m_frame->DestroyWindow();
}

bool Host::Load(const std::string& modulePath, std::string* error) {
  Unload();
  // RTLD_NOW makes a module with unresolved functions fail here and not at some later call.
  void* module = dlopen(modulePath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    if (error) *error = dlerror();
    return false;
  }
  m_getPluginApi = reinterpret_cast<GetPluginApiFn>(dlsym(module, kGetPluginApiExport));
  m_startPlugin = reinterpret_cast<ZOVApStartPluginFn>(dlsym(module, kStartPluginExport));
  m_finishPlugin = reinterpret_cast<ZOVApFinishPluginFn>(dlsym(module, kFinishPluginExport));
  if (!m_getPluginApi || !m_startPlugin || !m_finishPlugin) {
    if (error) *error = "the module lacks one of its exports";
    dlclose(module);
    m_getPluginApi = nullptr;
    m_startPlugin = nullptr;
    m_finishPlugin = nullptr;
    return false;
  }
  // Set only once all three exports are found, so a loaded module implies that the three pointers
  // are usable.
  m_module = module;
  return true;
}

void Host::Unload() {
  if (!m_module) return;
  dlclose(m_module);
  m_module = nullptr;
  m_getPluginApi = nullptr;
  m_startPlugin = nullptr;
  m_finishPlugin = nullptr;
}

PluginApi* Host::Api() const { return m_getPluginApi ? m_getPluginApi() : nullptr; }

int32_t Host::Start(const StartOptions& options) {
  // The pointers passed below point into this copy, so the strings stay valid after the call,
  // until the next Start, even if the caller's options are gone.
  m_start = options;
  const HostStartInfo info{m_frame.get(), m_start.languageId, m_start.rootDir.c_str(), m_start.configDir.c_str()};
  const ChipSelection chip{m_start.vendor.c_str(), m_start.chip.c_str(), m_start.target.c_str()};
  return m_startPlugin ? m_startPlugin(&info, &chip, m_start.descriptionPath.c_str()) : -1;
}

void Host::Finish() {
  // The destructor calls this as well, so the export can run again after an explicit Finish.
  if (m_finishPlugin) m_finishPlugin();
}

int32_t Host::Command(uint32_t code, int32_t index, void* data) {
  PluginApi* api = Api();
  return api ? api->Command(code, index, data) : 0;
}

std::vector<OutputLineCopy> Host::OutputLines() const {
  std::vector<OutputLineCopy> lines;
  for (const RecordedMessage& message : m_messages) {
    if (message.output) lines.push_back(*message.output);
  }
  return lines;
}

void Host::SetParamAnswer(const std::string& name, const ParamAnswer& answer) { m_answers[name] = answer; }

void Host::SetParamAnswer(const std::string& name, int32_t index, const ParamAnswer& answer) {
  m_indexedAnswers[{name, index}] = answer;
}

void Host::SetPeripheralAnswer(const std::string& name, const std::string& key, const ParamAnswer& answer) {
  m_peripheralAnswers[{name, key}] = answer;
}

void Host::ClearAnswers() {
  m_answers.clear();
  m_indexedAnswers.clear();
  m_peripheralAnswers.clear();
}

const ParamAnswer* Host::FindParamAnswer(const char* name, int32_t index) const {
  const std::string key = name ? name : "";
  // An answer for the exact index wins over the general one: with both set for a name and index 2
  // listed, index 2 gets its own and index 3 the general one.
  const auto indexed = m_indexedAnswers.find({key, index});
  if (indexed != m_indexedAnswers.end()) return &indexed->second;
  const auto any = m_answers.find(key);
  return any == m_answers.end() ? nullptr : &any->second;
}

LRESULT Host::AnswerQuery(const ParamAnswer* answer, int32_t type, int32_t mode, void* out) const {
  if (!answer) return 0;
  if (mode == kParamGet && out) {
    if (type == kParamText) {
      // One byte is kept for the closing null, so a longer text is cut to kParamTextSize - 1
      // bytes.
      const size_t count = std::min(answer->text.size(), static_cast<size_t>(kParamTextSize - 1));
      std::memcpy(out, answer->text.data(), count);
      static_cast<char*>(out)[count] = '\0';
    } else {
      *static_cast<int32_t*>(out) = answer->integer;
    }
  }
  return answer->result;
}

LRESULT Host::OnModuleMessage(UINT message, WPARAM wParam, LPARAM lParam, bool* handled) {
  RecordedMessage record;
  record.message = message;
  record.wParam = wParam;
  record.lParam = lParam;
  *handled = true;
  switch (message) {
    case HostMsgOutputLine: {
      const auto* line = reinterpret_cast<const HostOutputLine*>(lParam);
      if (line) {
        // The text is taken by its length, not up to a null. A null text is stored as empty, with
        // the length still as sent.
        record.output = OutputLineCopy{line->kind, line->reserved, line->length,
                                       line->text ? std::string(line->text, line->length) : std::string()};
      }
      break;
    }
    case HostMsgAddKernelObject:
    case HostMsgRemoveKernelObject:
      if (m_kernelObjectReader) record.kernelObject = m_kernelObjectReader(wParam, lParam);
      break;
    case HostMsgParam: {
      auto* query = reinterpret_cast<ParamQuery*>(lParam);
      if (query) {
        record.query = CopyQuery(query->name, query->type, query->index, query->mode, query->out, query->requester);
        record.answer = AnswerQuery(FindParamAnswer(query->name, query->index), query->type, query->mode, query->out);
      }
      break;
    }
    case HostMsgPeripheral: {
      auto* query = reinterpret_cast<PeripheralQuery*>(lParam);
      if (query) {
        record.query = CopyQuery(query->name, query->type, query->index, query->mode, query->out, query->requester);
        // CopyQuery has just filled record.query, and the lookup uses its copies, in which a null
        // name or key has become an empty string.
        record.query->key = query->key ? query->key : "";
        const auto it = m_peripheralAnswers.find({record.query->name, record.query->key});
        record.answer =
            AnswerQuery(it == m_peripheralAnswers.end() ? nullptr : &it->second, query->type, query->mode, query->out);
      }
      break;
    }
    // Returns before the record is stored, so ordinary window messages do not end up in the list.
    default: *handled = false; return 0;
  }
  m_messages.push_back(std::move(record));
  return m_messages.back().answer;
}

}  // namespace tavhost
