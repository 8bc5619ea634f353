/*
 * Loads a range's name and its two bounds, taking 0 for a bound that is absent.
 */
#include "model/zova_vemo_range.h"

#include "model/vemo_node.h"

namespace VEMO {

void CZOVAVemoRange::Read(const PTree& node, CZOVAVemoElement* parent) {
  m_parent = parent;
  const ElementAttributes attributes(node);
  m_name = attributes.Text("name");
  m_lower = attributes.Int("lower", 0);
  m_upper = attributes.Int("upper", 0);
}

}  // namespace VEMO
