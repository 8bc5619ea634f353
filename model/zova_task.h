// CZOVATask: a task kernel object (kind 0).
#pragma once

#include <cstdint>

#include "core/host_protocol.h"
#include "model/zova_kernel_obj_base.h"

namespace Kernel {
namespace Ostrel {

class CZOVATask : public CZOVAKernelObjBase {
 public:
  static constexpr KernelObjectKind kKind = kKernelTask;
  static constexpr const char* kDefaultId = "ID_TASK";
  static constexpr uint32_t kDefaultPriority = 1;
  static constexpr uint32_t kDefaultAttribute = 2;  // read into bit 0 and bits 1-2
  static constexpr uint32_t kDefaultStackSize = 256;

  CZOVATask() = default;
  CZOVATask(const CZOVATask&) = default;
  CZOVATask& operator=(const CZOVATask&) = default;
  ~CZOVATask() override;

  void Reset() override;
  bool Read(const boost::property_tree::ptree& node, bool definitionForm) override;
  // Declared after the overrides as a new virtual, so it takes a place behind the base's
  // operations in the table.
  virtual void Copy(const CZOVATask& other);

  CString id = kDefaultId;
  CString task_routine = "Task";
  uint32_t priority = kDefaultPriority;
  CString extended_info;
  // Both halves are derived from kDefaultAttribute by the masks that reading applies: 2 gives 0
  // here and 2 below. A change of the constant therefore reaches both.
  uint32_t attribute_bit0 = kDefaultAttribute & 1;
  uint32_t attribute_bits12 = kDefaultAttribute & 6;
  uint32_t user_attribute = 0;
  uint32_t stack_size = kDefaultStackSize;
  // May hold an id while use_shared_stack is false, because the VEMO keys set them separately;
  // test the flag before relying on the id.
  CString shared_stack_id;
  bool use_shared_stack = false;
  bool use_privilege = false;
  CString privileged_section = "PRIVSEC_TASK";
};

}  // namespace Ostrel
}  // namespace Kernel
