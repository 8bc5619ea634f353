// CZOVAMailbox: a mailbox kernel object (kind 4).
#pragma once

#include <cstdint>

#include "core/host_protocol.h"
#include "model/zova_kernel_obj_base.h"

namespace Kernel {
namespace Ostrel {

class CZOVAMailbox : public CZOVAKernelObjBase {
 public:
  static constexpr KernelObjectKind kKind = kKernelMailbox;
  static constexpr const char* kDefaultId = "ID_MBX";

  CZOVAMailbox() = default;
  CZOVAMailbox(const CZOVAMailbox&) = default;
  CZOVAMailbox& operator=(const CZOVAMailbox&) = default;
  ~CZOVAMailbox() override;

  void Reset() override;
  bool Read(const boost::property_tree::ptree& node, bool definitionForm) override;
  virtual void Copy(const CZOVAMailbox& other);

  CString id = kDefaultId;
  uint32_t attribute = 0;  // bits 0-1 only
  uint32_t extra1 = 0;     // the host's; only copied
  uint32_t extra2 = 0;
};

}  // namespace Ostrel
}  // namespace Kernel
