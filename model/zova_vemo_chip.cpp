/*
 * Turns a chip element and its children into plain lists and numbers. Read dispatches on the
 * child's name: single values are overwritten by a later element of the same name, file lists are
 * replaced, and targets and linkers are added. It does not empty the chip first, so Clear has to
 * come before a second read into the same object. SetChipDefaults fills in a chip without such an
 * element.
 */
#include "model/zova_vemo_chip.h"

#include "core/text_helpers.h"
#include "model/vemo_node.h"
#include "model/zova_device_driver.h"

namespace VEMO {
namespace {

void ReadPeripheralCounts(const PTree& node, std::map<CString, uint32_t>& counts) {
  const PTree* attributes = Attributes(node);
  if (!attributes) return;
  for (const auto& attribute : *attributes) {
    // An unreadable count is stored as 0. As emplace leaves an existing key alone, a count set
    // earlier is not replaced here.
    counts.emplace(CString(attribute.first), static_cast<uint32_t>(WholeDecimalToInt(attribute.second.data(), 0)));
  }
}

void ReplaceFileList(const PTree& node, std::vector<CString>& list) {
  // Clearing first makes a repeated list element replace the earlier list.
  list.clear();
  CPU::ReadFileList(node, list);
}

}  // namespace

void CZOVAVemoChip::Clear() {
  m_peripherals.clear();
  m_flashLocation = m_flashSize = m_sramLocation = m_sramSize = 0;
  m_copyFiles.clear();
  m_scriptFiles.clear();
  m_targets.clear();
  m_linkers.clear();
  m_portFile.Empty();
  CZOVAVemoOther::Clear();
}

void CZOVAVemoChip::Read(const PTree& node, CZOVAVemoElement* parent) {
  m_parent = parent;
  m_name = TextAttribute(node, "name");
  ForEachChildElement(node, [this](const std::string& name, const PTree& child) {
    if (name == "peripheral") {
      ReadPeripheralCounts(child, m_peripherals);
    } else if (name == "flash") {
      ReadMemoryArea(child, m_flashLocation, m_flashSize);
    } else if (name == "sram") {
      ReadMemoryArea(child, m_sramLocation, m_sramSize);
    } else if (name == "CopyFiles") {
      ReplaceFileList(child, m_copyFiles);
    } else if (name == "ScriptFiles") {
      ReplaceFileList(child, m_scriptFiles);
    } else if (name == "target") {
      // The entry is added first and filled in place; the reference stays valid because reading a
      // target adds nothing to m_targets.
      m_targets.emplace_back();
      ReadChipTarget(child, m_targets.back());
    } else if (name == "port") {
      m_portFile = CString(child.data());
    } else if (name == "linker") {
      m_linkers.emplace_back();
      m_linkers.back().Read(child);
    }
  });
}

void SetChipDefaults(CZOVAVemoChip& chip) {
  // Plain assignment overwrites existing counts, unlike the reading of a peripheral element.
  chip.m_peripherals["pin"] = 120;
  chip.m_peripherals["uart"] = 8;
  chip.m_flashLocation = 0;
  // 0x80000 is 512 KB, so the flash ends at 0x7FFFF; the 0x8000 of SRAM is 32 KB and ends at
  // 0x20007FFF.
  chip.m_flashSize = 0x80000;
  chip.m_sramLocation = 0x20000000;
  chip.m_sramSize = 0x8000;
}

void ReadMemoryArea(const PTree& node, uint32_t& location, uint32_t& size) {
  // Both outputs are written even when an attribute is absent, so nothing of an earlier area
  // remains.
  location = NumberTextToUnsigned(AttributeText(node, "location", "0"));
  size = NumberTextToUnsigned(AttributeText(node, "size", "0"));
}

void ReadChipTarget(const PTree& node, VemoChipTarget& target) {
  target.name = TextAttribute(node, "name");
  ForEachChildElement(node, [&target](const std::string& name, const PTree& child) {
    if (name == "init-project") {
      target.initProject = CString(child.data());
    } else if (name == "CopyFiles") {
      ReplaceFileList(child, target.copyFiles);
    }
  });
}

}  // namespace VEMO
