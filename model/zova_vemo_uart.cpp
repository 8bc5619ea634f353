/*
 * Fills a UART category by tag: Semaphore and Isr children are appended to their own vectors,
 * while other children go through the factory towards the name map. Clear empties both vectors and
 * then the base category.
 */
#include "model/zova_vemo_uart.h"

#include <string_view>

#include "model/kernel_object_list.h"
#include "model/vemo_node.h"

namespace VEMO {

using namespace std::string_view_literals;

void CZOVAVemoUart::Clear() {
  m_isrs.clear();
  m_semaphores.clear();
  CZOVAVemoCategory::Clear();
}

void CZOVAVemoUart::Read(const PTree& node, CZOVAVemoElement* parent) {
  ReadParentAndName(node, parent);
  ForEachChildElement(node, [this](const std::string& name, const PTree& child) {
    if (name == "Semaphore"sv) {
      AppendKernelObject(m_semaphores, child);
    } else if (name == "Isr"sv) {
      AppendKernelObject(m_isrs, child);
    } else {
      ReadChildElement(name, child);
    }
  });
}

}  // namespace VEMO
