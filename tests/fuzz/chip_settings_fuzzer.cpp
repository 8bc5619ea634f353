// The chip's settings file, with port settings and Ethernet settings beside
// it, loaded into the document and validated. The files beside it are the
// example chips' own, trimmed as the seeds of their targets are (every port
// and channel kept): each input that loads reads them again.
#include <filesystem>

#include "core/zovap_app.h"
#include "lm4f/cpu_lm4f_document.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tavfuzz::Document();
  for (const char* seed : {"port_settings/TM4C123GH6PM_port.vemo", "port_settings/TM4C1294NCPDT_port.vemo",
                           "ether_settings/Ethernet.vemo"}) {
    const std::filesystem::path path = tavfuzz::SeedDir() + "/" + seed;
    std::filesystem::copy_file(path, tavfuzz::ScratchFile(path.filename().string()),
                               std::filesystem::copy_options::overwrite_existing);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CCpuLM4FDocument& document = tavfuzz::Document();
  const std::string path = tavfuzz::WriteInput("TM4C123GH6PM.vemo", data, size);
  document.Reset();
  if (document.LoadChipSettings(path.c_str())) document.Validate(SendHostOutput);
  tavfuzz::ForgetRecords();
  return 0;
}
