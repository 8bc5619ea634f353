/*
 * Copies the core's name for derived classes, which call CopyCore themselves.
 */
#include "model/zova_cpu_core.h"

namespace CPU {

CZOVACpuCore::~CZOVACpuCore() = default;

void CZOVACpuCore::CopyCore(const CZOVACpuCore& other) { core_name = other.core_name; }

}  // namespace CPU
