// The port settings file of the example chip, read over its loaded chip
// settings: the pin-mode and port elements, and the port defaults of every
// port the chip counts.
#include "lm4f/configuration_defaults.h"
#include "lm4f/cpu_lm4f_document.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CCpuLM4FDocument& document = tavfuzz::DocumentWithChipSettings();
  const std::string path = tavfuzz::WriteInput("port.vemo", data, size);
  CCpuLM4FSettings& settings = *document.GetSettings();
  settings.m_portSettings.Load(path);
  GetPinModeElement(settings.m_portSettings);
  for (int port = -1; port <= CountPeripheral(settings, "port"); ++port) {
    FindPortElement(settings.m_portSettings, port);
    if (port >= 0) MakePortDefaults(port, settings.m_portSettings);
  }
  tavfuzz::ForgetRecords();
  return 0;
}
