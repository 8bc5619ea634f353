// CZOVAVemoCortexM: the category "Core" of a chip's settings file. Besides
// the core's parameters it holds the SysTick element (its Other child named
// "Systick") and the core's name, id and directory.
#pragma once

#include <cstdint>

#include "model/zova_vemo_category.h"
#include "model/zova_vemo_ui_container.h"

namespace VEMO {

class CZOVAVemoCortexM : public CZOVAVemoCategory {
 public:
  void Clear() override;
  void Read(const PTree& node, CZOVAVemoElement* parent) override;

  CString CoreName;
  int32_t CoreID = 0;
  CString Dir;
  CZOVAVemoUIContainer m_uiContainer;
};

}  // namespace VEMO
