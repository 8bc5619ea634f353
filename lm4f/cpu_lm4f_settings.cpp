/*
 * Turns a chip's settings file into the definitions that the document queries. Read takes the
 * current chip's element first, then the categories and the file lists of source generation.
 * LoadPortAndEtherSettings has to come after it, because the peripheral counts and the port file
 * name it goes by are part of that chip element. The remaining functions only look things up in
 * what was loaded.
 */
#include "lm4f/cpu_lm4f_settings.h"

#include <memory>

#include <boost/algorithm/string/predicate.hpp>

#include "core/paths.h"
#include "lm4f/chip_families.h"
#include "lm4f/port_config.h"
#include "lm4f/settings_reading.h"
#include "model/vemo_element_factory.h"
#include "model/zova_device_driver.h"
#include "model/zova_vemo_cortex_m.h"
#include "model/zova_vemo_uart.h"
#include "model/zova_vemo_uart_common.h"

namespace {

// The special categories of a chip's settings file, chosen by the name.
std::unique_ptr<VEMO::CZOVAVemoElement> CreateChipSettingsElement(const std::string& elementName, const PTree& child) {
  if (elementName == "Category") {
    const std::string name = AttributeText(child, "name");
    if (name == "Core") return std::make_unique<VEMO::CZOVAVemoCortexM>();
    // This exact name must be tested before the prefix below, which it also matches; otherwise the
    // common category would become an ordinary UART one.
    if (name == "UART-COMMON") return std::make_unique<VEMO::CZOVAVemoUartCommon>();
    if (boost::algorithm::starts_with(name, "UART")) return std::make_unique<VEMO::CZOVAVemoUart>();
  }
  return VEMO::CreateVemoElement(elementName);
}

void ReadSourceGeneration(const PTree& section, std::vector<CString>& scripts, std::vector<CString>& copies) {
  VEMO::ForEachChildElement(section, [&](const std::string& name, const PTree& child) {
    if (name == "ScriptFiles") {
      CPU::ReadFileList(child, scripts);
    } else if (name == "CopyFiles") {
      CPU::ReadFileList(child, copies);
    }
  });
}

}  // namespace

void CCpuLM4FSettings::Clear() {
  VEMO::CZOVAVemoSettings::Clear();
  m_chip.Clear();
  ScriptFiles.clear();
  CopyFiles.clear();
  m_etherSettings.Clear();
  m_portSettings.Clear();
}

void CCpuLM4FSettings::Read(const PTree& node, VEMO::CZOVAVemoElement* parent) {
  RunSettingsRead(false, [&] {
    m_parent = parent;
    // Emptied first, so that values of an earlier chip cannot mix with those read now.
    m_chip.Clear();
    const PTree* chips = FirstChild(node, "chips");
    if (!chips) return;
    // A chip name that the section does not list is no failure: the chip gets default values and
    // the read goes on.
    if (!SelectChipElement(CurrentChipName(), *this, *chips)) VEMO::SetChipDefaults(m_chip);
    const PTree* configurations = FirstChild(node, "Configurations");
    if (!configurations) return;
    ReadConfigurationElements(*this, *configurations, CreateChipSettingsElement);
    ScriptFiles.clear();
    CopyFiles.clear();
    const PTree* generation = FirstChild(node, "SourceGeneration");
    if (generation) ReadSourceGeneration(*generation, ScriptFiles, CopyFiles);
  });
}

bool SelectChipElement(const std::string& chipName, CCpuLM4FSettings& settings, const PTree& chips) {
  for (const auto& child : chips) {
    // Names are compared exactly, case included, and a second chip of the same name is never
    // reached.
    if (child.first != "chip" || AttributeText(child.second, "name") != chipName) continue;
    settings.m_chip.Read(child.second, &settings);
    return true;
  }
  return false;
}

void LoadPortAndEtherSettings(CCpuLM4FSettings& settings, const std::string& settingsPath) {
  const std::string directory = GetParentPath(settingsPath);
  if (CountPeripheral(settings, "port") > 0) {
    // The file name is taken relative to the directory of the chip's settings file.
    settings.m_portSettings.Load(AppendPath(directory, settings.m_chip.m_portFile.str()));
  }
  if (CountPeripheral(settings, "ether") >= 1) {
    const std::string etherPath = AppendPath(directory, "Ethernet.vemo");
    // A missing Ethernet file is passed over, leaving those settings as they were.
    if (FileExists(etherPath)) settings.m_etherSettings.Load(etherPath);
  }
}

int32_t CountPeripheral(const CCpuLM4FSettings& settings, const char* key) {
  // A key that the chip does not list counts as 0, so callers need no separate test for it.
  const auto it = settings.m_chip.m_peripherals.find(CString(key));
  return it == settings.m_chip.m_peripherals.end() ? 0 : static_cast<int32_t>(it->second);
}

std::string FindExcessPeripheralCount(const CCpuLM4FSettings& settings) {
  for (const auto& [key, count] : settings.m_chip.m_peripherals) {
    // The limit itself passes: 4096 ports are accepted, while 4097 give port="4097". The signed
    // comparison is what lets negative counts through.
    if (static_cast<int32_t>(count) > kMaxPeripheralCount) return key.str() + "=\"" + std::to_string(count) + "\"";
  }
  return std::string();
}

const VEMO::CZOVAVemoElement* GetPinModeElement(const CCpuLM4FPortSettings& portSettings) {
  return VEMO::GetChildElement(&portSettings, "PinMode");
}

const VEMO::CZOVAVemoElement* FindPortElement(const CCpuLM4FPortSettings& portSettings, int portIndex) {
  return VEMO::GetChildElement(&portSettings, FormatPortName(portIndex, PortNameForm::kPinName));
}
