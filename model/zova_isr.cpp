/*
 * Reads an interrupt service routine through a key table that serves both forms. A node that the
 * base class refuses gets a second chance as a SysTick routine, and that check then decides the
 * answer of Read.
 */
#include "model/zova_isr.h"

#include "model/kernel_key_rules.h"

namespace Kernel {
namespace Ostrel {
namespace {

// A number that cannot be read sets its field to the fallback given here, while an absent child
// leaves the field as it was.
const KernelKeyRule<CZOVAIsr> kIsrRules[] = {
    {"CFG_ISR", "service_routine", [](CZOVAIsr& isr, const PTree& c) { isr.service_routine = TextValue(c); }},
    {"CFG_ISRATR", {}, [](CZOVAIsr& isr, const PTree& c) { isr.attribute = UnsignedValue(c, 0); }},
    {"CFG_ISRATR_USR", {}, [](CZOVAIsr& isr, const PTree& c) { isr.user_attribute = UnsignedValue(c, 0); }},
    {"CFG_ISREXINF", "extended_info", [](CZOVAIsr& isr, const PTree& c) { isr.extended_info = TextValue(c); }},
    {"CFG_ISRINTNO", "interrupt_number",
     [](CZOVAIsr& isr, const PTree& c) { isr.interrupt_number = UnsignedValue(c, CZOVAIsr::kDefaultInterruptNumber); }},
};

// The SysTick routine of either core is reserved by the system and becomes
// the plug-in's own common SysTick routine; only these fields change.
bool TakeOverSystemTick(CZOVAIsr& isr, const PTree& node) {
  // The definition form's keys are used here whichever form Read was called with.
  const std::string routine = VEMO::ChildText(node, "service_routine", CZOVAIsr::kDefaultServiceRoutine);
  // Leaves before anything is written, so a refused node of another routine changes no field here.
  if (routine != "_ddr_m3_systick" && routine != "_ddr_m4_systick") return false;
  isr.service_routine = "_ddr_m_systick";
  isr.interrupt_number =
      WholeDecimalToUnsigned(VEMO::ChildText(node, "interrupt_number"), CZOVAIsr::kDefaultInterruptNumber);
  // Unlike the table, this overwrites the field even when the child is absent.
  isr.extended_info = CString(VEMO::ChildText(node, "extended_info"));
  isr.externaluse = true;
  return true;
}

}  // namespace

CZOVAIsr::~CZOVAIsr() = default;

void CZOVAIsr::Reset() { *this = CZOVAIsr(); }

bool CZOVAIsr::Read(const PTree& node, bool definitionForm) {
  if (!CZOVAKernelObjBase::Read(node, definitionForm)) return TakeOverSystemTick(*this, node);
  ApplyKeyRules(*this, node, definitionForm, kIsrRules);
  return true;
}

void CZOVAIsr::Copy(const CZOVAIsr& other) { *this = other; }

}  // namespace Ostrel
}  // namespace Kernel
