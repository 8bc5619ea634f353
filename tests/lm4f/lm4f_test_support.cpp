/*
 * Starts an application object without a host window for the length of a scope, and builds the
 * text of settings files. The section functions return fragments that a test joins and hands to
 * SettingsXml, which puts the root element around them. Their arguments go in unescaped, so they
 * must already be valid XML.
 */
#include "tests/lm4f/lm4f_test_support.h"

#include "tests/support/test_support.h"

namespace lm4ftest {

StartedApplication::StartedApplication(const std::string& chip, const std::string& target, uint16_t language,
                                       const std::string& descriptionPath)
    : m_app(new CTavOstCpuLM4F) {
  const std::string rootDir = tavtest::ToolDir();
  const std::string configDir = tavtest::ConfigDir();
  const HostStartInfo host{nullptr, language, rootDir.c_str(), configDir.c_str()};
  const ChipSelection selection{"Texas Instruments", chip.c_str(), target.c_str()};
  // An empty path selects the example description. The result is kept in a local because Start
  // gets a pointer into it.
  const std::string description = descriptionPath.empty() ? tavtest::DescriptionPath() : descriptionPath;
  m_app->Start(&host, &selection, description.c_str());
}

StartedApplication::~StartedApplication() { m_app->Finish(); }

std::string ExampleSettingsPath(const std::string& chip) {
  return tavtest::ConfigDir() + "/Ostrel/cpu/lm4f/" + chip + ".vemo";
}

std::string SettingsXml(const std::string& sections) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Settings><Identity fileversion=\"1.0.0\"/>" + sections +
         "</Settings>\n";
}

std::string ChipsSection(const std::string& chip, const std::string& counts, const std::string& children) {
  // The counts become attributes: uart="2" gives a peripheral element with that attribute,
  // followed by the children inside the same chip element.
  return "<chips><chip name=\"" + chip + "\"><peripheral " + counts + "/>" + children + "</chip></chips>";
}

std::string ConfigurationsSection(const std::string& elements) {
  return "<Configurations>" + elements + "</Configurations>";
}

}  // namespace lm4ftest
