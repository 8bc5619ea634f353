#include "model/zova_vemo_range.h"

#include "model/vemo_node.h"

namespace VEMO {

void CZOVAVemoRange::Read(const PTree& node, CZOVAVemoElement* parent) {
  m_parent = parent;
  m_name = TextAttribute(node, "name");
  m_lower = IntAttribute(node, "lower", 0);
  m_upper = IntAttribute(node, "upper", 0);
}

}  // namespace VEMO
