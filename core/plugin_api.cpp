#include "core/plugin_api.h"

#include "core/tav_ost_cpu_lm4f.h"

namespace {

// Each entry forwards to the application object's operation of its row, or
// answers the row's default while there is none.
template <typename Result, typename Call>
Result Forward(Result fallback, Call call) {
  CTavOstCpuLM4F* app = GetPluginApplication();
  return app ? call(*app) : fallback;
}

int32_t EntryGetApiVersion() { return Forward(0, [](CTavOstCpuLM4F& app) { return app.GetApiVersion(); }); }

void EntryGetInfo(PluginInfo* info) {
  if (CTavOstCpuLM4F* app = GetPluginApplication()) app->GetInfo(info);
}

int32_t EntryGetIconId() { return Forward(0, [](CTavOstCpuLM4F& app) { return app.GetIconId(); }); }
int32_t EntryGetBitmapId() { return Forward(0, [](CTavOstCpuLM4F& app) { return app.GetBitmapId(); }); }

HICON EntryLoadPluginIcon() {
  return Forward(static_cast<HICON>(nullptr), [](CTavOstCpuLM4F& app) { return app.LoadPluginIcon(); });
}

HBITMAP EntryLoadPluginBitmap() {
  return Forward(static_cast<HBITMAP>(nullptr), [](CTavOstCpuLM4F& app) { return app.LoadPluginBitmap(); });
}

int32_t EntryCommand(uint32_t code, int32_t index, void* data) {
  return Forward(0, [=](CTavOstCpuLM4F& app) { return app.Command(code, index, data); });
}

void EntryReserved1(int32_t value) {
  if (CTavOstCpuLM4F* app = GetPluginApplication()) app->Reserved1(value);
}

int32_t EntryOpenProject(const char* path) {
  return Forward(-1, [=](CTavOstCpuLM4F& app) { return app.OpenProject(path); });
}

int32_t EntryOpenProjectFile(const char* path) {
  return Forward(-1, [=](CTavOstCpuLM4F& app) { return app.OpenProjectFile(path); });
}

int32_t EntryNewProject(int32_t value) {
  return Forward(-1, [=](CTavOstCpuLM4F& app) { return app.NewProject(value); });
}

int32_t EntrySaveAs(const char* path) { return Forward(-1, [=](CTavOstCpuLM4F& app) { return app.SaveAs(path); }); }

int32_t EntryGenerateSources(const char* outputDir) {
  return Forward(-1, [=](CTavOstCpuLM4F& app) { return app.GenerateSources(outputDir); });
}

int32_t EntryAuxTask1(int32_t value) {
  return Forward(-1, [=](CTavOstCpuLM4F& app) { return app.AuxTask1(value); });
}

bool EntryValidate() { return Forward(false, [](CTavOstCpuLM4F& app) { return app.Validate(); }); }

bool EntryAuxTask2(int32_t value) {
  return Forward(false, [=](CTavOstCpuLM4F& app) { return app.AuxTask2(value); });
}

int32_t EntryReserved2(int32_t first, int32_t second) {
  return Forward(-1, [=](CTavOstCpuLM4F& app) { return app.Reserved2(first, second); });
}

PluginApi g_pluginApi;

}  // namespace

PluginApi* GetPluginApi() {
  g_pluginApi = PluginApi{EntryGetApiVersion,   EntryGetInfo,         EntryGetIconId,       EntryGetBitmapId,
                          EntryLoadPluginIcon,  EntryLoadPluginBitmap, EntryCommand,        EntryReserved1,
                          EntryOpenProject,     EntryOpenProjectFile,  EntryNewProject,     EntrySaveAs,
                          EntryGenerateSources, EntryAuxTask1,         EntryValidate,       EntryAuxTask2,
                          EntryReserved2};
  return &g_pluginApi;
}

int32_t ZOVApStartPlugin(const HostStartInfo* host, const ChipSelection* chip, const char* descriptionPath) {
  CTavOstCpuLM4F* app = GetPluginApplication();
  if (!app) {
    // No exception may cross into the host: a failed creation answers -1.
    try {
      app = new CTavOstCpuLM4F;
    } catch (...) {
      return -1;
    }
  }
  return app->Start(host, chip, descriptionPath);
}

void ZOVApFinishPlugin() {
  if (CTavOstCpuLM4F* app = GetPluginApplication()) app->Finish();
}
