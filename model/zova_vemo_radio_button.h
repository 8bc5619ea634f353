// CZOVAVemoRadioButton: a RadioButton control of a definition; its data
// defaults to the empty text.
#pragma once

#include "model/zova_vemo_button.h"

namespace VEMO {

class CZOVAVemoRadioButton : public CZOVAVemoButton {
 public:
  CZOVAVemoRadioButton() : CZOVAVemoButton("Radio1", "") {}
  const CZOVAVemoRadioButton* AsRadioButton() const override { return this; }
};

}  // namespace VEMO
