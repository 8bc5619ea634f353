// CZOVACpuCore: the generic processor-core base of the configuration.
#pragma once

#include <tavwin/cstring.h>

namespace CPU {

class CZOVACpuCore {
 public:
  CZOVACpuCore() = default;
  CZOVACpuCore(const CZOVACpuCore&) = default;
  CZOVACpuCore& operator=(const CZOVACpuCore&) = default;
  virtual ~CZOVACpuCore();

  virtual void CopyCore(const CZOVACpuCore& other);

  CString core_name;  // nothing sets it; it is only copied
};

}  // namespace CPU
