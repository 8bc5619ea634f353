#include "model/zova_vemo_parameter.h"

#include "model/vemo_node.h"

namespace VEMO {

void CZOVAVemoParameter::Read(const PTree& node, CZOVAVemoElement* parent) {
  m_parent = parent;
  m_name = TextAttribute(node, "symbol");
  m_alias = TextAttribute(node, "alias");
  if (CountChildElements(node) == 0) {
    m_value = CString(node.data());
  } else {
    ReadChildElements(node);
  }
}

}  // namespace VEMO
