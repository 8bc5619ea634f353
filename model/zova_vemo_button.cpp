/*
 * Reads the settings common to check boxes and radio buttons and later puts the enabled and
 * checked states on the real control.
 */
#include "model/zova_vemo_button.h"

#include <tavwin/control_messages.h>
#include <tavwin/wnd.h>

#include "model/vemo_node.h"

namespace VEMO {

// The two pointers are kept, not their text, so the strings must outlive the element; literals do.
CZOVAVemoButton::CZOVAVemoButton(const char* defaultName, const char* defaultData)
    : m_defaultName(defaultName), m_defaultData(defaultData) {
  m_name = defaultName;
}

void CZOVAVemoButton::Read(const PTree& node, CZOVAVemoElement* parent) {
  m_parent = parent;
  const ElementAttributes attributes(node);
  m_name = attributes.Text("name", m_defaultName);
  m_enable = attributes.Flag("enable", "true");
  m_text = attributes.Text("text");
  m_checked = attributes.Flag("checked", "false");
  m_value = attributes.Text("data", m_defaultData);
}

void ApplyButtonElement(CWnd& button, const CZOVAVemoButton& element) {
  button.EnableWindow(element.m_enable);
  // BM_SETCHECK does not clear the other radio buttons of a group, so the unchecked state has to
  // be sent as well.
  button.SendMessage(BM_SETCHECK, element.m_checked ? BST_CHECKED : BST_UNCHECKED);
}

}  // namespace VEMO
