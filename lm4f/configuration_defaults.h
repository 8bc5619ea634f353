// The configuration's defaults taken from the chip's definitions: each
// builder starts from the record's built-in defaults and takes over the
// initial state of every control the definitions offer for it (spin box
// position, selected combo item, checked radio button, check box state). A
// missing control, one of another kind or a selected index outside the item
// list leaves the built-in value. Also the copies of the kernel object lists
// and driver blocks held by the special categories, and the clock ranges.
#pragma once

#include <cstdint>
#include <vector>

#include "lm4f/ether_config.h"
#include "lm4f/lm4f_clock.h"
#include "lm4f/port_config.h"
#include "lm4f/uart_config.h"
#include "model/zova_cpu_cortex_m.h"
#include "model/zova_device_driver.h"
#include "model/zova_event_flag.h"
#include "model/zova_isr.h"
#include "model/zova_mailbox.h"
#include "model/zova_semaphore.h"
#include "model/zova_task.h"

class CCpuLM4FSettings;
class CCpuLM4FEtherSettings;
class CCpuLM4FPortSettings;

// Category "Core": pre-emption bits, sleep mode, highest interrupt number and
// the SysTick level, routine and driver. SysTick use and the exception list
// keep the core model's defaults. Made once per read of the settings (the
// answers ask for it on every query); the reference holds until a call for
// another read.
const CPU::Ostrel::CZOVACpuCortexM& MakeCoreDefaults(const CCpuLM4FSettings& settings);
// Category "Clock": the TM4C123 fields; the TM4C129 fields and the computed
// values keep SetClockDefaults.
CLM4FClock MakeClockDefaults(const CCpuLM4FSettings& settings);
// Category "UART<channel>"; the plain record for a channel the chip lacks.
UartConfig MakeUartDefaults(int32_t channel, const CCpuLM4FSettings& settings);
// EtherConfig::LoadDefaults with the settings' Ethernet settings.
EtherConfig MakeEtherDefaults(int32_t channel, const CCpuLM4FSettings& settings);
// The port's category ("PA" for index 0) with the pin-mode defaults, and the
// pins the chip family fixes.
PortConfig MakePortDefaults(int portIndex, const CCpuLM4FPortSettings& portSettings);

// Copies of what the channel's special category holds; empty ones when the
// settings have no such category.
CPU::CZOVADeviceDriver GetEtherDriver(const CCpuLM4FEtherSettings& settings, int32_t channel);
std::vector<Kernel::Ostrel::CZOVAIsr> GetEtherIsrs(const CCpuLM4FEtherSettings& settings, int32_t channel);
std::vector<Kernel::Ostrel::CZOVATask> GetEtherTasks(const CCpuLM4FEtherSettings& settings, int32_t channel);
std::vector<Kernel::Ostrel::CZOVAEventFlag> GetEtherEventFlags(const CCpuLM4FEtherSettings& settings, int32_t channel);
std::vector<Kernel::Ostrel::CZOVAMailbox> GetEtherMailboxes(const CCpuLM4FEtherSettings& settings, int32_t channel);
CPU::CZOVADeviceDriver GetUartCommonDriver(const CCpuLM4FSettings& settings);
std::vector<Kernel::Ostrel::CZOVAIsr> GetUartIsrs(const CCpuLM4FSettings& settings, int32_t channel);
std::vector<Kernel::Ostrel::CZOVASemaphore> GetUartSemaphores(const CCpuLM4FSettings& settings, int32_t channel);

// The bounds of the Range of that name directly inside the category "Clock";
// false, bounds untouched, when there is none.
bool GetClockParamRange(const CCpuLM4FSettings& settings, const char* name, int32_t& lower, int32_t& upper);
