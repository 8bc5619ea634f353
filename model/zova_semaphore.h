// CZOVASemaphore: a semaphore kernel object (kind 1).
#pragma once

#include <cstdint>

#include "core/host_protocol.h"
#include "model/zova_kernel_obj_base.h"

namespace Kernel {
namespace Ostrel {

class CZOVASemaphore : public CZOVAKernelObjBase {
 public:
  static constexpr KernelObjectKind kKind = kKernelSemaphore;
  static constexpr const char* kDefaultId = "ID_SEM";
  static constexpr uint32_t kDefaultMaxCount = 255;

  CZOVASemaphore() = default;
  CZOVASemaphore(const CZOVASemaphore&) = default;
  CZOVASemaphore& operator=(const CZOVASemaphore&) = default;
  ~CZOVASemaphore() override;

  void Reset() override;
  bool Read(const boost::property_tree::ptree& node, bool definitionForm) override;
  // A new virtual, not an override, so its place in the table follows the base's operations; a
  // virtual declared before it would move it.
  virtual void Copy(const CZOVASemaphore& other);

  CString id = kDefaultId;
  uint32_t initial_count = 0;
  // Starts at the same 255 that the read rules fall back to, so an unread object and an unreadable
  // limit agree.
  uint32_t max_count = kDefaultMaxCount;
  uint32_t attribute = 0;  // stored unmasked
};

}  // namespace Ostrel
}  // namespace Kernel
