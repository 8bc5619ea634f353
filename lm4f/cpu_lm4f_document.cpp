#include "lm4f/cpu_lm4f_document.h"

#include <string>

#include <tavwin/message_box.h>

#include "core/hlv_xml_reader.h"
#include "core/paths.h"
#include "core/zovap_app.h"
#include "core/zovap_plugin_file.h"

namespace {

constexpr uint16_t kBuiltInLanguage = 1041;

// The language's version of the style sheet: "<stem>.<language>.<extension>"
// beside it, or the style sheet itself for the built-in language.
std::string LanguageStyleSheet(const std::string& styleSheet, uint16_t language) {
  const std::string fileName = GetFileName(styleSheet);
  std::string name = RemoveFileExtension(fileName);
  if (language != kBuiltInLanguage) name += "." + std::to_string(language);
  return AppendPath(GetParentPath(styleSheet), name + "." + GetFileExtension(fileName));
}

// Only a plain file name may become a copy target.
bool IsUsableFileName(const std::string& name) { return !name.empty() && name != "." && name != ".."; }

bool CopyStyleSheetBeside(const std::string& exportPath) {
  const CZOVApApp* app = GetPluginApp();
  const std::string styleSheet = app && app->m_pluginFile ? app->m_pluginFile->m_styleSheet.str() : std::string();
  const std::string fileName = GetFileName(styleSheet);
  if (!IsUsableFileName(fileName)) return false;
  const std::string source = LanguageStyleSheet(styleSheet, app->m_languageId);
  const std::string target = AppendPath(GetParentPath(exportPath), fileName);
  std::string ignored;
  // A style sheet beside the export that is a link gets the copy where it points.
  return CopyFileWithTimes(source, target, &ignored, TargetLink::kFollow);
}

}  // namespace

CCpuLM4FConfigs* CCpuLM4FDocument::GetConfigs() { return &m_configs; }
CCpuLM4FSettings* CCpuLM4FDocument::GetSettings() { return &m_settings; }
void CCpuLM4FDocument::ReservedOp() {}

void CCpuLM4FDocument::Reset() {
  m_settings.Clear();
  m_configs.Reset();
}

bool CCpuLM4FDocument::LoadProject(const char* path) { return m_configs.LoadProject(path); }

bool CCpuLM4FDocument::SaveAs(const char* path) {
  const std::string extension = GetFileExtension(path ? path : "");
  if (extension == "tvq") return SaveProject(path);
  if (extension == "xml") return ExportXml(path);
  return false;
}

bool CCpuLM4FDocument::LoadChipSettings(const char* path) {
  const std::string settingsPath = path ? path : "";
  if (!m_settings.Load(settingsPath)) return false;
  if (!AcceptPeripheralCounts(settingsPath)) return false;
  LoadPortAndEtherSettings(m_settings, settingsPath);
  m_configs.ApplySettings(&m_settings);
  return true;
}

// A count beyond any of these chips is refused in the reader's format, and
// nothing of the refused file stays in the settings.
bool CCpuLM4FDocument::AcceptPeripheralCounts(const std::string& settingsPath) {
  const std::string excess = FindExcessPeripheralCount(m_settings);
  if (excess.empty()) return true;
  m_settings.Clear();
  const std::string message = FormatXmlReaderError(
      FileSystemPath(settingsPath), 0,
      "the peripheral count " + excess + " of the chip is above " + std::to_string(kMaxPeripheralCount));
  MessageBoxA(nullptr, message.c_str(), nullptr, MB_ICONERROR);
  return false;
}

bool CCpuLM4FDocument::SaveProject(const char* path) { return m_configs.SaveProject(path); }

bool CCpuLM4FDocument::ExportXml(const char* path) {
  return m_configs.ExportXml(path) && CopyStyleSheetBeside(path ? path : "");
}

// Source generation, validation and the parameter answers have files of their own.
int32_t CCpuLM4FDocument::AuxTask1(int32_t, OutputCallback) { return 0; }
bool CCpuLM4FDocument::AuxTask2(int32_t, OutputCallback) { return false; }
void CCpuLM4FDocument::BuildMemUsage() {}
const CZOVAMemUsageList& CCpuLM4FDocument::GetMemUsage() const { return m_memUsage; }
