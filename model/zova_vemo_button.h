// CZOVAVemoButton: what a RadioButton and a CheckBox control of a definition
// share: enable and checked flags, a caption and, in the element's value
// text, the data that the button stands for. The two differ in their
// default name and default data.
#pragma once

#include "model/zova_vemo_element.h"

class CWnd;

namespace VEMO {

class CZOVAVemoButton : public CZOVAVemoElement {
 public:
  void Read(const PTree& node, CZOVAVemoElement* parent) override;

  bool m_enable = true;
  CString m_text;
  bool m_checked = false;

 protected:
  CZOVAVemoButton(const char* defaultName, const char* defaultData);

 private:
  const char* m_defaultName;
  const char* m_defaultData;
};

// Enables the button by the element's flag and checks it when the element
// is checked; the caption is left alone.
void ApplyButtonElement(CWnd& button, const CZOVAVemoButton& element);

}  // namespace VEMO
