// CZOVAVemoUart: a UART channel's category ("UART..." in a chip's settings
// file): its parameters and the kernel objects the channel needs.
#pragma once

#include <vector>

#include "model/zova_isr.h"
#include "model/zova_semaphore.h"
#include "model/zova_vemo_category.h"

namespace VEMO {

class CZOVAVemoUart : public CZOVAVemoCategory {
 public:
  void Clear() override;
  void Read(const PTree& node, CZOVAVemoElement* parent) override;

  std::vector<Kernel::Ostrel::CZOVAIsr> m_isrs;
  std::vector<Kernel::Ostrel::CZOVASemaphore> m_semaphores;
};

}  // namespace VEMO
