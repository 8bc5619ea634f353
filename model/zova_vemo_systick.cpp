/*
 * Reads the SysTick element by routing Isr and Driver children into two members and other tags to
 * the child factory.
 */
#include "model/zova_vemo_systick.h"

#include "model/vemo_node.h"

namespace VEMO {

void CZOVAVemoSystick::Clear() {
  m_isr.Reset();
  m_driver.Clear();
  CZOVAVemoOther::Clear();
}

void CZOVAVemoSystick::Read(const PTree& node, CZOVAVemoElement* parent) {
  // The inherited Read is empty, so parent and name are set here.
  m_parent = parent;
  m_name = TextAttribute(node, "name");
  ForEachChildElement(node, [this](const std::string& name, const PTree& child) {
    if (name == "Isr") {
      m_isr.Read(child, false);
    } else if (name == "Driver") {
      m_driver.Read(child);
    } else {
      ReadChildElement(name, child);
    }
  });
}

}  // namespace VEMO
