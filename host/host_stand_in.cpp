#include "host/host_stand_in.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>

namespace tavhost {
namespace {

class HostFrame : public CFrameWnd {
 public:
  explicit HostFrame(Host& host) : host_(host) {}

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    bool handled = false;
    const LRESULT answer = host_.OnModuleMessage(message, wParam, lParam, &handled);
    return handled ? answer : CFrameWnd::WindowProc(message, wParam, lParam);
  }

 private:
  Host& host_;
};

ParamQueryCopy CopyQuery(const char* name, int32_t type, int32_t index, int32_t mode, void* out,
                         const void* requester) {
  ParamQueryCopy copy;
  copy.name = name ? name : "";
  copy.type = type;
  copy.index = index;
  copy.mode = mode;
  copy.outIsNull = out == nullptr;
  copy.setValue = mode == kParamSet ? SetRequestValue(out) : 0;
  copy.requester = requester;
  return copy;
}

}  // namespace

Host::Host() : frame_(std::make_unique<HostFrame>(*this)) {
  // The tool's main window is on screen, so the forms inside it are visible.
  frame_->Create(nullptr, "tavhost", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 1024, 768});
  AfxGetModuleState()->m_pMainWnd = frame_.get();
  AfxGetModuleState()->m_strAppName = "tavhost";
}

Host::~Host() {
  Finish();
  Unload();
  if (AfxGetModuleState()->m_pMainWnd == frame_.get()) AfxGetModuleState()->m_pMainWnd = nullptr;
  frame_->DestroyWindow();
}

bool Host::Load(const std::string& modulePath, std::string* error) {
  Unload();
  void* module = dlopen(modulePath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    if (error) *error = dlerror();
    return false;
  }
  getPluginApi_ = reinterpret_cast<GetPluginApiFn>(dlsym(module, kGetPluginApiExport));
  startPlugin_ = reinterpret_cast<ZOVApStartPluginFn>(dlsym(module, kStartPluginExport));
  finishPlugin_ = reinterpret_cast<ZOVApFinishPluginFn>(dlsym(module, kFinishPluginExport));
  if (!getPluginApi_ || !startPlugin_ || !finishPlugin_) {
    if (error) *error = "the module lacks one of its exports";
    dlclose(module);
    getPluginApi_ = nullptr;
    startPlugin_ = nullptr;
    finishPlugin_ = nullptr;
    return false;
  }
  module_ = module;
  return true;
}

void Host::Unload() {
  if (!module_) return;
  dlclose(module_);
  module_ = nullptr;
  getPluginApi_ = nullptr;
  startPlugin_ = nullptr;
  finishPlugin_ = nullptr;
}

PluginApi* Host::Api() const { return getPluginApi_ ? getPluginApi_() : nullptr; }

int32_t Host::Start(const StartOptions& options) {
  start_ = options;
  const HostStartInfo info{frame_.get(), start_.languageId, start_.rootDir.c_str(), start_.configDir.c_str()};
  const ChipSelection chip{start_.vendor.c_str(), start_.chip.c_str(), start_.target.c_str()};
  return startPlugin_ ? startPlugin_(&info, &chip, start_.descriptionPath.c_str()) : -1;
}

void Host::Finish() {
  if (finishPlugin_) finishPlugin_();
}


int32_t Host::Command(uint32_t code, int32_t index, void* data) {
  PluginApi* api = Api();
  return api ? api->Command(code, index, data) : 0;
}

std::vector<OutputLineCopy> Host::OutputLines() const {
  std::vector<OutputLineCopy> lines;
  for (const RecordedMessage& message : messages_) {
    if (message.output) lines.push_back(*message.output);
  }
  return lines;
}

void Host::SetParamAnswer(const std::string& name, const ParamAnswer& answer) { answers_[name] = answer; }

void Host::SetParamAnswer(const std::string& name, int32_t index, const ParamAnswer& answer) {
  indexedAnswers_[{name, index}] = answer;
}

void Host::SetPeripheralAnswer(const std::string& name, const std::string& key, const ParamAnswer& answer) {
  peripheralAnswers_[{name, key}] = answer;
}

void Host::ClearAnswers() {
  answers_.clear();
  indexedAnswers_.clear();
  peripheralAnswers_.clear();
}

const ParamAnswer* Host::FindParamAnswer(const char* name, int32_t index) const {
  const std::string key = name ? name : "";
  const auto indexed = indexedAnswers_.find({key, index});
  if (indexed != indexedAnswers_.end()) return &indexed->second;
  const auto any = answers_.find(key);
  return any == answers_.end() ? nullptr : &any->second;
}

LRESULT Host::AnswerQuery(const ParamAnswer* answer, int32_t type, int32_t mode, void* out) const {
  if (!answer) return 0;
  if (mode == kParamGet && out) {
    if (type == kParamText) {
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
        record.output = OutputLineCopy{line->kind, line->reserved, line->length,
                                       line->text ? std::string(line->text, line->length) : std::string()};
      }
      break;
    }
    case HostMsgAddKernelObject:
    case HostMsgRemoveKernelObject:
      if (kernelObjectReader_) record.kernelObject = kernelObjectReader_(wParam, lParam);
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
        record.query->key = query->key ? query->key : "";
        const auto it = peripheralAnswers_.find({record.query->name, record.query->key});
        record.answer = AnswerQuery(it == peripheralAnswers_.end() ? nullptr : &it->second, query->type,
                                    query->mode, query->out);
      }
      break;
    }
    default:
      *handled = false;
      return 0;
  }
  messages_.push_back(std::move(record));
  return messages_.back().answer;
}

}  // namespace tavhost
