// CZOVAVemoSpinBox: a SpinBox control of a definition: range, position,
// base and the acceleration steps of an up-down control with its buddy edit.
#pragma once

#include <cstdint>
#include <vector>

#include "model/zova_vemo_element.h"

class CWnd;

namespace VEMO {

// One acceleration step: after sec seconds the position moves by inc.
struct VemoSpinAccel {
  uint32_t sec = 1000;
  uint32_t inc = 1;
};

class CZOVAVemoSpinBox : public CZOVAVemoElement {
 public:
  CZOVAVemoSpinBox() { m_name = "SpinBox1"; }
  const CZOVAVemoSpinBox* AsSpinBox() const override { return this; }
  // Without Accel children the one step (1000, 1) is kept.
  void Read(const PTree& node, CZOVAVemoElement* parent) override;

  bool m_enable = true;
  int32_t m_lower = 0;
  int32_t m_upper = 100;
  int32_t m_pos = 0;
  int32_t m_base = 10;
  std::vector<VemoSpinAccel> m_accelerators;  // never empty after Read
};

// Puts range, steps, base and position on the up-down control, and the
// position as "%lu" (its 32-bit unsigned value) with a limit of 10
// characters on the buddy edit; both are enabled by the element's flag.
void ApplySpinBoxElement(CWnd& upDown, const CZOVAVemoSpinBox& element, CWnd& buddy);

}  // namespace VEMO
