/*
 * Fills the port settings from a parsed file, creating each element by its tag name alone; without
 * a Configurations section only the parent is set and no element is read.
 */
#include "lm4f/cpu_lm4f_port_settings.h"

#include "lm4f/settings_reading.h"
#include "model/vemo_element_factory.h"

namespace {

std::unique_ptr<VEMO::CZOVAVemoElement> CreatePlainElement(const std::string& elementName, const PTree&) {
  return VEMO::CreateVemoElement(elementName);
}

}  // namespace

void CCpuLM4FPortSettings::Read(const PTree& node, VEMO::CZOVAVemoElement* parent) {
  RunSettingsRead(true, [&] {
    m_parent = parent;
    const PTree* configurations = FirstChild(node, "Configurations");
    if (configurations) ReadConfigurationElements(*this, *configurations, CreatePlainElement);
  });
}
