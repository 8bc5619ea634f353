/*
 * Reads the shared category's name and driver.
 */
#include "model/zova_vemo_uart_common.h"

#include "model/vemo_node.h"

namespace VEMO {

void CZOVAVemoUartCommon::Clear() {
  m_driver.Clear();
  CZOVAVemoCategory::Clear();
}

void CZOVAVemoUartCommon::Read(const PTree& node, CZOVAVemoElement* parent) {
  ReadParentAndName(node, parent);
  ForEachChildElement(node, [this](const std::string& name, const PTree& child) {
    // Other tags are dropped, as this Read does not call ReadChildElement.
    if (name == "Driver") m_driver.Read(child);
  });
}

}  // namespace VEMO
