// What the tests of the configuration layer share: an application object
// started for a chip on the example tool tree, the example files, and the
// sections of definition files.
#pragma once

#include <cstdint>
#include <string>

#include "core/tav_ost_cpu_lm4f.h"
#include "lm4f/cpu_lm4f_document.h"

namespace lm4ftest {

// The application object of one test, started as the host starts it;
// finished when the scope ends.
class StartedApplication {
 public:
  explicit StartedApplication(const std::string& chip, const std::string& target = "-", uint16_t language = 1041,
                              const std::string& descriptionPath = std::string());
  ~StartedApplication();
  StartedApplication(const StartedApplication&) = delete;
  StartedApplication& operator=(const StartedApplication&) = delete;

  CCpuLM4FDocument& document() { return *static_cast<CCpuLM4FDocument*>(m_app->m_document); }
  CCpuLM4FConfigs& configs() { return *document().GetConfigs(); }
  CCpuLM4FSettings& settings() { return *document().GetSettings(); }

 private:
  CTavOstCpuLM4F* m_app;
};

// The example definitions of the chip ("<tool>/config/Ostrel/cpu/lm4f/<chip>.vemo").
std::string ExampleSettingsPath(const std::string& chip);

// A VEMO settings file around the sections.
std::string SettingsXml(const std::string& sections);
// The chips section with one chip element: its peripheral counts (attribute
// text such as uart="2" port="3") and further children.
std::string ChipsSection(const std::string& chip, const std::string& counts, const std::string& children = "");
std::string ConfigurationsSection(const std::string& elements);

}  // namespace lm4ftest
