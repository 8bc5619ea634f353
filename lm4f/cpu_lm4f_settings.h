// CCpuLM4FSettings: the definitions of the chosen chip: the categories of its
// settings file, its chip element, the script and copy lists of source
// generation, and the port and Ethernet settings read from the files beside
// it. Element pointers into it do not survive a Clear or a Load.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lm4f/cpu_lm4f_ether_settings.h"
#include "lm4f/cpu_lm4f_port_settings.h"
#include "model/zova_vemo_chip.h"
#include "model/zova_vemo_settings.h"

class CCpuLM4FSettings : public VEMO::CZOVAVemoSettings {
 public:
  CCpuLM4FSettings() = default;
  // The members go in reverse order: port and Ethernet settings, the lists,
  // the chip element, then the categories.
  ~CCpuLM4FSettings() override = default;

  // Empties everything, the chip element, both lists and the port and
  // Ethernet settings included, so nothing of an earlier chip stays in use.
  void Clear() override;
  // Reads the sections chips (the chip element of the current chip),
  // Configurations and SourceGeneration; a missing section ends the read.
  void Read(const PTree& node, VEMO::CZOVAVemoElement* parent) override;

  VEMO::CZOVAVemoChip m_chip;
  std::vector<CString> ScriptFiles;
  std::vector<CString> CopyFiles;
  CCpuLM4FEtherSettings m_etherSettings;
  CCpuLM4FPortSettings m_portSettings;
};

// Reads the first chip element of that name into the settings' chip member;
// false when the section has none.
bool SelectChipElement(const std::string& chipName, CCpuLM4FSettings& settings, const PTree& chips);
// Loads the port settings file the chip element names (when the chip has
// ports) and "Ethernet.vemo" beside the chip's settings file (when the chip
// has an Ethernet channel and the file exists).
void LoadPortAndEtherSettings(CCpuLM4FSettings& settings, const std::string& settingsPath);
// The chip's peripheral count of the key; 0 when it has none.
int32_t CountPeripheral(const CCpuLM4FSettings& settings, const char* key);

// Far above any peripheral count of these chips; a count above it is a
// failed load of the chip's settings, as each count makes records and forms.
constexpr int32_t kMaxPeripheralCount = 4096;
// The chip element's first count above the limit, as the attribute of its
// peripheral element reads ("port=\"300000000\""); empty when there is none.
// Negative counts make no records and pass.
std::string FindExcessPeripheralCount(const CCpuLM4FSettings& settings);
// The category "PinMode" of the port settings, or null.
const VEMO::CZOVAVemoElement* GetPinModeElement(const CCpuLM4FPortSettings& portSettings);
// The category of the port ("PA" for index 0), or null.
const VEMO::CZOVAVemoElement* FindPortElement(const CCpuLM4FPortSettings& portSettings, int portIndex);
