// The document's parameter answers: the entry GetParam with its loop guard
// and its forwarding to the host, and the core, clock and UART groups.
#include <cstring>

#include "core/tav_ost_cpu_lm4f.h"
#include "lm4f/chip_families.h"
#include "lm4f/configuration_defaults.h"
#include "lm4f/configuration_fields.h"
#include "lm4f/cpu_lm4f_document.h"

namespace {

using CortexException = CPU::Ostrel::CZOVACpuCortexM::Exception;

// Built anew for each request. It holds references and a pointer into the exception list, so it
// must not be kept beyond the answer.
struct CoreContext {
  const CCpuLM4FConfigs& configs;
  const CCpuLM4FSettings& settings;
  const CortexException* record;  // the exception at the index; null outside the list
};
using Core = const CoreContext&;

CString ApplicationTarget() {
  // Without an application object the answer is an empty text, not a failure.
  const CTavOstCpuLM4F* app = GetPluginApplication();
  return app ? app->GetTarget() : CString();
}

CString ApplicationChipCore() {
  const CTavOstCpuLM4F* app = GetPluginApplication();
  return app ? app->GetChipCore() : CString();
}

// The core's keys besides its fields (kCoreFields).
const ParamKey<CoreContext> kCoreKeys[] = {
    {"CFG_PREEMPTION_MAX", [](Core c) -> int32_t { return MakeCoreDefaults(c.settings).preemption_bits; }},
    {"CFG_SYSTICK_INTNO",
     [](Core c) -> int32_t { return static_cast<int32_t>(c.configs.m_core.systick_isr.interrupt_number); }},
    {"CFG_SYSTICK_ISR", [](Core c) -> CString { return c.configs.m_core.systick_isr.service_routine; }},
    {"CFG_SYSTICK_EXINF", [](Core c) -> CString { return c.configs.m_core.systick_isr.extended_info; }},
    {"CFG_SYSTICK_INIT", [](Core c) -> CString { return c.configs.m_core.systick_driver.init; }},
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

// The record is never null here: GetClockParam passes the address of the configuration's clock, so
// the answer functions read it without a check.
struct ClockContext {
  const CLM4FClock* record;
};

// Each family's clock keys besides its fields (kTm4c123ClockFields,
// kTm4c129ClockFields); CFG_LM4F_SYSDIV2 is a field answered by its rule.
const ParamKey<ClockContext> kTm4c123ClockKeys[] = {
    // Without the PLL the one divider in use is SYSDIV.
    {"CFG_LM4F_SYSDIV2",
     [](const ClockContext& c) -> CString { return c.record->BYPASS == 0 ? c.record->SYSDIV2 : c.record->SYSDIV; }},
    {"CFG_LM4F_SYSCLK", &RecordInteger<&CLM4FClock::SYSCLK, ClockContext>},
};

const ParamKey<ClockContext> kTm4c129ClockKeys[] = {
    {"CFG_LM4F_SYSCLK", &RecordInteger<&CLM4FClock::SYSCLK, ClockContext>},
    {"CFG_LM4F_ALTCLK_V", &RecordInteger<&CLM4FClock::ALTCLK_V, ClockContext>},
};

// The count keys and the common driver's init read configs and settings instead of the record, so
// their functions do not depend on a channel at the index.
struct UartContext {
  const CCpuLM4FConfigs& configs;
  const CCpuLM4FSettings& settings;
  const UartConfig* record;  // the channel at the index; null outside the list
};
using Uart = const UartContext&;

// The UART keys besides its fields (kUartFields) and semaphore ids.
const ParamKey<UartContext> kUartKeys[] = {
    {"CFG_LM4F_UART_COUNT", [](Uart c) -> int32_t { return static_cast<int32_t>(c.configs.m_uarts.size()); }},
    {"CFG_PERIPH_UART", [](Uart c) -> int32_t { return static_cast<int32_t>(c.configs.m_uarts.size()); }},
    {"CFG_LM4F_UART_USE", &RecordInteger<&UartConfig::use, UartContext>},
    {"CFG_PERIPH_UART_USE", &RecordInteger<&UartConfig::use, UartContext>},
    {"CFG_LM4F_UART_INIT", [](Uart c) -> CString { return GetUartCommonDriver(c.settings).init; }},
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

// The match is exact and case-sensitive. The name must not be null, which GetParam has ruled out
// before the groups run. Null as the result means an ordinary UART key, left to the tables.
const UartSemaphoreKey* FindUartSemaphoreKey(const char* name) {
  for (const UartSemaphoreKey& key : kUartSemaphoreKeys) {
    if (std::strcmp(key.name, name) == 0) return &key;
  }
  return nullptr;
}

// Writes the id of the channel's semaphore as text. CFG_LM4F_UART_TX_SEMID with index 1 looks for
// "tx" among the semaphores of channel 1; if there is none, the outcome is kNotMine and GetParam
// goes on to the next group.
ParamOutcome AnswerUartSemaphore(const UartSemaphoreKey& key, const ParamRequest& request, Uart context) {
  const ParamAnswerWriter writer(request);
  // Tested before the lookup, so a request that cannot take text is refused here even when the
  // semaphore is missing, instead of travelling on to the host.
  if (!writer.CanWriteText()) return ParamOutcome::kRefused;
  // A channel outside the list gets an empty text, which counts as an answer. Past this line
  // request.index is a valid channel.
  if (!context.record) return writer.WriteText(CString());
  // The list is a copy that lives until the loop ends, so the id has to be written inside it. With
  // duplicate names the first one wins.
  for (const Kernel::Ostrel::CZOVASemaphore& semaphore : GetUartSemaphores(context.settings, request.index)) {
    if (semaphore.name == key.semaphore) return writer.WriteText(semaphore.id);
  }
  return ParamOutcome::kNotMine;
}

}  // namespace

// Offers the request to the groups in turn and stops at the first that claims it; a name nobody
// claims goes to the host, whose result is returned unchanged. Without an application object there
// is no host to ask and the result is 0.
int32_t CCpuLM4FDocument::GetParam(const char* name, int32_t type, int32_t index, int32_t mode, void* out,
                                   const void* requester) {
  CZOVApApp* app = GetPluginApp();
  // A request this plug-in forwarded comes back through the host: answering
  // or forwarding it again would loop.
  if (SameNonNull(requester, app)) return 0;
  // The groups compare the name as a C string, so null has to stop here. A null out field is let
  // through in modes other than kParamGet.
  if (!name || (mode == kParamGet && !out)) return 0;
  using Group = ParamOutcome (CCpuLM4FDocument::*)(const char*, int32_t, int32_t, int32_t, void*);
  // The order decides who answers a key that two groups know. The groups are virtual, so a call
  // through these pointers reaches a derived document's override.
  constexpr Group kGroups[] = {&CCpuLM4FDocument::GetCoreParam, &CCpuLM4FDocument::GetClockParam,
                               &CCpuLM4FDocument::GetUartParam, &CCpuLM4FDocument::GetPortParam,
                               &CCpuLM4FDocument::GetEtherParam};
  for (const Group group : kGroups) {
    const ParamOutcome outcome = (this->*group)(name, type, index, mode, out);
    // A refusal ends the search too: the key was recognised, so neither a later group nor the host
    // is asked.
    if (outcome != ParamOutcome::kNotMine) return ParamResult(outcome);
  }
  if (!app) return 0;
  // The last field marks the query with this application, which is what the test at the top
  // recognises when it comes back. The query lives on the stack, so its address is good only until
  // SendToHost returns.
  ParamQuery query{name, type, index, mode, out, app};
  return app->SendToHost(HostMsgParam, kHostParamHeld, reinterpret_cast<LPARAM>(&query));
}

ParamOutcome CCpuLM4FDocument::GetCoreParam(const char* name, int32_t type, int32_t index, int32_t mode, void* out) {
  // The index matters to the exception keys alone: CFG_EXCEPTION_INTNO with index 2 reads the
  // third exception. The plain fields come from the one core record, whatever the index.
  const CoreContext context{m_configs, m_settings, ListEntry(m_configs.m_core.exceptions, index)};
  const ParamRequest request{name, type, index, mode, out};
  return AnswerFromTables(kCoreKeys, kCoreFields, request, context, &m_configs.m_core);
}

ParamOutcome CCpuLM4FDocument::GetClockParam(const char* name, int32_t type, int32_t index, int32_t mode, void* out) {
  const ParamRequest request{name, type, index, mode, out};
  const CLM4FClock* clock = &m_configs.m_clock;
  const ClockContext context{clock};
  // The family selects both tables while the record stays the same. With BYPASS 1, SYSDIV "4" and
  // SYSDIV2 "2.5", the rule for CFG_LM4F_SYSDIV2 gives "4"; with BYPASS 0 it gives "2.5".
  if (IsTm4c123Family()) return AnswerFromTables(kTm4c123ClockKeys, kTm4c123ClockFields, request, context, clock);
  if (IsTm4c129()) return AnswerFromTables(kTm4c129ClockKeys, kTm4c129ClockFields, request, context, clock);
  return ParamOutcome::kNotMine;
}

ParamOutcome CCpuLM4FDocument::GetUartParam(const char* name, int32_t type, int32_t index, int32_t mode, void* out) {
  const ParamRequest request{name, type, index, mode, out};
  const UartContext context{m_configs, m_settings, ListEntry(m_configs.m_uarts, index)};
  // Semaphore ids are in neither UART table, as they come from the settings and not from the
  // channel's record, so they are picked out before the tables are searched.
  if (const UartSemaphoreKey* key = FindUartSemaphoreKey(name)) return AnswerUartSemaphore(*key, request, context);
  return AnswerFromTables(kUartKeys, kUartFields, request, context, context.record);
}
