/*
 * Fills an Ethernet category by sorting its child elements by tag: kernel objects are appended to
 * a vector of their own type, Driver is read into one member, and any other tag goes to the
 * inherited child factory. Clear empties these members and then the base category.
 */
#include "model/zova_vemo_ether.h"

#include "model/kernel_object_list.h"
#include "model/vemo_node.h"

namespace VEMO {

void CZOVAVemoEther::Clear() {
  m_isrs.clear();
  m_tasks.clear();
  m_eventFlags.clear();
  m_mailboxes.clear();
  m_semaphores.clear();
  m_driver.Clear();
  CZOVAVemoCategory::Clear();
}

void CZOVAVemoEther::Read(const PTree& node, CZOVAVemoElement* parent) {
  ReadParentAndName(node, parent);
  ForEachChildElement(node, [this](const std::string& name, const PTree& child) {
    if (name == "Driver") {
      m_driver.Read(child);
    } else if (name == "Isr") {
      AppendKernelObject(m_isrs, child);
    } else if (name == "Task") {
      AppendKernelObject(m_tasks, child);
    } else if (name == "EventFlag") {
      AppendKernelObject(m_eventFlags, child);
    } else if (name == "Mailbox") {
      AppendKernelObject(m_mailboxes, child);
    } else if (name == "Semaphore") {
      AppendKernelObject(m_semaphores, child);
    } else {
      // Only these children can enter the name map; kernel objects and the driver are reached
      // through their members alone.
      ReadChildElement(name, child);
    }
  });
}

}  // namespace VEMO
