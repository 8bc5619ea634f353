/*
 * Fills and empties the records that the forms edit and the answers read. Reset brings them back
 * to plain defaults; ApplySettings then appends one record per counted peripheral, so a second
 * call without a Reset between them would double the lists. Port records are copied from a memo
 * that PortDefaults rebuilds when its inputs change.
 */
#include "lm4f/cpu_lm4f_configs.h"

#include <algorithm>

#include "lm4f/chip_families.h"
#include "lm4f/configuration_defaults.h"
#include "lm4f/cpu_lm4f_settings.h"

CCpuLM4FConfigs::CCpuLM4FConfigs(CCpuLM4FSettings* settings) : m_settings(settings) { SetClockDefaults(m_clock); }

// The memo of port defaults is kept as well, since its own test decides whether it still fits.
void CCpuLM4FConfigs::Reset() {
  m_core.Reset();
  SetClockDefaults(m_clock);
  m_uarts.clear();
  m_ports.clear();
  m_ethers.clear();
  m_vlan = false;
}

void CCpuLM4FConfigs::ApplySettings(CCpuLM4FSettings* settings) {
  // Set first, because PortDefaults reads m_settings and not the argument.
  m_settings = settings;
  m_core.Copy(MakeCoreDefaults(*settings));
  CopyClock(m_clock, MakeClockDefaults(*settings));
  const int32_t uartCount = CountPeripheral(*settings, "uart");
  for (int32_t i = 0; i < uartCount; ++i) m_uarts.push_back(MakeUartDefaults(i, *settings));
  const std::vector<PortConfig>& ports = PortDefaults();
  m_ports.insert(m_ports.end(), ports.begin(), ports.end());
  const int32_t etherCount = CountPeripheral(*settings, "ether");
  for (int32_t i = 0; i < etherCount; ++i) m_ethers.push_back(MakeEtherDefaults(i, *settings));
  m_vlan = CountPeripheral(*settings, "vlan") > 0;
  m_etherMiiKind = CountPeripheral(*settings, "eth_mii");
}

const std::vector<PortConfig>& CCpuLM4FConfigs::PortDefaults() {
  // A negative count would become a huge size_t, so it is taken as 0.
  const auto count = static_cast<size_t>(std::max(0, CountPeripheral(*m_settings, "port")));
  const CCpuLM4FPortSettings& portSettings = m_settings->m_portSettings;
  const CString chipName(CurrentChipName());
  PortDefaultsMemo& memo = m_portDefaults;
  if (!memo.made || memo.portSettingsRevision != portSettings.GetRevision() || memo.chipName != chipName ||
      memo.ports.size() != count) {
    memo.ports.clear();
    for (size_t i = 0; i < count; ++i) memo.ports.push_back(MakePortDefaults(static_cast<int>(i), portSettings));
    memo.portSettingsRevision = portSettings.GetRevision();
    memo.chipName = chipName;
    memo.made = true;
  }
  return memo.ports;
}

PortConfig* CCpuLM4FConfigs::GetPortConfig(int index) {
  // The pointer goes stale once m_ports grows or is cleared.
  return index >= 0 && static_cast<size_t>(index) < m_ports.size() ? &m_ports[static_cast<size_t>(index)] : nullptr;
}

const PortConfig* CCpuLM4FConfigs::GetPortConfig(int index) const {
  return const_cast<CCpuLM4FConfigs*>(this)->GetPortConfig(index);
}
