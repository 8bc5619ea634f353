// CZOVAVemoTextBox: a TextBox control of a definition.
#pragma once

#include "model/zova_vemo_element.h"

namespace VEMO {

class CZOVAVemoTextBox : public CZOVAVemoElement {
 public:
  static constexpr const char* kDefaultName = "TextBox1";

  CZOVAVemoTextBox() { m_name = kDefaultName; }
  const CZOVAVemoTextBox* AsTextBox() const override { return this; }
  void Read(const PTree& node, CZOVAVemoElement* parent) override;

  bool m_enable = true;
  CString m_text;
};

}  // namespace VEMO
