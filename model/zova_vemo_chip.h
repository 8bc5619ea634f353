// CZOVAVemoChip: the chip element of a chip family's settings file: the
// peripheral counts of the chip, its flash and SRAM, its script and copy
// files, its targets, the name of its port settings file and its linker
// blocks. Its children are read by their exact names, not by the factory.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "model/zova_vemo_linker.h"
#include "model/zova_vemo_other.h"

namespace VEMO {

struct VemoChipTarget {
  CString name;
  CString initProject;
  std::vector<CString> copyFiles;
};

class CZOVAVemoChip : public CZOVAVemoOther {
 public:
  // Empties everything the chip holds but its name.
  void Clear() override;
  void Read(const PTree& node, CZOVAVemoElement* parent) override;

  std::map<CString, uint32_t> m_peripherals;  // the first count of a key stays
  uint32_t m_flashLocation = 0;
  uint32_t m_flashSize = 0;
  uint32_t m_sramLocation = 0;
  uint32_t m_sramSize = 0;
  std::vector<CString> m_copyFiles;
  std::vector<CString> m_scriptFiles;
  std::vector<VemoChipTarget> m_targets;
  CString m_portFile;  // relative to the directory of the chip's settings file
  std::vector<CZOVAVemoLinker> m_linkers;
};

// What a chip gets when its settings file has no chip element for it.
void SetChipDefaults(CZOVAVemoChip& chip);
// The location and size attributes of a flash or sram element.
void ReadMemoryArea(const PTree& node, uint32_t& location, uint32_t& size);
void ReadChipTarget(const PTree& node, VemoChipTarget& target);

}  // namespace VEMO
