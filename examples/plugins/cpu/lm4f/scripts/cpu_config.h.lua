-- cpu_config.h: the processor configuration as macros for the kernel and the
-- other generated sources.
local here = debug.getinfo(1, "S").source:match("^@(.-)[^/\\]*$"):gsub("\\", "/")
package.path = here .. "?.lua;" .. package.path
local chip = require "tm4c_chip"
local output = require "tm4c_output"

local file = output.c_file("processor configuration")
local family = chip.family(file)

local function define(name, value, comment)
  file:line("#define %-24s %s%s", name, tostring(value), comment and ("  /* " .. comment .. " */") or "")
end

-- The pre-emption bits of the three implemented priority bits give the
-- priority grouping: PRIGROUP = 7 - bits, with 3 bits or more all pre-emptive.
local function priority_grouping()
  local preemption = chip.int("CFG_PREEMPTION")
  if preemption < 0 then
    file:fail("the pre-emption bit count %d is negative", preemption)
    return 0, 7
  end
  return preemption, 7 - math.min(preemption, 7)
end

file:line("#ifndef CPU_CONFIG_H")
file:line("#define CPU_CONFIG_H")
file:line()
if family then
  local clock = chip.clock(family)
  chip.require_clock(clock, file)
  local preemption, prigroup = priority_grouping()
  local vector_count = chip.vector_count(file)
  define("CPU_ID", chip.int("CFG_CPUID"))
  define("CPU_FAMILY_TM4C123", family.name == "TM4C123" and 1 or 0)
  define("CPU_FAMILY_TM4C129", family.name == "TM4C129" and 1 or 0)
  define("CPU_FPU", chip.int("CFG_PERIPH_FPU") > 0 and 1 or 0)
  define("CPU_MPU", chip.int("CFG_PERIPH_MPU") > 0 and 1 or 0)
  file:line()
  file:line("/* Clocks in Hz, as cpu_clock.c sets them up. */")
  define("CPU_SYSCLK_HZ", clock.sysclk .. "u")
  define("CPU_ALTCLK_HZ", clock.altclk .. "u", "the UARTs' alternate baud clock")
  file:line()
  file:line("/* Interrupt priorities: the upper bits of each 8-bit priority. */")
  define("CPU_PREEMPTION_BITS", preemption)
  define("CPU_PRIGROUP", prigroup)
  define("CPU_VECTOR_COUNT", vector_count, "exceptions 0 to CFG_INTNOMAX")
  file:line()
  define("CPU_SLEEP_MODE", chip.flag("CFG_SLEEP_MODE") and 1 or 0, "sleep while idle")
  define("CPU_SYSTICK_USE", chip.flag("CFG_SYSTICK_USE") and 1 or 0)
  define("CPU_UART_COUNT", #chip.uarts_in_use(), "UART channels in use")
  define("CPU_ETHER_COUNT", #chip.ethers_in_use(), "Ethernet channels in use")
  file:line()
end
file:line("#endif /* CPU_CONFIG_H */")
file:save()
