/*
 * Builds one plug-in environment for the whole fuzzing process and hands it to each input. The
 * first use attaches the module, registers its resources and makes a scratch directory; the
 * application and the chip settings are added when first asked for. Later calls return the same
 * objects, so state carries over from one input to the next. Targets write their input as a
 * scratch file, let the document read it, and then drop the recorded messages.
 */
#include "tests/fuzz/fuzz_support.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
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
    // Message boxes are answered at once with their default button, so no input waits for a user.
    tavwin::SetMessageBoxHandler(
        [](const tavwin::MessageBoxRecord& box) { return tavwin::DefaultMessageBoxAnswer(box.style); });
    const char* base = std::getenv("TAV_FUZZ_SCRATCH");
    // An empty variable counts as unset. mkdtemp replaces the six X characters in place, which is
    // why the pattern is a writable string.
    std::string pattern = std::string(base && *base ? base : "/dev/shm") + "/tavfuzz.XXXXXX";
    if (!mkdtemp(pattern.data())) {
      std::perror("mkdtemp");
      std::abort();
    }
    scratch = pattern;
  }
  ~Process() {
    // With an error code the removal reports failures without throwing, as a destructor needs.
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
std::string SeedDir() { return TAV_FUZZ_SEED_DIR; }

CTavOstCpuLM4F& StartedApplication(const char* chip) {
  Process& process = TheProcess();
  // The chip counts in the first call alone; later calls return the running application whatever
  // name they pass.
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
    // Drops what opening the project recorded, so the first input starts with empty records.
    ForgetRecords();
  }
  return *static_cast<CCpuLM4FDocument*>(app.m_document);
}

std::string ScratchFile(const std::string& name) { return TheProcess().scratch + "/" + name; }

// Written with the system's calls: a stream's set-up cost more than the
// write of a small input.
std::string WriteInput(const std::string& name, const uint8_t* data, size_t size) {
  const std::string path = ScratchFile(name);
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    std::perror(path.c_str());
    std::abort();
  }
  // write may take fewer bytes than asked: if 4 of 10 go out, the next round sends the remaining 6
  // from offset 4. An empty input skips the loop and leaves an empty file.
  for (size_t written = 0; written < size;) {
    const ssize_t count = write(fd, data + written, size - written);
    if (count < 0) {
      std::perror(path.c_str());
      std::abort();
    }
    written += static_cast<size_t>(count);
  }
  close(fd);
  return path;
}

void ForgetRecords() {
  tavwin::ClearMessageBoxes();
  TheProcess().host.ClearMessages();
}

}  // namespace tavfuzz
