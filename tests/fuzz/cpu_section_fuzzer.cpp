// The CPU section of a project file: the input is what the CPU element
// holds. The section is read over the example chip's settings, validated,
// and saved again.
#include <string>

#include "core/zovap_app.h"
#include "lm4f/cpu_lm4f_document.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CCpuLM4FDocument& document = tavfuzz::DocumentWithChipSettings();
  const std::string section(reinterpret_cast<const char*>(data), size);
  const std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TavProject><CPU fileversion=\"300\">" +
                           section + "</CPU></TavProject>\n";
  const std::string path =
      tavfuzz::WriteInput("section.tvq", reinterpret_cast<const uint8_t*>(text.data()), text.size());
  if (document.LoadProject(path.c_str())) {
    document.Validate(SendHostOutput);
    document.SaveAs(path.c_str());
  }
  tavfuzz::ForgetRecords();
  return 0;
}
