-- systick.c: the SysTick driver of the kernel tick: the initialisation
-- function (CFG_SYSTICK_INIT) that loads the timer for one tick of the
-- system clock and sets its priority (CFG_SYSTICK_INTLVL), and the handler
-- (CFG_SYSTICK_ISR) that signals the tick to the kernel.
--
-- The tick period is the host's kernel setting CFG_KNLTICK in milliseconds;
-- when the host does not answer it, the kernel's usual 1 ms applies.
local here = debug.getinfo(1, "S").source:match("^@(.-)[^/\\]*$"):gsub("\\", "/")
package.path = here .. "?.lua;" .. package.path
local chip = require "tm4c_chip"
local output = require "tm4c_output"

local file = output.c_file("SysTick driver of the kernel tick")
local family = chip.family(file)

local DEFAULT_TICK_MS = 1
local RELOAD_LIMIT = 0x1000000 -- the 24-bit counter

local function tick_cycles(sysclk)
  local tick_ms = chip.int("CFG_KNLTICK")
  if tick_ms == 0 then tick_ms = DEFAULT_TICK_MS end
  local cycles = math.floor(sysclk * tick_ms / 1000)
  if tick_ms < 0 then
    file:fail("the kernel tick of %d ms is not a period", tick_ms)
  elseif cycles < 1 or cycles > RELOAD_LIMIT then
    file:fail("a kernel tick of %d ms is %d cycles of the system clock; SysTick counts 1 to %d",
              tick_ms, cycles, RELOAD_LIMIT)
  end
  return tick_ms, cycles
end

file:include("cpu_config.h", "systick.h", "tm4c_cpu.h", "tm4c_regs.h")
if family then
  local clock = chip.clock(family)
  if chip.require_clock(clock, file) then
    local init = file:identifier(chip.text("CFG_SYSTICK_INIT"), "CFG_SYSTICK_INIT")
    local isr = file:identifier(chip.text("CFG_SYSTICK_ISR"), "CFG_SYSTICK_ISR")
    local level = chip.int("CFG_SYSTICK_INTLVL")
    if level < 0 or level > 255 then file:fail("the SysTick interrupt level %d is outside 0 to 255", level) end
    local tick_ms, cycles = tick_cycles(clock.sysclk)
    if init and isr then
      file:line("/* %d ms per tick at %d Hz. */", tick_ms, clock.sysclk)
      file:line("const uint32_t systick_cycles_per_tick = %du;", cycles)
      file:line("const uint32_t systick_tick_period_us = %du;", tick_ms * 1000)
      file:line()
      file:line("void %s(void);", init)
      file:line("void %s(void);", isr)
      file:line()
      file:line("void %s(void)", init)
      file:line("{")
      file:line("    TM4C_REG(TM4C_NVIC_ST_CTRL) = 0u;")
      file:line("    TM4C_REG(TM4C_NVIC_ST_RELOAD) = systick_cycles_per_tick - 1u;")
      file:line("    TM4C_REG(TM4C_NVIC_ST_CURRENT) = 0u;")
      file:line("    TM4C_NVIC_SYS_PRI_BYTE(%d) = %du;", chip.SYSTICK_EXCEPTION, level)
      file:line("    TM4C_REG(TM4C_NVIC_ST_CTRL) = TM4C_NVIC_ST_CTRL_CLK_SRC | TM4C_NVIC_ST_CTRL_INTEN | TM4C_NVIC_ST_CTRL_ENABLE;")
      file:line("}")
      file:line()
      file:line("void %s(void)", isr)
      file:line("{")
      file:line("    (void)isig_tim();")
      file:line("}")
    end
  end
end
file:save()
