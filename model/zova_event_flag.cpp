#include "model/zova_event_flag.h"

#include "model/kernel_key_rules.h"

namespace Kernel {
namespace Ostrel {
namespace {

// The VEMO form reads the pattern by the number-text rule; the definition
// form takes any hexadecimal text as hexadecimal, "0x" or not.
const KernelKeyRule<CZOVAEventFlag> kEventFlagRules[] = {
    {"CFG_FLGATR", "attribute", [](CZOVAEventFlag& flag, const PTree& c) { flag.attribute = UnsignedValue(c, 0) & 7; }},
    {"CFG_IFLGPTN",
     {},
     [](CZOVAEventFlag& flag, const PTree& c) { flag.initial_pattern = NumberTextToUnsigned(c.data()); }},
    {{},
     "pattern",
     [](CZOVAEventFlag& flag, const PTree& c) { flag.initial_pattern = HexFirstTextToUnsigned(c.data()); }},
};

}  // namespace

CZOVAEventFlag::~CZOVAEventFlag() = default;

void CZOVAEventFlag::Reset() { *this = CZOVAEventFlag(); }

bool CZOVAEventFlag::Read(const PTree& node, bool definitionForm) {
  if (!CZOVAKernelObjBase::Read(node, definitionForm)) return false;
  id = IdAttribute(node, definitionForm, "CFG_FLGID", kDefaultId);
  ApplyKeyRules(*this, node, definitionForm, kEventFlagRules);
  return true;
}

void CZOVAEventFlag::Copy(const CZOVAEventFlag& other) { *this = other; }

}  // namespace Ostrel
}  // namespace Kernel
