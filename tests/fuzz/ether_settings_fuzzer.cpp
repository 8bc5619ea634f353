// Ethernet.vemo of the example TM4C129 chip, read over its loaded chip
// settings: the defaults, the driver and the kernel objects of each channel.
#include "lm4f/configuration_defaults.h"
#include "lm4f/cpu_lm4f_document.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CCpuLM4FDocument& document = tavfuzz::DocumentWithChipSettings("TM4C1294NCPDT");
  const std::string path = tavfuzz::WriteInput("Ethernet.vemo", data, size);
  CCpuLM4FSettings& settings = *document.GetSettings();
  settings.m_etherSettings.Load(path);
  for (int32_t channel = -1; channel <= 1; ++channel) {
    MakeEtherDefaults(channel, settings);
    GetEtherDriver(settings.m_etherSettings, channel);
    GetEtherIsrs(settings.m_etherSettings, channel);
    GetEtherTasks(settings.m_etherSettings, channel);
    GetEtherEventFlags(settings.m_etherSettings, channel);
    GetEtherMailboxes(settings.m_etherSettings, channel);
  }
  tavfuzz::ForgetRecords();
  return 0;
}
