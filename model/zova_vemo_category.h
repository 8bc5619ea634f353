// CZOVAVemoCategory: a Category or SubCategory of a definition file; its
// name is the attribute "name", its children the elements it holds.
#pragma once

#include "model/zova_vemo_element.h"

namespace VEMO {

class CZOVAVemoCategory : public CZOVAVemoElement {
 public:
  const CZOVAVemoCategory* AsCategory() const override { return this; }
  void Read(const PTree& node, CZOVAVemoElement* parent) override;

 protected:
  // What every category reads first: the parent and the name.
  void ReadParentAndName(const PTree& node, CZOVAVemoElement* parent);
};

}  // namespace VEMO
