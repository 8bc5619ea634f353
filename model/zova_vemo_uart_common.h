// CZOVAVemoUartCommon: the category "UART-COMMON" of a chip's settings file:
// the driver that all UART channels share. It keeps nothing else, so it
// never has children.
#pragma once

#include "model/zova_device_driver.h"
#include "model/zova_vemo_category.h"

namespace VEMO {

class CZOVAVemoUartCommon : public CZOVAVemoCategory {
 public:
  void Clear() override;
  void Read(const PTree& node, CZOVAVemoElement* parent) override;

  CPU::CZOVADeviceDriver m_driver;
};

}  // namespace VEMO
