/*
 * Reads a category's parent and name, then its children, through a split that lets a derived
 * category read its children differently.
 */
#include "model/zova_vemo_category.h"

#include "model/vemo_node.h"

namespace VEMO {

void CZOVAVemoCategory::ReadParentAndName(const PTree& node, CZOVAVemoElement* parent) {
  m_parent = parent;
  m_name = TextAttribute(node, "name");
}

void CZOVAVemoCategory::Read(const PTree& node, CZOVAVemoElement* parent) {
  ReadParentAndName(node, parent);
  ReadChildElements(node);
}

}  // namespace VEMO
