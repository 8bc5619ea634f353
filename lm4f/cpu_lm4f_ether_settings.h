// CCpuLM4FEtherSettings: the categories of "Ethernet.vemo"; those named
// "Ethernet..." are the Ethernet channels.
#pragma once

#include "model/zova_vemo_settings.h"

class CCpuLM4FEtherSettings : public VEMO::CZOVAVemoSettings {
 public:
  // Reads the Configurations section.
  void Read(const PTree& node, VEMO::CZOVAVemoElement* parent) override;
};
