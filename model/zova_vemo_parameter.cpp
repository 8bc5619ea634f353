/*
 * Reads a parameter's symbol and alias, then takes either its text or its control elements.
 */
#include "model/zova_vemo_parameter.h"

#include "model/vemo_node.h"

namespace VEMO {

void CZOVAVemoParameter::Read(const PTree& node, CZOVAVemoElement* parent) {
  m_parent = parent;
  const ElementAttributes attributes(node);
  m_name = attributes.Text("symbol");
  m_alias = attributes.Text("alias");
  const int childCount = CountChildElements(node);
  // With child elements present the node's own text is ignored and m_value stays as it was.
  if (childCount == 0) {
    m_value = CString(node.data());
  } else {
    ReadChildElements(node, static_cast<size_t>(childCount));
  }
}

}  // namespace VEMO
