// CZOVAVemoOther: an Other element. A plain one reads nothing (no name, no
// parent, no children); the chip and SysTick elements derive from it.
#pragma once

#include "model/zova_vemo_element.h"

namespace VEMO {

class CZOVAVemoOther : public CZOVAVemoElement {
 public:
  const CZOVAVemoOther* AsOther() const override { return this; }
  void Read(const PTree& node, CZOVAVemoElement* parent) override;
};

}  // namespace VEMO
