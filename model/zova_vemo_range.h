// CZOVAVemoRange: a Range of a definition: a lower and an upper bound.
#pragma once

#include <cstdint>

#include "model/zova_vemo_element.h"

namespace VEMO {

class CZOVAVemoRange : public CZOVAVemoElement {
 public:
  const CZOVAVemoRange* AsRange() const override { return this; }
  void Read(const PTree& node, CZOVAVemoElement* parent) override;

  int32_t m_lower = 0;
  int32_t m_upper = 0;
};

}  // namespace VEMO
