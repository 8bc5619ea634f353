/*
 * Sets the defaults of the Cortex-M core settings and copies them. The constructor takes its
 * defaults from Reset, and copy construction and assignment both go through Copy, so a new field
 * must be added to Reset and to Copy or it is left behind.
 */
#include "model/zova_cpu_cortex_m.h"

namespace CPU {
namespace Ostrel {
namespace {

const CZOVACpuCortexM::Exception kBuiltInExceptions[] = {
    {2, "NMI", "except_nmi"},
    {3, "Hard fault", "except_hard_fault"},
    {4, "Memory management fault", "except_memory_management"},
    {5, "Bus fault", "except_bus_fault"},
    {6, "Usage fault", "except_usage_fault"},
    {12, "Debug monitor", "except_debug_monitor"},
};

}  // namespace

CZOVACpuCortexM::Exception::~Exception() = default;

CZOVACpuCortexM::CZOVACpuCortexM() { Reset(); }

CZOVACpuCortexM::CZOVACpuCortexM(const CZOVACpuCortexM& other) : CZOVACpuCore() { Copy(other); }

CZOVACpuCortexM& CZOVACpuCortexM::operator=(const CZOVACpuCortexM& other) {
  Copy(other);
  return *this;
}

CZOVACpuCortexM::~CZOVACpuCortexM() = default;

void CZOVACpuCortexM::Reset() {
  preemption_bits = 8;
  // Replaces the whole table, so handlers chosen in hdr are dropped and each exception falls back
  // to its default_handler.
  exceptions.assign(std::begin(kBuiltInExceptions), std::end(kBuiltInExceptions));
  systick_use = true;
  systick_level = 255;
  systick_isr.Reset();
  systick_driver.Clear();
  sleep_mode = false;
  max_interrupt_number = 255;
}

void CZOVACpuCortexM::Copy(const CZOVACpuCortexM& other) {
  if (&other == this) return;
  // core_name belongs to the base and travels only through this call.
  CopyCore(other);
  preemption_bits = other.preemption_bits;
  exceptions = other.exceptions;
  systick_use = other.systick_use;
  systick_level = other.systick_level;
  systick_isr.Copy(other.systick_isr);
  systick_driver.Copy(other.systick_driver);
  sleep_mode = other.sleep_mode;
  max_interrupt_number = other.max_interrupt_number;
}

}  // namespace Ostrel
}  // namespace CPU
