// CCpuLM4FPortSettings: the categories of a chip's port settings file: the
// category "PinMode" with the pin-mode controls and one category per port
// ("PA", "PB", ...) with a parameter per pin.
#pragma once

#include "model/zova_vemo_settings.h"

class CCpuLM4FPortSettings : public VEMO::CZOVAVemoSettings {
 public:
  // Reads the Configurations section; every category is a plain one.
  void Read(const PTree& node, VEMO::CZOVAVemoElement* parent) override;
};
