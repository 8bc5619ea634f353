/*
 * Carries the part that kernel objects share. Read treats its two forms differently: a VEMO
 * element fills the name fields, while the definition form is only tested for the three
 * reservation children.
 */
#include "model/zova_kernel_obj_base.h"

#include "core/ptree_helpers.h"
#include "core/text_helpers.h"
#include "model/vemo_node.h"

namespace Kernel {
namespace {

bool HoldsNonZero(const PTree& node, const std::string& key) {
  return WholeDecimalToInt(VEMO::ChildText(node, key), 0) != 0;
}

}  // namespace

CZOVAKernelObjBase::~CZOVAKernelObjBase() = default;

void CZOVAKernelObjBase::Reset() { *this = CZOVAKernelObjBase(); }

void CZOVAKernelObjBase::Write(PTree& node, bool) const {
  SetAttributeText(node, "name", name.str());
  SetAttributeText(node, "externaluse", externaluse ? "true" : "false");
  SetAttributeText(node, "objname", objname.str());
}

bool CZOVAKernelObjBase::Read(const PTree& node, bool definitionForm) {
  // No field is touched in this form, so a derived Read that stops on false leaves its object as
  // it was.
  if (definitionForm) return IsNotReserved(node);
  name = CString(AttributeText(node, "name"));
  objname = CString(AttributeText(node, "objname"));
  externaluse = BooleanTextToBool(AttributeText(node, "externaluse"), false);
  return true;
}

bool CZOVAKernelObjBase::IsNotReserved(const PTree& node) const {
  return !HoldsNonZero(node, "net_use") && !HoldsNonZero(node, "devuse") && !HoldsNonZero(node, "system_use");
}

// The assignment copies the base part alone, even when other is a task or a semaphore.
void CZOVAKernelObjBase::CopyBase(const CZOVAKernelObjBase& other) { *this = other; }

}  // namespace Kernel
