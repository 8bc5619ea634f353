/*
 * Reads the core's own attributes and its children, singling out the SysTick element;
 * m_uiContainer is emptied by Clear but not filled by Read.
 */
#include "model/zova_vemo_cortex_m.h"

#include <memory>

#include "model/vemo_node.h"
#include "model/zova_vemo_systick.h"

namespace VEMO {

void CZOVAVemoCortexM::Clear() {
  m_uiContainer.Clear();
  CZOVAVemoCategory::Clear();
}

void CZOVAVemoCortexM::Read(const PTree& node, CZOVAVemoElement* parent) {
  ReadParentAndName(node, parent);
  CoreName = TextAttribute(node, "CoreName");
  CoreID = IntAttribute(node, "CoreID", 0);
  Dir = TextAttribute(node, "Dir");
  ForEachChildElement(node, [this](const std::string& name, const PTree& child) {
    // ReadChildElement picks the type by element name alone, so this Other has to be recognised by
    // its name attribute and given its type here.
    if (name == "Other" && AttributeText(child, "name") == "Systick") {
      AdoptChild(std::make_unique<CZOVAVemoSystick>(), child);
    } else {
      ReadChildElement(name, child);
    }
  });
}

}  // namespace VEMO
