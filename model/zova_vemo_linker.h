// CZOVAVemoLinker: one linker block of a chip: the code and data ranges of
// one of its targets.
#pragma once

#include <cstdint>

#include <tavwin/cstring.h>

#include "core/ptree_helpers.h"

namespace VEMO {

class CZOVAVemoLinker {
 public:
  CZOVAVemoLinker() = default;
  CZOVAVemoLinker(const CZOVAVemoLinker&) = default;
  CZOVAVemoLinker& operator=(const CZOVAVemoLinker&) = default;
  virtual ~CZOVAVemoLinker();

  // Reads a linker element; the addresses by the number-text rule.
  virtual void Read(const PTree& node);
  virtual void Clear();

  CString m_target;
  uint32_t m_codeStart = 0;
  uint32_t m_codeEnd = 0;
  uint32_t m_dataStart = 0;
  uint32_t m_dataEnd = 0;
};

}  // namespace VEMO
