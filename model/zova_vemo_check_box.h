// CZOVAVemoCheckBox: a CheckBox control of a definition; its data defaults
// to "0" once read.
#pragma once

#include "model/zova_vemo_button.h"

namespace VEMO {

class CZOVAVemoCheckBox : public CZOVAVemoButton {
 public:
  CZOVAVemoCheckBox() : CZOVAVemoButton("CheckBox1", "0") {}
  const CZOVAVemoCheckBox* AsCheckBox() const override { return this; }
};

}  // namespace VEMO
