/*
 * Reads a text box's attributes; without a name it becomes TextBox1, and without an enable flag it
 * counts as enabled.
 */
#include "model/zova_vemo_text_box.h"

#include "model/vemo_node.h"

namespace VEMO {

void CZOVAVemoTextBox::Read(const PTree& node, CZOVAVemoElement* parent) {
  m_parent = parent;
  const ElementAttributes attributes(node);
  m_name = attributes.Text("name", kDefaultName);
  m_enable = attributes.Flag("enable", "true");
  m_text = attributes.Text("text");
}

}  // namespace VEMO
