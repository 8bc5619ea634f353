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
  static constexpr uint32_t kDefaultSec = 1000;
  static constexpr uint32_t kDefaultInc = 1;
  uint32_t sec = kDefaultSec;
  uint32_t inc = kDefaultInc;
};

class CZOVAVemoSpinBox : public CZOVAVemoElement {
 public:
  static constexpr const char* kDefaultName = "SpinBox1";
  static constexpr int32_t kDefaultUpper = 100;
  static constexpr int32_t kDefaultBase = 10;

  CZOVAVemoSpinBox() { m_name = kDefaultName; }
  const CZOVAVemoSpinBox* AsSpinBox() const override { return this; }
  // Without Accel children the one step (1000, 1) is kept.
  void Read(const PTree& node, CZOVAVemoElement* parent) override;

  bool m_enable = true;
  int32_t m_lower = 0;
  int32_t m_upper = kDefaultUpper;
  int32_t m_pos = 0;
  int32_t m_base = kDefaultBase;
  std::vector<VemoSpinAccel> m_accelerators;  // never empty after Read
};

// Puts range, steps, base and position on the up-down control, and the
// position as "%lu" (its 32-bit unsigned value) with a limit of 10
// characters on the buddy edit; both are enabled by the element's flag.
void ApplySpinBoxElement(CWnd& upDown, const CZOVAVemoSpinBox& element, CWnd& buddy);

}  // namespace VEMO
