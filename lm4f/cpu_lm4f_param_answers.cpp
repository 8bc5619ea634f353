// The document's parameter answers: the entry GetParam with its loop guard
// and its forwarding to the host, and the core, clock and UART groups.
#include <cstring>

#include "core/tav_ost_cpu_lm4f.h"
#include "lm4f/chip_families.h"
#include "lm4f/configuration_defaults.h"
#include "lm4f/cpu_lm4f_document.h"

namespace {

using CortexException = CPU::Ostrel::CZOVACpuCortexM::Exception;

struct CoreContext {
  const CCpuLM4FConfigs& configs;
  const CCpuLM4FSettings& settings;
  const CortexException* record;  // the exception at the index; null outside the list
};
using Core = const CoreContext&;

CString ApplicationTarget() {
  const CTavOstCpuLM4F* app = GetPluginApplication();
  return app ? app->GetTarget() : CString();
}

CString ApplicationChipCore() {
  const CTavOstCpuLM4F* app = GetPluginApplication();
  return app ? app->GetChipCore() : CString();
}

const ParamKey<CoreContext> kCoreKeys[] = {
    {"CFG_PREEMPTION", [](Core c) -> int32_t { return c.configs.m_core.preemption_bits; }},
    {"CFG_PREEMPTION_MAX", [](Core c) -> int32_t { return MakeCoreDefaults(c.settings).preemption_bits; }},
    {"CFG_SYSTICK_USE", [](Core c) -> int32_t { return c.configs.m_core.systick_use ? 1 : 0; }},
    {"CFG_SYSTICK_INTLVL", [](Core c) -> int32_t { return c.configs.m_core.systick_level; }},
    {"CFG_SYSTICK_INTNO",
     [](Core c) -> int32_t { return static_cast<int32_t>(c.configs.m_core.systick_isr.interrupt_number); }},
    {"CFG_SYSTICK_ISR", [](Core c) -> CString { return c.configs.m_core.systick_isr.service_routine; }},
    {"CFG_SYSTICK_EXINF", [](Core c) -> CString { return c.configs.m_core.systick_isr.extended_info; }},
    {"CFG_SYSTICK_INIT", [](Core c) -> CString { return c.configs.m_core.systick_driver.init; }},
    {"CFG_SLEEP_MODE", [](Core c) -> int32_t { return c.configs.m_core.sleep_mode ? 1 : 0; }},
    {"CFG_INTNOMAX", [](Core c) -> int32_t { return c.configs.m_core.max_interrupt_number; }},
    {"CFG_CPUID", [](Core) -> int32_t { return ChipCpuId(CurrentChipName()); }},
    {"CFG_CPU_TARGET", [](Core) -> CString { return ApplicationTarget(); }},
    {"CFG_CPU_CORE", [](Core) -> CString { return ApplicationChipCore(); }},
    {"CFG_CPU_CORE_COUNT", [](Core) -> int32_t { return 1; }},
    {"CFG_CPU_COREID", [](Core) -> int32_t { return 0; }},
    {"CFG_CPU_CORE_DIR", [](Core) -> CString { return CString(); }},
    {"CFG_EXCEPTION_COUNT", [](Core c) -> int32_t { return static_cast<int32_t>(c.configs.m_core.exceptions.size()); }},
    {"CFG_EXCEPTION_INTNO", &RecordInteger<&CortexException::no, CoreContext>},
    {"CFG_EXCEPTION_DEFHDR", &RecordText<&CortexException::default_handler, CoreContext>},
    {"CFG_EXCEPTION_HDR", &RecordText<&CortexException::hdr, CoreContext>},
    {"CFG_PERIPH_MPU", [](Core c) -> int32_t { return CountPeripheral(c.settings, "mpu"); }},
    {"CFG_PERIPH_FPU", [](Core c) -> int32_t { return CountPeripheral(c.settings, "fpu"); }},
    {"CFG_FLASH_LOC", [](Core c) -> int32_t { return static_cast<int32_t>(c.settings.m_chip.m_flashLocation); }},
    {"CFG_FLASH_SIZE", [](Core c) -> int32_t { return static_cast<int32_t>(c.settings.m_chip.m_flashSize); }},
    {"CFG_SRAM_LOC", [](Core c) -> int32_t { return static_cast<int32_t>(c.settings.m_chip.m_sramLocation); }},
    {"CFG_SRAM_SIZE", [](Core c) -> int32_t { return static_cast<int32_t>(c.settings.m_chip.m_sramSize); }},
};

struct ClockContext {
  const CLM4FClock* record;
};

const ParamKey<ClockContext> kTm4c123ClockKeys[] = {
    {"CFG_LM4F_MOSC", &RecordInteger<&CLM4FClock::MOSC, ClockContext>},
    {"CFG_LM4F_PLLCFG_M", &RecordText<&CLM4FClock::PLLCFG_M, ClockContext>},
    {"CFG_LM4F_PLLCFG_N", &RecordInteger<&CLM4FClock::PLLCFG_N, ClockContext>},
    {"CFG_LM4F_RSC", &RecordInteger<&CLM4FClock::RSC, ClockContext>},
    {"CFG_LM4F_BYPASS", &RecordInteger<&CLM4FClock::BYPASS, ClockContext>},
    {"CFG_LM4F_USEDIV", &RecordInteger<&CLM4FClock::USEDIV, ClockContext>},
    {"CFG_LM4F_SYSDIV", &RecordText<&CLM4FClock::SYSDIV, ClockContext>},
    // Without the PLL the one divider in use is SYSDIV.
    {"CFG_LM4F_SYSDIV2",
     [](const ClockContext& c) -> CString { return c.record->BYPASS == 0 ? c.record->SYSDIV2 : c.record->SYSDIV; }},
    {"CFG_LM4F_SYSCLK", &RecordInteger<&CLM4FClock::SYSCLK, ClockContext>},
};

const ParamKey<ClockContext> kTm4c129ClockKeys[] = {
    {"CFG_LM4F_MOSC", &RecordInteger<&CLM4FClock::MOSC, ClockContext>},
    {"CFG_LM4F_MINT", &RecordInteger<&CLM4FClock::MINT, ClockContext>},
    {"CFG_LM4F_MFRAC", &RecordInteger<&CLM4FClock::MFRAC, ClockContext>},
    {"CFG_LM4F_N", &RecordInteger<&CLM4FClock::N, ClockContext>},
    {"CFG_LM4F_Q", &RecordInteger<&CLM4FClock::Q, ClockContext>},
    {"CFG_LM4F_MINT2", &RecordInteger<&CLM4FClock::MINT2, ClockContext>},
    {"CFG_LM4F_MFRAC2", &RecordInteger<&CLM4FClock::MFRAC2, ClockContext>},
    {"CFG_LM4F_N2", &RecordInteger<&CLM4FClock::N2, ClockContext>},
    {"CFG_LM4F_Q2", &RecordInteger<&CLM4FClock::Q2, ClockContext>},
    {"CFG_LM4F_RSC", &RecordInteger<&CLM4FClock::RSC, ClockContext>},
    {"CFG_LM4F_PLLSRC", &RecordInteger<&CLM4FClock::PLLSRC, ClockContext>},
    {"CFG_LM4F_USEPLL", &RecordInteger<&CLM4FClock::USEPLL, ClockContext>},
    {"CFG_LM4F_PLLVCO", &RecordInteger<&CLM4FClock::PLLVCO, ClockContext>},
    {"CFG_LM4F_ALTCLK", &RecordInteger<&CLM4FClock::ALTCLK, ClockContext>},
    {"CFG_LM4F_PSYSDIV", &RecordInteger<&CLM4FClock::PSYSDIV, ClockContext>},
    {"CFG_LM4F_OSYSDIV", &RecordInteger<&CLM4FClock::OSYSDIV, ClockContext>},
    {"CFG_LM4F_SYSCLK", &RecordInteger<&CLM4FClock::SYSCLK, ClockContext>},
    {"CFG_LM4F_ALTCLK_V", &RecordInteger<&CLM4FClock::ALTCLK_V, ClockContext>},
};

struct UartContext {
  const CCpuLM4FConfigs& configs;
  const CCpuLM4FSettings& settings;
  const UartConfig* record;  // the channel at the index; null outside the list
};
using Uart = const UartContext&;

const ParamKey<UartContext> kUartKeys[] = {
    {"CFG_LM4F_UART_COUNT", [](Uart c) -> int32_t { return static_cast<int32_t>(c.configs.m_uarts.size()); }},
    {"CFG_PERIPH_UART", [](Uart c) -> int32_t { return static_cast<int32_t>(c.configs.m_uarts.size()); }},
    {"CFG_LM4F_UART_USE", &RecordInteger<&UartConfig::use, UartContext>},
    {"CFG_PERIPH_UART_USE", &RecordInteger<&UartConfig::use, UartContext>},
    {"CFG_LM4F_UARTID", &RecordText<&UartConfig::deviceId, UartContext>},
    {"CFG_LM4F_UART_INIT", [](Uart c) -> CString { return GetUartCommonDriver(c.settings).init; }},
    {"CFG_LM4F_UART_INTLVL", &RecordInteger<&UartConfig::INTLVL, UartContext>},
    {"CFG_LM4F_UART_TXBUFSZ", &RecordInteger<&UartConfig::TXBUFSZ, UartContext>},
    {"CFG_LM4F_UART_RXBUFSZ", &RecordInteger<&UartConfig::RXBUFSZ, UartContext>},
    {"CFG_LM4F_UART_XOFF", &RecordInteger<&UartConfig::XOFF, UartContext>},
    {"CFG_LM4F_UART_XON", &RecordInteger<&UartConfig::XON, UartContext>},
    {"CFG_LM4F_UART_FIFO_TX", &RecordInteger<&UartConfig::FIFO_TX, UartContext>},
    {"CFG_LM4F_UART_FIFO_RX", &RecordInteger<&UartConfig::FIFO_RX, UartContext>},
    {"CFG_LM4F_UART_FIFO_RTRG", &RecordInteger<&UartConfig::FIFO_RTRG, UartContext>},
    {"CFG_LM4F_UART_RELOCATE", &RecordInteger<&UartConfig::RELOCATE, UartContext>},
    {"CFG_LM4F_UART_HARDFLOW", &RecordInteger<&UartConfig::HARDFLOW, UartContext>},
    {"CFG_LM4F_UART_CLKSRC", &RecordInteger<&UartConfig::CLKSRC, UartContext>},
};

// The semaphore ids of a channel, by the name of the semaphore. A channel
// without that semaphore leaves the key to the host.
struct UartSemaphoreKey {
  const char* name;
  const char* semaphore;
};

constexpr UartSemaphoreKey kUartSemaphoreKeys[] = {
    {"CFG_LM4F_UART_TX_SEMID", "tx"},
    {"CFG_LM4F_UART_RX_SEMID", "rx"},
};

const UartSemaphoreKey* FindUartSemaphoreKey(const char* name) {
  for (const UartSemaphoreKey& key : kUartSemaphoreKeys) {
    if (std::strcmp(key.name, name) == 0) return &key;
  }
  return nullptr;
}

ParamOutcome AnswerUartSemaphore(const UartSemaphoreKey& key, const ParamRequest& request, Uart context) {
  const ParamAnswerWriter writer(request);
  if (!writer.CanWriteText()) return ParamOutcome::kRefused;
  if (!context.record) return writer.WriteText(CString());
  for (const Kernel::Ostrel::CZOVASemaphore& semaphore : GetUartSemaphores(context.settings, request.index)) {
    if (semaphore.name == key.semaphore) return writer.WriteText(semaphore.id);
  }
  return ParamOutcome::kNotMine;
}

}  // namespace

int32_t CCpuLM4FDocument::GetParam(const char* name, int32_t type, int32_t index, int32_t mode, void* out,
                                   const void* requester) {
  CZOVApApp* app = GetPluginApp();
  // A request this plug-in forwarded comes back through the host: answering
  // or forwarding it again would loop.
  if (SameNonNull(requester, app)) return 0;
  if (!name || (mode == kParamGet && !out)) return 0;
  using Group = ParamOutcome (CCpuLM4FDocument::*)(const char*, int32_t, int32_t, int32_t, void*);
  constexpr Group kGroups[] = {&CCpuLM4FDocument::GetCoreParam, &CCpuLM4FDocument::GetClockParam,
                               &CCpuLM4FDocument::GetUartParam, &CCpuLM4FDocument::GetPortParam,
                               &CCpuLM4FDocument::GetEtherParam};
  for (const Group group : kGroups) {
    const ParamOutcome outcome = (this->*group)(name, type, index, mode, out);
    if (outcome != ParamOutcome::kNotMine) return ParamResult(outcome);
  }
  if (!app) return 0;
  ParamQuery query{name, type, index, mode, out, app};
  return app->SendToHost(HostMsgParam, kHostParamHeld, reinterpret_cast<LPARAM>(&query));
}

ParamOutcome CCpuLM4FDocument::GetCoreParam(const char* name, int32_t type, int32_t index, int32_t mode, void* out) {
  const CoreContext context{m_configs, m_settings, ListEntry(m_configs.m_core.exceptions, index)};
  return AnswerFromTable(kCoreKeys, ParamRequest{name, type, index, mode, out}, context);
}

ParamOutcome CCpuLM4FDocument::GetClockParam(const char* name, int32_t type, int32_t index, int32_t mode, void* out) {
  const ParamRequest request{name, type, index, mode, out};
  const ClockContext context{&m_configs.m_clock};
  if (IsTm4c123Family()) return AnswerFromTable(kTm4c123ClockKeys, request, context);
  if (IsTm4c129()) return AnswerFromTable(kTm4c129ClockKeys, request, context);
  return ParamOutcome::kNotMine;
}

ParamOutcome CCpuLM4FDocument::GetUartParam(const char* name, int32_t type, int32_t index, int32_t mode, void* out) {
  const ParamRequest request{name, type, index, mode, out};
  const UartContext context{m_configs, m_settings, ListEntry(m_configs.m_uarts, index)};
  if (const UartSemaphoreKey* key = FindUartSemaphoreKey(name)) return AnswerUartSemaphore(*key, request, context);
  return AnswerFromTable(kUartKeys, request, context);
}
