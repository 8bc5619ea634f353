// CZOVAVemoParameter: a Parameter of a definition file, named by its CFG_*
// symbol. It holds either a value text (no child elements) or the control
// elements that present it, keyed by their IDC_* names.
#pragma once

#include "model/zova_vemo_element.h"

namespace VEMO {

class CZOVAVemoParameter : public CZOVAVemoElement {
 public:
  const CZOVAVemoParameter* AsParameter() const override { return this; }
  void Read(const PTree& node, CZOVAVemoElement* parent) override;
  virtual const CString& GetAlias() const { return m_alias; }

  CString m_alias;
};

}  // namespace VEMO
