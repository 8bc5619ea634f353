// CZOVAEventFlag: an event flag kernel object (kind 2).
#pragma once

#include <cstdint>

#include "core/host_protocol.h"
#include "model/zova_kernel_obj_base.h"

namespace Kernel {
namespace Ostrel {

// An event flag read from either form; its fields hold usable defaults before any Read.
class CZOVAEventFlag : public CZOVAKernelObjBase {
 public:
  static constexpr KernelObjectKind kKind = kKernelEventFlag;
  static constexpr const char* kDefaultId = "ID_FLG";

  CZOVAEventFlag() = default;
  CZOVAEventFlag(const CZOVAEventFlag&) = default;
  CZOVAEventFlag& operator=(const CZOVAEventFlag&) = default;
  ~CZOVAEventFlag() override;

  void Reset() override;
  // False when the base class refuses the node; id and the fields below are then not read.
  bool Read(const boost::property_tree::ptree& node, bool definitionForm) override;
  virtual void Copy(const CZOVAEventFlag& other);

  CString id = kDefaultId;
  // Higher bits are masked off on reading: 9 becomes 1.
  uint32_t attribute = 0;  // bits 0-2 only
  uint32_t initial_pattern = 0;
};

}  // namespace Ostrel
}  // namespace Kernel
