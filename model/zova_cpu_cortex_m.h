// CZOVACpuCortexM: the Cortex-M core part of the configuration: interrupt
// pre-emption bits, the system exceptions with their handlers, the SysTick
// timer with its interrupt service routine and driver, the sleep mode and
// the highest interrupt number. Copies are deep.
#pragma once

#include <cstdint>
#include <vector>

#include "model/zova_cpu_core.h"
#include "model/zova_device_driver.h"
#include "model/zova_isr.h"

namespace CPU {
namespace Ostrel {

class CZOVACpuCortexM : public CZOVACpuCore {
 public:
  // One system exception. Its default handler is the attribute "default" of
  // the project file.
  class Exception {
   public:
    Exception() = default;
    Exception(int32_t number, const char* typeText, const char* defaultHandler)
        : no(number), type(typeText), default_handler(defaultHandler) {}
    Exception(const Exception&) = default;
    Exception& operator=(const Exception&) = default;
    virtual ~Exception();

    int32_t no = 0;
    CString type;             // the name shown to the user
    CString hdr;              // the handler the user chose; empty until then
    CString default_handler;  // the handler used when hdr is empty
  };

  // The defaults of Reset, with the built-in exception table.
  CZOVACpuCortexM();
  CZOVACpuCortexM(const CZOVACpuCortexM& other);
  CZOVACpuCortexM& operator=(const CZOVACpuCortexM& other);
  ~CZOVACpuCortexM() override;

  // Every field but core_name back to its default.
  virtual void Reset();
  virtual void Copy(const CZOVACpuCortexM& other);

  // The defaults are Reset's.
  int32_t preemption_bits{};
  std::vector<Exception> exceptions;
  bool systick_use{};
  int32_t systick_level{};
  Kernel::Ostrel::CZOVAIsr systick_isr;
  CZOVADeviceDriver systick_driver;
  bool sleep_mode{};
  int32_t max_interrupt_number{};
};

}  // namespace Ostrel
}  // namespace CPU
