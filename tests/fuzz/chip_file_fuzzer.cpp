// The chip file, and the lookups of every chip and target it lists.
#include "core/chip_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = tavfuzz::WriteInput("chips.xml", data, size);
  ChipFileInfo model;
  CString error;
  if (!LoadChipFile(error, path.c_str(), model)) return 0;
  for (const ChipInfo& chip : model.chips) {
    const ChipInfo* found = FindChipByName(model, chip.name);
    for (const ChipTargetInfo& target : chip.targets) {
      if (found) FindChipTarget(*found, target.name);
    }
  }
  return 0;
}
