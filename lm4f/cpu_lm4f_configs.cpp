#include "lm4f/cpu_lm4f_configs.h"

#include "lm4f/configuration_defaults.h"
#include "lm4f/cpu_lm4f_settings.h"

CCpuLM4FConfigs::CCpuLM4FConfigs(CCpuLM4FSettings* settings) : m_settings(settings) { SetClockDefaults(m_clock); }

void CCpuLM4FConfigs::Reset() {
  m_core.Reset();
  SetClockDefaults(m_clock);
  m_uarts.clear();
  m_ports.clear();
  m_ethers.clear();
  m_vlan = false;
}

void CCpuLM4FConfigs::ApplySettings(CCpuLM4FSettings* settings) {
  m_settings = settings;
  m_core.Copy(MakeCoreDefaults(*settings));
  CopyClock(m_clock, MakeClockDefaults(*settings));
  const int32_t uartCount = CountPeripheral(*settings, "uart");
  for (int32_t i = 0; i < uartCount; ++i) m_uarts.push_back(MakeUartDefaults(i, *settings));
  const int32_t portCount = CountPeripheral(*settings, "port");
  for (int32_t i = 0; i < portCount; ++i) m_ports.push_back(MakePortDefaults(i, settings->m_portSettings));
  const int32_t etherCount = CountPeripheral(*settings, "ether");
  for (int32_t i = 0; i < etherCount; ++i) m_ethers.push_back(MakeEtherDefaults(i, *settings));
  m_vlan = CountPeripheral(*settings, "vlan") > 0;
  m_etherMiiKind = CountPeripheral(*settings, "eth_mii");
}

PortConfig* CCpuLM4FConfigs::GetPortConfig(int index) {
  return index >= 0 && static_cast<size_t>(index) < m_ports.size() ? &m_ports[static_cast<size_t>(index)] : nullptr;
}

const PortConfig* CCpuLM4FConfigs::GetPortConfig(int index) const {
  return const_cast<CCpuLM4FConfigs*>(this)->GetPortConfig(index);
}
