// CZOVAIsr: an interrupt service routine kernel object (kind 14).
#pragma once

#include <cstdint>

#include "core/host_protocol.h"
#include "model/zova_kernel_obj_base.h"

namespace Kernel {
namespace Ostrel {

class CZOVAIsr : public CZOVAKernelObjBase {
 public:
  static constexpr KernelObjectKind kKind = kKernelIsr;
  static constexpr const char* kDefaultServiceRoutine = "isr_func";
  static constexpr uint32_t kDefaultInterruptNumber = 16;

  CZOVAIsr() = default;
  CZOVAIsr(const CZOVAIsr&) = default;
  CZOVAIsr& operator=(const CZOVAIsr&) = default;
  ~CZOVAIsr() override;

  void Reset() override;
  // A reserved routine of the definition form is taken over only when it is
  // the system's SysTick routine; any other is left out (false).
  bool Read(const boost::property_tree::ptree& node, bool definitionForm) override;
  virtual void Copy(const CZOVAIsr& other);

  CString service_routine = kDefaultServiceRoutine;
  uint32_t attribute = 0;
  uint32_t user_attribute = 0;
  CString extended_info;
  uint32_t interrupt_number = kDefaultInterruptNumber;
};

}  // namespace Ostrel
}  // namespace Kernel
