/*
 * Reads a mailbox in two stages, the base's Read first and then the id and the rule table, so that
 * a reserved definition object is turned down before a mailbox field changes.
 */
#include "model/zova_mailbox.h"

#include "model/kernel_key_rules.h"

namespace Kernel {
namespace Ostrel {
namespace {

// The mask keeps bits 0 and 1: a value of 7 is stored as 3, and 4 as 0.
const KernelKeyRule<CZOVAMailbox> kMailboxRules[] = {
    {"CFG_MBXATR", "attribute",
     [](CZOVAMailbox& mailbox, const PTree& c) { mailbox.attribute = UnsignedValue(c, 0) & 3; }},
};

}  // namespace

CZOVAMailbox::~CZOVAMailbox() = default;

void CZOVAMailbox::Reset() { *this = CZOVAMailbox(); }

bool CZOVAMailbox::Read(const PTree& node, bool definitionForm) {
  if (!CZOVAKernelObjBase::Read(node, definitionForm)) return false;
  id = IdAttribute(node, definitionForm, "CFG_MBXID", kDefaultId);
  ApplyKeyRules(*this, node, definitionForm, kMailboxRules);
  return true;
}

void CZOVAMailbox::Copy(const CZOVAMailbox& other) { *this = other; }

}  // namespace Ostrel
}  // namespace Kernel
