// EtherConfig: one Ethernet channel of the configuration.
#pragma once

#include <cstdint>

#include <tavwin/cstring.h>

class CCpuLM4FEtherSettings;

// The MII mode of the internal PHY.
constexpr int32_t kMiiInternalPhy = 2;

struct EtherConfig {
  bool use = false;
  CString name;  // "Ethernet<n>"
  int32_t INTLVL = 240;
  int32_t PHYID = 1;
  int32_t MII = 0;
  int32_t PHYCLK = 1;
  int32_t PHYMODE = 0;
  int32_t FILTERMODE = 0;
  int32_t CHECKSUM = 3;
  int32_t TXBUFFER = 4;
  int32_t RXBUFFER = 4;

  // The record's defaults taken from the channel's element of the Ethernet
  // settings (built with the other defaults, configuration_defaults.cpp).
  void LoadDefaults(const CCpuLM4FEtherSettings& settings, int32_t channel);
};

inline EtherConfig InitEtherConfig() { return EtherConfig(); }
