#include "lm4f/source_generation.h"

#include <algorithm>

#include "core/module_resource.h"
#include "core/paths.h"
#include "core/script_module_cache.h"
#include "core/zova_script_engine.h"
#include "core/zovap_app.h"
#include "lm4f/configuration_defaults.h"
#include "lm4f/cpu_lm4f_configs.h"
#include "lm4f/cpu_lm4f_document.h"
#include "lm4f/cpu_lm4f_settings.h"
#include "resources/resource_ids.h"

namespace {

// The texts of a list's output lines, loaded once per list.
struct ResultTexts {
  CString success;
  CString failure;

  static ResultTexts Load() {
    CZOVApModuleResource guard;
    ResultTexts texts;
    texts.success.LoadString(IDS_SUCCESS);
    texts.failure.LoadString(IDS_FAILURE);
    return texts;
  }
};

// A name that would place a file outside the output directory, or nowhere.
bool IsRefusedFileName(const std::string& name) { return name.empty() || name == "." || name == ".."; }

// Reports one file: its success or failure line and, on failure, the error line.
void ReportFile(OutputCallback output, const ResultTexts& texts, const std::string& path, bool succeeded,
                const std::string& error) {
  SendHostText(kOutputInformation, CString(path + " :") + (succeeded ? texts.success : texts.failure), output);
  if (!succeeded) SendHostText(kOutputError, CString("\t" + error), output);
}

constexpr const char* kRefusedName = "the file name cannot name a file in the output directory";

}  // namespace

bool RunScriptList(const std::vector<CString>& list, OutputCallback output, const std::string& outputDir,
                   ScriptModuleCache* modules) {
  if (list.empty()) return true;
  const ResultTexts texts = ResultTexts::Load();
  CZOVAScriptEngine engine;
  engine.UseModuleCache(modules);
  engine.Init();
  const std::string pluginDir = GetPluginDirectory();
  bool allRan = true;
  for (const CString& entry : list) {
    const std::string script = AppendPath(pluginDir, entry.str());
    const std::string outputName = RemoveFileExtension(GetFileName(script));
    const std::string outputPath = AppendPath(outputDir, outputName);
    std::string error;
    bool ran = false;
    if (IsRefusedFileName(GetFileName(script)) || IsRefusedFileName(outputName)) {
      error = kRefusedName;
    } else {
      ran = engine.Run(script, outputPath, error);
    }
    ReportFile(output, texts, outputPath, ran, error);
    allRan = allRan && ran;
  }
  return allRan;
}

namespace {

enum class CopyNeed { kSourceMissing, kUpToDate, kOutdated };

// Whether the destination is older than the source or missing, with the
// source's times. A link in the output directory is replaced, never
// followed, so it is never up to date.
CopyNeed CopyNeedOf(const std::string& source, const std::string& destination, FileTimes* sourceTimes) {
  if (!GetFileTimes(source, sourceTimes)) return CopyNeed::kSourceMissing;
  FileTimes destinationTimes;
  if (!IsSymbolicLink(destination) && GetFileTimes(destination, &destinationTimes) &&
      destinationTimes.modificationTime >= sourceTimes->modificationTime) {
    return CopyNeed::kUpToDate;
  }
  return CopyNeed::kOutdated;
}

// One entry of a copy list and what became of it.
struct ListedCopy {
  std::string source;
  std::string destination;
  bool copied = false;
  bool inBatch = false;
  std::string error;
};

void FinishCopies(FileCopyBatch& batch, std::vector<ListedCopy>& copies) {
  if (batch.IsEmpty()) return;
  std::vector<FileCopyBatch::Result> results = batch.Commit();
  size_t next = 0;
  for (ListedCopy& copy : copies) {
    if (!copy.inBatch) continue;
    copy.inBatch = false;
    copy.copied = results[next].copied;
    copy.error = std::move(results[next].error);
    ++next;
  }
}

// Decides the copy and adds it to the batch when the destination is out of
// date. A copy whose source or destination is the destination of a copy in
// the batch waits until that one is done, so the list reads as one copy
// after the other.
void StartCopy(ListedCopy& copy, FileCopyBatch& batch, std::vector<ListedCopy>& copies) {
  if (batch.IsTarget(copy.source) || batch.IsTarget(copy.destination)) FinishCopies(batch, copies);
  FileTimes sourceTimes;
  switch (CopyNeedOf(copy.source, copy.destination, &sourceTimes)) {
    case CopyNeed::kSourceMissing: copy.error = copy.source; return;
    case CopyNeed::kUpToDate: copy.copied = true; return;
    case CopyNeed::kOutdated: copy.inBatch = batch.Add(copy.source, copy.destination, sourceTimes, &copy.error); return;
  }
}

}  // namespace

// The copies of a list are written to their temporary files first, then
// synced together and renamed; the lines follow in the list's order.
bool CopyFileList(OutputCallback output, const std::vector<CString>& list, const std::string& outputDir) {
  if (list.empty()) return true;
  const ResultTexts texts = ResultTexts::Load();
  std::vector<ListedCopy> copies(list.size());
  FileCopyBatch batch(TargetLink::kReplace);
  for (size_t i = 0; i < list.size(); ++i) {
    ListedCopy& copy = copies[i];
    copy.source = ExpandPathMacros(list[i].str());
    const std::string fileName = GetFileName(copy.source);
    copy.destination = AppendPath(outputDir, fileName);
    if (IsRefusedFileName(fileName)) {
      copy.error = kRefusedName;
    } else {
      StartCopy(copy, batch, copies);
    }
  }
  FinishCopies(batch, copies);
  bool allCopied = true;
  for (const ListedCopy& copy : copies) {
    ReportFile(output, texts, copy.destination, copy.copied, copy.error);
    allCopied = allCopied && copy.copied;
  }
  return allCopied;
}

bool CopyFileIfNewer(const std::string& source, const std::string& destination, std::string& error) {
  FileTimes sourceTimes;
  switch (CopyNeedOf(source, destination, &sourceTimes)) {
    case CopyNeed::kSourceMissing: error = source; return false;
    case CopyNeed::kUpToDate: return true;
    case CopyNeed::kOutdated: break;
  }
  return CopyFileWithTimes(source, destination, &error);
}

int32_t GenerateSources(const CCpuLM4FConfigs& configs, const CCpuLM4FSettings& settings, const char* outputDir,
                        OutputCallback output) {
  const std::string directory = outputDir ? outputDir : "";
  // The shared modules of the scripts are compiled once for all the lists.
  ScriptModuleCache modules;
  RunScriptList(settings.ScriptFiles, output, directory, &modules);
  CopyFileList(output, settings.CopyFiles, directory);
  RunScriptList(settings.m_chip.m_scriptFiles, output, directory, &modules);
  if (configs.m_core.systick_use) {
    RunScriptList(configs.m_core.systick_driver.ScriptFiles, output, directory, &modules);
    CopyFileList(output, configs.m_core.systick_driver.CopyFiles, directory);
  }
  const bool uartInUse =
      std::any_of(configs.m_uarts.begin(), configs.m_uarts.end(), [](const UartConfig& uart) { return uart.use; });
  if (uartInUse) {
    const CPU::CZOVADeviceDriver driver = GetUartCommonDriver(settings);
    RunScriptList(driver.ScriptFiles, output, directory, &modules);
    CopyFileList(output, driver.CopyFiles, directory);
  }
  for (size_t channel = 0; channel < configs.m_ethers.size(); ++channel) {
    if (!configs.m_ethers[channel].use) continue;
    const CPU::CZOVADeviceDriver driver = GetEtherDriver(settings.m_etherSettings, static_cast<int32_t>(channel));
    RunScriptList(driver.ScriptFiles, output, directory, &modules);
    CopyFileList(output, driver.CopyFiles, directory);
  }
  return 0;
}

int32_t CCpuLM4FDocument::GenerateSources(const char* outputDir, OutputCallback output) {
  return ::GenerateSources(m_configs, m_settings, outputDir, output);
}
