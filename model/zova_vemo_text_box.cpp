#include "model/zova_vemo_text_box.h"

#include "model/vemo_node.h"

namespace VEMO {

void CZOVAVemoTextBox::Read(const PTree& node, CZOVAVemoElement* parent) {
  m_parent = parent;
  m_name = TextAttribute(node, "name", kDefaultName);
  m_enable = FlagAttribute(node, "enable", "true");
  m_text = TextAttribute(node, "text");
}

}  // namespace VEMO
