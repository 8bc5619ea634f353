// The whole project file: the chip selection, the CPU section, and a save
// into the same file, as a project file or as an export (the input's last
// byte decides), on the chip settings of the example chip.
#include "core/tav_ost_cpu_lm4f.h"
#include "lm4f/cpu_lm4f_document.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CCpuLM4FDocument& document = tavfuzz::DocumentWithChipSettings();
  const bool asExport = size > 0 && (data[size - 1] & 1) != 0;
  const std::string path = tavfuzz::WriteInput(asExport ? "project.xml" : "project.tvq", data, size);
  CString vendor, chip, target;
  ReadProjectChip(vendor, chip, path.c_str(), target);
  document.LoadProject(path.c_str());
  document.SaveAs(path.c_str());
  tavfuzz::ForgetRecords();
  return 0;
}
