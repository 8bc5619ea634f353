// The host protocol: the records that cross between the host and the module,
// the window messages the module sends to the host, the host command codes,
// the kernel-object kinds and the entry table. The host includes this header
// and nothing else of the module (besides the kernel-object declarations it
// needs to read a lent object).
#pragma once

#include <cstdint>

#include <tavwin/win_types.h>

class CFrameWnd;

// First argument of ZOVApStartPlugin.
struct HostStartInfo {
  CFrameWnd* frame;       // the host's frame window; receives every host message
  uint16_t languageId;    // 1041 selects the built-in resources
  const char* rootDir;    // $(TAV_ROOT)
  const char* configDir;  // $(TAV_CFG), base of $(TAV_CFG_OST) and $(TAV_CFG_PLN)
};

// Second argument of ZOVApStartPlugin. The target "-" means no target.
struct ChipSelection {
  const char* vendor;
  const char* chip;
  const char* target;
};

// Filled by the GetInfo entry; the texts belong to the plug-in.
struct PluginInfo {
  const char* displayName;
  const char* productName;
  const char* fileVersion;
  const char* fileDescription;
  const char* legalCopyright;
  const char* identifier;
};

enum ParamType : int32_t { kParamInteger = 0, kParamText = 1 };
enum ParamMode : int32_t { kParamGet = 0, kParamSet = 1 };

// Size of the text buffer of a text request.
constexpr int kParamTextSize = 255;

// A parameter request (host command 0x800C, message 0x8006). A get request's
// out field points at an int32_t (integer) or a buffer of 255 bytes (text); a
// set request carries its value in the out field itself.
struct ParamQuery {
  const char* name;
  int32_t type;
  int32_t index;
  int32_t mode;
  void* out;
  const void* requester;
};

// The value a set request carries in its out field.
inline intptr_t SetRequestValue(const void* out) { return reinterpret_cast<intptr_t>(out); }
inline void* SetRequestOut(intptr_t value) { return reinterpret_cast<void*>(value); }

// A peripheral request (host command 0x800E, message 0x8008).
struct PeripheralQuery {
  const char* name;
  int32_t type;
  int32_t index;
  int32_t mode;
  void* out;
  const void* requester;
  const char* key;  // a peripheral name such as "uart" or "port"
};

enum OutputLineKind : int32_t { kOutputInformation = 1, kOutputError = 3 };

// One line for the host's output window (message 0x8001).
struct HostOutputLine {
  int32_t kind;
  int32_t reserved;  // always 0
  uint32_t length;   // bytes, without the terminating zero
  const char* text;
};

// An output callback takes one line and answers the host's reply.
using OutputCallback = int32_t (*)(const HostOutputLine* line);

// Filled by host command 0x8103.
struct FormInfo {
  HWND window;
  char* title;  // host buffer of 255 bytes
  int32_t kind;
  // A second FormKind the host takes along; the registration passes the kind again.
  int32_t kindAgain;
  // Always -1; the host gives it no meaning this plug-in relies on.
  int32_t extra;
};

// Filled by host command 0x8106.
struct MemUsageRow {
  const char* text;
  int32_t value;
};

// Data of host command 0x8101: the arguments of OnCmdMsg.
struct FormCommandData {
  uint32_t id;
  int32_t code;
  void* extra;  // OnCmdMsg's extra data, passed on as it comes
  void* handlerInfo;
};

// Kinds of kernel objects sent with 0x8003 and 0x8004.
enum KernelObjectKind : int32_t {
  kKernelTask = 0,
  kKernelSemaphore = 1,
  kKernelEventFlag = 2,
  kKernelMailbox = 4,
  kKernelIsr = 14,
};

// Messages to the host window (WM_APP + 1, 3, 4, 6, 8).
constexpr UINT HostMsgOutputLine = 0x8001;
constexpr UINT HostMsgAddKernelObject = 0x8003;
constexpr UINT HostMsgRemoveKernelObject = 0x8004;
constexpr UINT HostMsgParam = 0x8006;
constexpr UINT HostMsgPeripheral = 0x8008;

// wParam of HostMsgParam.
constexpr WPARAM kHostParamHeld = 1;      // parameters the host holds
constexpr WPARAM kHostParamNetStack = 4;  // keys of the TCP/IP stack

// Host commands of the Command entry.
constexpr uint32_t CmdGetParam = 0x800C;
constexpr uint32_t CmdGetInitProject = 0x800D;
constexpr uint32_t CmdQueryPeripheral = 0x800E;
constexpr uint32_t CmdFormCommand = 0x8101;
constexpr uint32_t CmdFormCount = 0x8102;
constexpr uint32_t CmdFormInfo = 0x8103;
constexpr uint32_t CmdSelectForm = 0x8104;
constexpr uint32_t CmdMemUsageCount = 0x8105;
constexpr uint32_t CmdMemUsageRow = 0x8106;
constexpr uint32_t CmdStoreActiveForm = 0x8107;

// The index that CmdGetParam and CmdQueryPeripheral require.
constexpr int32_t kQueryCommandIndex = 2;

// The entry table, in the fixed order the host calls it by.
struct PluginApi {
  int32_t (*GetApiVersion)();
  void (*GetInfo)(PluginInfo* info);
  int32_t (*GetIconId)();
  int32_t (*GetBitmapId)();
  HICON (*LoadPluginIcon)();
  HBITMAP (*LoadPluginBitmap)();
  int32_t (*Command)(uint32_t code, int32_t index, void* data);
  void (*Reserved1)(int32_t value);  // its meaning lies with the host; does nothing here
  int32_t (*OpenProject)(const char* path);
  int32_t (*OpenProjectFile)(const char* path);
  int32_t (*NewProject)(int32_t value);
  int32_t (*SaveAs)(const char* path);
  int32_t (*GenerateSources)(const char* outputDir);
  int32_t (*AuxTask1)(int32_t value);  // a host task with an output line callback; nothing to do here
  bool (*Validate)();
  bool (*AuxTask2)(int32_t value);                      // the same with a yes or no answer; false here
  int32_t (*Reserved2)(int32_t first, int32_t second);  // its meaning lies with the host; answers 0 here
};

// The three exports, by the names the host resolves.
using GetPluginApiFn = PluginApi* (*)();
using ZOVApStartPluginFn = int32_t (*)(const HostStartInfo* host, const ChipSelection* chip,
                                       const char* descriptionPath);
using ZOVApFinishPluginFn = void (*)();
constexpr const char* kGetPluginApiExport = "GetPluginApi";
constexpr const char* kStartPluginExport = "ZOVApStartPlugin";
constexpr const char* kFinishPluginExport = "ZOVApFinishPlugin";
