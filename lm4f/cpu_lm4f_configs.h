// CCpuLM4FConfigs: the configuration of the chosen chip: everything the user
// edits and the project file stores for the CPU. The forms read and write its
// records in place; the parameter answers, validation and source generation
// read them.
#pragma once

#include <cstdint>
#include <vector>

#include <tavwin/cstring.h>

#include "lm4f/ether_config.h"
#include "lm4f/lm4f_clock.h"
#include "lm4f/port_config.h"
#include "lm4f/uart_config.h"
#include "model/zova_cpu_cortex_m.h"

class CCpuLM4FSettings;

// CZOVAConfigs: the configuration of a chip as the framework sees it: loaded
// from and saved into the project file, exported, and reset between projects.
class CZOVAConfigs {
 public:
  CZOVAConfigs() = default;
  CZOVAConfigs(const CZOVAConfigs&) = delete;
  CZOVAConfigs& operator=(const CZOVAConfigs&) = delete;
  virtual ~CZOVAConfigs() = default;

  virtual bool LoadProject(const char* path) = 0;
  virtual bool SaveProject(const char* path) = 0;
  virtual bool ExportXml(const char* path) = 0;
  virtual void Reset() = 0;
};

class CCpuLM4FConfigs : public CZOVAConfigs {
 public:
  // The settings stay the caller's; they must outlive the configuration.
  explicit CCpuLM4FConfigs(CCpuLM4FSettings* settings);

  // Replaces the configuration with the CPU section of a project file
  // (project_reader.cpp); a file it cannot use leaves it unchanged.
  bool LoadProject(const char* path) override;
  // Append a CPU section to a file the host has written (project_writer.cpp):
  // pads as "0x%08X" in the project file, as "%u" in the export.
  bool SaveProject(const char* path) override;
  bool ExportXml(const char* path) override;
  // Default core and clock, empty lists, no VLAN; the MII kind and the
  // settings stay.
  void Reset() override;
  // Appends the chip's defaults taken from the settings: one record per UART,
  // port and Ethernet channel the chip has. Runs after Reset.
  virtual void ApplySettings(CCpuLM4FSettings* settings);

  // The default record of every port the chip has (MakePortDefaults), made
  // once for the port settings as they are and the chip: opening a project
  // starts from them twice, for the settings and for the project file.
  const std::vector<PortConfig>& PortDefaults();

  // The port record at the index, or null outside the port list.
  PortConfig* GetPortConfig(int index);
  const PortConfig* GetPortConfig(int index) const;

  CCpuLM4FSettings* m_settings;  // the document's settings; not owned
  CPU::Ostrel::CZOVACpuCortexM m_core;
  CLM4FClock m_clock;
  std::vector<UartConfig> m_uarts;    // index = channel
  std::vector<EtherConfig> m_ethers;  // index = channel
  std::vector<PortConfig> m_ports;    // index = port letter - 'A'
  bool m_vlan = false;
  // The chip's "eth_mii" count: 1 requires the internal PHY, 2 forbids it.
  int32_t m_etherMiiKind = 0;

 private:
  struct PortDefaultsMemo {
    bool made = false;
    uint64_t portSettingsRevision = 0;
    CString chipName;
    std::vector<PortConfig> ports;
  };
  PortDefaultsMemo m_portDefaults;
};
