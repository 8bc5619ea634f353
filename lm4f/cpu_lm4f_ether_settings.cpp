/*
 * Reads the Configurations section into elements, making an Ethernet channel object for a Category
 * with the right name prefix and leaving the others to the common factory.
 */
#include "lm4f/cpu_lm4f_ether_settings.h"

#include <boost/algorithm/string/predicate.hpp>

#include "lm4f/settings_reading.h"
#include "model/vemo_element_factory.h"
#include "model/zova_vemo_ether.h"

namespace {

std::unique_ptr<VEMO::CZOVAVemoElement> CreateEtherSettingsElement(const std::string& elementName, const PTree& child) {
  // Case counts: "Ethernet0" matches, "ethernet0" does not.
  if (elementName == "Category" && boost::algorithm::starts_with(AttributeText(child, "name"), "Ethernet")) {
    return std::make_unique<VEMO::CZOVAVemoEther>();
  }
  return VEMO::CreateVemoElement(elementName);
}

}  // namespace

void CCpuLM4FEtherSettings::Read(const PTree& node, VEMO::CZOVAVemoElement* parent) {
  RunSettingsRead(true, [&] {
    m_parent = parent;
    const PTree* configurations = FirstChild(node, "Configurations");
    // Without this section the parent is set but no element is read.
    if (configurations) ReadConfigurationElements(*this, *configurations, CreateEtherSettingsElement);
  });
}
