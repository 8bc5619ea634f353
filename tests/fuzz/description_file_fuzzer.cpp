// The plug-in's description file, its texts expanded with the example tool
// tree's directories.
#include "core/zovap_plugin_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tavfuzz::StartedApplication();
  const std::string path = tavfuzz::WriteInput("plugin.xml", data, size);
  CZOVApPluginFileCpu file;
  CString error;
  file.Load(path.c_str(), error);
  return 0;
}
