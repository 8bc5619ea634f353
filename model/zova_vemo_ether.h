// CZOVAVemoEther: an Ethernet channel's category ("Ethernet..." in the
// Ethernet settings file): its parameters, the kernel objects the channel
// needs and its driver.
#pragma once

#include <vector>

#include "model/zova_device_driver.h"
#include "model/zova_event_flag.h"
#include "model/zova_isr.h"
#include "model/zova_mailbox.h"
#include "model/zova_semaphore.h"
#include "model/zova_task.h"
#include "model/zova_vemo_category.h"

namespace VEMO {

class CZOVAVemoEther : public CZOVAVemoCategory {
 public:
  void Clear() override;
  // The last Driver child wins whole; the kernel objects keep document order.
  void Read(const PTree& node, CZOVAVemoElement* parent) override;

  std::vector<Kernel::Ostrel::CZOVAIsr> m_isrs;
  std::vector<Kernel::Ostrel::CZOVATask> m_tasks;
  std::vector<Kernel::Ostrel::CZOVAEventFlag> m_eventFlags;
  std::vector<Kernel::Ostrel::CZOVAMailbox> m_mailboxes;
  std::vector<Kernel::Ostrel::CZOVASemaphore> m_semaphores;
  CPU::CZOVADeviceDriver m_driver;
};

}  // namespace VEMO
