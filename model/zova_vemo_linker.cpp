/*
 * Copies a linker element's attributes into plain fields; an absent address is replaced by the
 * text "0" before the number conversion.
 */
#include "model/zova_vemo_linker.h"

#include "core/text_helpers.h"
#include "model/vemo_node.h"

namespace VEMO {
namespace {

uint32_t AddressAttribute(const PTree& node, const std::string& name) {
  return NumberTextToUnsigned(AttributeText(node, name, "0"));
}

}  // namespace

CZOVAVemoLinker::~CZOVAVemoLinker() = default;

void CZOVAVemoLinker::Read(const PTree& node) {
  m_target = TextAttribute(node, "target");
  m_codeStart = AddressAttribute(node, "code_start");
  m_codeEnd = AddressAttribute(node, "code_end");
  m_dataStart = AddressAttribute(node, "data_start");
  m_dataEnd = AddressAttribute(node, "data_end");
}

// Assigning a default-built object resets this class's fields together; fields of a derived class
// would keep their values.
void CZOVAVemoLinker::Clear() { *this = CZOVAVemoLinker(); }

}  // namespace VEMO
