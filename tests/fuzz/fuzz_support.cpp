#include "tests/fuzz/fuzz_support.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include <tavwin/message_box.h>
#include <tavwin/module.h>

#include "core/plugin_module.h"
#include "core/tav_ost_cpu_lm4f.h"
#include "host/host_stand_in.h"
#include "lm4f/cpu_lm4f_document.h"
#include "resources/plugin_resources.h"

namespace tavfuzz {
namespace {

struct Process {
  Process() {
    const HINSTANCE module = tavwin::AttachModule(reinterpret_cast<const void*>(&PluginModuleHandle));
    RegisterPluginResources(module);
    DllMain(module, DLL_PROCESS_ATTACH, nullptr);
    tavwin::SetMessageBoxHandler([](const tavwin::MessageBoxRecord& box) {
      return tavwin::DefaultMessageBoxAnswer(box.style);
    });
    const char* base = std::getenv("TAV_FUZZ_SCRATCH");
    std::string pattern = std::string(base && *base ? base : "/dev/shm") + "/tavfuzz.XXXXXX";
    if (!mkdtemp(pattern.data())) {
      std::perror("mkdtemp");
      std::abort();
    }
    scratch = pattern;
  }
  ~Process() {
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
  }

  std::string scratch;
  tavhost::Host host;
  CTavOstCpuLM4F* app = nullptr;
  bool settingsLoaded = false;
};

Process& TheProcess() {
  static Process process;
  return process;
}

}  // namespace

std::string ToolDir() { return TAV_FUZZ_TOOL_DIR; }
std::string ChipDefinitionsDir() { return ToolDir() + "/config/Ostrel/cpu/lm4f"; }

CTavOstCpuLM4F& StartedApplication(const char* chip) {
  Process& process = TheProcess();
  if (!process.app) {
    process.app = new CTavOstCpuLM4F;
    const std::string root = ToolDir();
    const std::string config = root + "/config";
    const std::string description = root + "/plugins/cpu/lm4f/cpu_lm4f.plugin.xml";
    const HostStartInfo info{&process.host.Frame(), 1041, root.c_str(), config.c_str()};
    const ChipSelection selection{"Texas Instruments", chip, "-"};
    process.app->Start(&info, &selection, description.c_str());
  }
  return *process.app;
}

CCpuLM4FDocument& Document() { return *static_cast<CCpuLM4FDocument*>(StartedApplication().m_document); }

CCpuLM4FDocument& DocumentWithChipSettings(const char* chip) {
  CTavOstCpuLM4F& app = StartedApplication(chip);
  Process& process = TheProcess();
  if (!process.settingsLoaded) {
    app.NewProject(0);
    process.settingsLoaded = true;
    ForgetRecords();
  }
  return *static_cast<CCpuLM4FDocument*>(app.m_document);
}

std::string ScratchFile(const std::string& name) { return TheProcess().scratch + "/" + name; }

std::string WriteInput(const std::string& name, const uint8_t* data, size_t size) {
  const std::string path = ScratchFile(name);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}

void ForgetRecords() {
  tavwin::ClearMessageBoxes();
  TheProcess().host.ClearMessages();
}

}  // namespace tavfuzz
