/*
 * Gives the host a table of functions to drive the plug-in with, and starts and finishes the
 * application object that does the work. The table entries keep no state: they look the object up
 * through GetPluginApplication at the moment of the call, so the table can be fetched before the
 * object exists. A call that finds the object runs inside CallGuarded, paired with a reporter that
 * suits the operation: a message box, a message naming the project file, or a line in the host's
 * output. ZOVApStartPlugin creates the object when there is none, and ZOVApFinishPlugin passes the
 * finish on to it.
 */
#include "core/plugin_api.h"

#include <string>

#include <tavwin/message_box.h>

#include "core/exception_guard.h"
#include "core/hlv_xml_reader.h"
#include "core/paths.h"
#include "core/tav_ost_cpu_lm4f.h"
#include "core/zovap_app.h"

namespace {

// How an entry reports what escaped it: the way its operation reports its
// own failures.
void ShowInMessageBox(const std::string& text) { AfxMessageBox(text.c_str(), MB_ICONERROR); }

void SendAsErrorLine(const std::string& text) { SendHostText(kOutputError, CString(text), SendHostOutput); }

// The operations on a project file report in the reader's and writer's format.
auto ShowForFile(const char* path) {
  // Only the pointer is captured, so the reporter must run while the caller's string is alive, as
  // it does inside the entry's own call. A null path cannot become a std::string, hence the plain
  // box for it. The path is shown with forward slashes: "a\b" appears as "a/b".
  return [path](const std::string& text) {
    if (!path) return ShowInMessageBox(text);
    const std::string message = FormatXmlReaderError(FileSystemPath(path), 0, text);
    MessageBoxA(nullptr, message.c_str(), nullptr, MB_ICONERROR);
  };
}

// Each entry forwards to the application object's operation of its row, or
// answers the row's default while there is none. What the operation throws
// is reported and answered with its failure value.
template <typename Result, typename Report, typename Call>
Result Forward(Result fallback, Result failure, Report report, Call call) noexcept {
  // A missing object gives the fallback without any report. Since the function is noexcept, an
  // exception that got past CallGuarded would end the process.
  CTavOstCpuLM4F* app = GetPluginApplication();
  if (!app) return fallback;
  return CallGuarded(failure, report, [&] { return call(*app); });
}

template <typename Result, typename Report, typename Call>
Result Forward(Result fallback, Report report, Call call) noexcept {
  // For operations whose failure value equals the row's default: EntryOpenProject answers -1 both
  // without an object and after an exception.
  return Forward(fallback, fallback, report, call);
}

template <typename Report, typename Call>
void ForwardWithoutResult(Report report, Call call) noexcept {
  // With no object nothing happens at all, so EntryGetInfo then leaves the caller's record as it
  // was.
  if (CTavOstCpuLM4F* app = GetPluginApplication()) CallGuarded(report, [&] { call(*app); });
}

int32_t EntryGetApiVersion() {
  return Forward(0, ShowInMessageBox, [](CTavOstCpuLM4F& app) { return app.GetApiVersion(); });
}

void EntryGetInfo(PluginInfo* info) {
  ForwardWithoutResult(ShowInMessageBox, [=](CTavOstCpuLM4F& app) { app.GetInfo(info); });
}

int32_t EntryGetIconId() {
  return Forward(0, ShowInMessageBox, [](CTavOstCpuLM4F& app) { return app.GetIconId(); });
}

int32_t EntryGetBitmapId() {
  return Forward(0, ShowInMessageBox, [](CTavOstCpuLM4F& app) { return app.GetBitmapId(); });
}

HICON EntryLoadPluginIcon() {
  // The cast fixes Result as HICON; a bare nullptr would make it std::nullptr_t.
  return Forward(static_cast<HICON>(nullptr), ShowInMessageBox,
                 [](CTavOstCpuLM4F& app) { return app.LoadPluginIcon(); });
}

HBITMAP EntryLoadPluginBitmap() {
  return Forward(static_cast<HBITMAP>(nullptr), ShowInMessageBox,
                 [](CTavOstCpuLM4F& app) { return app.LoadPluginBitmap(); });
}

// Every host command answers 0 when it fails.
int32_t EntryCommand(uint32_t code, int32_t index, void* data) {
  return Forward(0, ShowInMessageBox, [=](CTavOstCpuLM4F& app) { return app.Command(code, index, data); });
}

void EntryReserved1(int32_t value) {
  ForwardWithoutResult(ShowInMessageBox, [=](CTavOstCpuLM4F& app) { app.Reserved1(value); });
}

int32_t EntryOpenProject(const char* path) {
  return Forward(-1, ShowForFile(path), [=](CTavOstCpuLM4F& app) { return app.OpenProject(path); });
}

int32_t EntryOpenProjectFile(const char* path) {
  return Forward(-1, ShowForFile(path), [=](CTavOstCpuLM4F& app) { return app.OpenProjectFile(path); });
}

int32_t EntryNewProject(int32_t value) {
  return Forward(-1, ShowInMessageBox, [=](CTavOstCpuLM4F& app) { return app.NewProject(value); });
}

// A save that fails answers 0, as the document's does.
int32_t EntrySaveAs(const char* path) {
  // The two values differ here: -1 means there is no application object, 0 that the save threw.
  return Forward(-1, 0, ShowForFile(path), [=](CTavOstCpuLM4F& app) { return app.SaveAs(path); });
}

int32_t EntryGenerateSources(const char* outputDir) {
  return Forward(-1, SendAsErrorLine, [=](CTavOstCpuLM4F& app) { return app.GenerateSources(outputDir); });
}

int32_t EntryAuxTask1(int32_t value) {
  return Forward(-1, SendAsErrorLine, [=](CTavOstCpuLM4F& app) { return app.AuxTask1(value); });
}

bool EntryValidate() {
  // False also stands for a missing object or an exception, not just for a failed validation.
  return Forward(false, SendAsErrorLine, [](CTavOstCpuLM4F& app) { return app.Validate(); });
}

bool EntryAuxTask2(int32_t value) {
  return Forward(false, SendAsErrorLine, [=](CTavOstCpuLM4F& app) { return app.AuxTask2(value); });
}

int32_t EntryReserved2(int32_t first, int32_t second) {
  return Forward(-1, ShowInMessageBox, [=](CTavOstCpuLM4F& app) { return app.Reserved2(first, second); });
}

PluginApi g_pluginApi;

// Start reports a failure as it does for a description file it cannot read.
auto ShowStartFailure(const char* descriptionPath) {
  // The macros are expanded only when a failure is reported, not when the reporter is made. A null
  // description path is shown as an empty one.
  return [descriptionPath](const std::string& text) {
    ShowFileError(CString(ExpandPathMacros(descriptionPath ? descriptionPath : "")), CString(text));
  };
}

}  // namespace

PluginApi* GetPluginApi() {
  // The entries are matched to the table's fields by position, so their order must follow
  // PluginApi; swapping two of the same signature, such as EntryGetIconId and EntryGetBitmapId,
  // would still compile. Repeated calls refill the same static table and return the same address.
  g_pluginApi =
      PluginApi{EntryGetApiVersion,    EntryGetInfo,  EntryGetIconId,       EntryGetBitmapId, EntryLoadPluginIcon,
                EntryLoadPluginBitmap, EntryCommand,  EntryReserved1,       EntryOpenProject, EntryOpenProjectFile,
                EntryNewProject,       EntrySaveAs,   EntryGenerateSources, EntryAuxTask1,    EntryValidate,
                EntryAuxTask2,         EntryReserved2};
  return &g_pluginApi;
}

int32_t ZOVApStartPlugin(const HostStartInfo* host, const ChipSelection* chip, const char* descriptionPath) {
  // A failed creation, or a Start that throws, answers -1.
  return CallGuarded(-1, ShowStartFailure(descriptionPath), [&] {
    CTavOstCpuLM4F* app = GetPluginApplication();
    // A repeated start reuses the existing object and calls Start on it again.
    if (!app) app = new CTavOstCpuLM4F;
    return app->Start(host, chip, descriptionPath);
  });
}

void ZOVApFinishPlugin() {
  // Without an object this does nothing; an exception from Finish is only shown, as there is no
  // result to carry it.
  CallGuarded(ShowInMessageBox, [] {
    if (CTavOstCpuLM4F* app = GetPluginApplication()) app->Finish();
  });
}
