/*
 * Reads a semaphore through a table that pairs a CFG key of the VEMO form with a child name of the
 * definition form, after the base's Read has let the object through.
 */
#include "model/zova_semaphore.h"

#include "model/kernel_key_rules.h"

namespace Kernel {
namespace Ostrel {
namespace {

// The counter of the definition form: both counts, each with its default
// when its child is absent or unreadable.
void ReadCounter(CZOVASemaphore& semaphore, const PTree& counter) {
  semaphore.initial_count = WholeDecimalToUnsigned(VEMO::ChildText(counter, "initial"), 0);
  semaphore.max_count = WholeDecimalToUnsigned(VEMO::ChildText(counter, "limit"), CZOVASemaphore::kDefaultMaxCount);
}

// An empty name means that the rule has no counterpart in that form. The counts are two separate
// keys in the VEMO form but one counter element in the definition form, so they need three rules.
const KernelKeyRule<CZOVASemaphore> kSemaphoreRules[] = {
    {"CFG_ISEMCNT", {}, [](CZOVASemaphore& sem, const PTree& c) { sem.initial_count = UnsignedValue(c, 0); }},
    {"CFG_MAXSEM",
     {},
     [](CZOVASemaphore& sem, const PTree& c) { sem.max_count = UnsignedValue(c, CZOVASemaphore::kDefaultMaxCount); }},
    {"CFG_SEMATR", "attribute", [](CZOVASemaphore& sem, const PTree& c) { sem.attribute = UnsignedValue(c, 0); }},
    {{}, "counter", ReadCounter},
};

}  // namespace

CZOVASemaphore::~CZOVASemaphore() = default;

// Assigning a whole default object puts the base fields back too, so the base Reset is not called.
void CZOVASemaphore::Reset() { *this = CZOVASemaphore(); }

bool CZOVASemaphore::Read(const PTree& node, bool definitionForm) {
  if (!CZOVAKernelObjBase::Read(node, definitionForm)) return false;
  id = IdAttribute(node, definitionForm, "CFG_SEMID", kDefaultId);
  ApplyKeyRules(*this, node, definitionForm, kSemaphoreRules);
  return true;
}

void CZOVASemaphore::Copy(const CZOVASemaphore& other) { *this = other; }

}  // namespace Ostrel
}  // namespace Kernel
