// CZOVAVemoSystick: the Other element named "Systick" inside the core
// category: the SysTick interrupt service routine and driver, besides the
// parameters of SysTick.
#pragma once

#include "model/zova_device_driver.h"
#include "model/zova_isr.h"
#include "model/zova_vemo_other.h"

namespace VEMO {

class CZOVAVemoSystick : public CZOVAVemoOther {
 public:
  // The routine back to its defaults, the driver emptied, the children gone.
  void Clear() override;
  // Each Isr child reads into the one routine in place, so a later one
  // overrides an earlier one key by key; the last Driver child wins whole.
  void Read(const PTree& node, CZOVAVemoElement* parent) override;

  Kernel::Ostrel::CZOVAIsr m_isr;
  CPU::CZOVADeviceDriver m_driver;
};

}  // namespace VEMO
