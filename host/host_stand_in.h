// The host stand-in: loads the plug-in module as the configuration tool does,
// owns the frame window that receives the module's messages, records every
// message (copying what the module only lends for the call), answers
// parameter and peripheral requests from tables, and drives the entries and
// host commands.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <tavwin/frame_wnd.h>
#include <tavwin/module_state.h>

#include "core/host_protocol.h"

namespace tavhost {

struct OutputLineCopy {
  int32_t kind = 0;
  int32_t reserved = 0;
  uint32_t length = 0;
  std::string text;  // CP932, `length` bytes
};

struct ParamQueryCopy {
  std::string name;
  int32_t type = 0;
  int32_t index = 0;
  int32_t mode = 0;
  intptr_t setValue = 0;  // the out field of a set request
  bool outIsNull = false;
  const void* requester = nullptr;
  std::string key;  // peripheral requests only
};

struct RecordedMessage {
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;  // only for identity checks: what it points at was lent
  std::optional<OutputLineCopy> output;
  std::optional<ParamQueryCopy> query;
  std::string kernelObject;  // what the kernel-object reader took from a lent object
  LRESULT answer = 0;
};

// How the host answers one request: the result, and the value it writes
// into the out field of a get request.
struct ParamAnswer {
  int32_t result = 1;
  int32_t integer = 0;
  std::string text;
};

struct StartOptions {
  uint16_t languageId = 1041;
  std::string rootDir;
  std::string configDir;
  std::string vendor = "Texas Instruments";
  std::string chip;
  std::string target = "-";
  std::string descriptionPath;
};

class Host {
 public:
  Host();
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // dlopen and the three exports.
  bool Load(const std::string& modulePath, std::string* error);
  void Unload();
  bool IsLoaded() const { return m_module != nullptr; }

  PluginApi* Api() const;
  int32_t Start(const StartOptions& options);
  void Finish();
  int32_t Command(uint32_t code, int32_t index, void* data);

  CFrameWnd& Frame() { return *m_frame; }
  const StartOptions& LastStart() const { return m_start; }

  const std::vector<RecordedMessage>& Messages() const { return m_messages; }
  std::vector<OutputLineCopy> OutputLines() const;
  void ClearMessages() { m_messages.clear(); }

  // Answers of HostMsgParam and HostMsgPeripheral, by name and index; an
  // answer without index serves every index. Unlisted requests answer 0.
  void SetParamAnswer(const std::string& name, const ParamAnswer& answer);
  void SetParamAnswer(const std::string& name, int32_t index, const ParamAnswer& answer);
  void SetPeripheralAnswer(const std::string& name, const std::string& key, const ParamAnswer& answer);
  void ClearAnswers();

  // Reads a kernel object while the module lends it (0x8003, 0x8004).
  using KernelObjectReader = std::function<std::string(WPARAM kind, LPARAM object)>;
  void SetKernelObjectReader(KernelObjectReader reader) { m_kernelObjectReader = std::move(reader); }

  // Called by the frame window for every message of the module.
  LRESULT OnModuleMessage(UINT message, WPARAM wParam, LPARAM lParam, bool* handled);

 private:
  const ParamAnswer* FindParamAnswer(const char* name, int32_t index) const;
  LRESULT AnswerQuery(const ParamAnswer* answer, int32_t type, int32_t mode, void* out) const;

  std::unique_ptr<CFrameWnd> m_frame;
  void* m_module = nullptr;
  GetPluginApiFn m_getPluginApi = nullptr;
  ZOVApStartPluginFn m_startPlugin = nullptr;
  ZOVApFinishPluginFn m_finishPlugin = nullptr;
  StartOptions m_start;
  std::vector<RecordedMessage> m_messages;
  std::map<std::pair<std::string, int32_t>, ParamAnswer> m_indexedAnswers;
  std::map<std::string, ParamAnswer> m_answers;
  std::map<std::pair<std::string, std::string>, ParamAnswer> m_peripheralAnswers;
  KernelObjectReader m_kernelObjectReader;
};

}  // namespace tavhost
