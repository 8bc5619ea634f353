-- cpu_clock.c: tm4c_clock_init, which sets the clock tree up from the clock
-- settings: RCC/RCC2 on a TM4C123; MOSCCTL, PLLFREQ0/1, MEMTIM0, RSCLKCFG and
-- ALTCLKCFG on a TM4C129. Settings the hardware cannot run become #error.
local here = debug.getinfo(1, "S").source:match("^@(.-)[^/\\]*$"):gsub("\\", "/")
package.path = here .. "?.lua;" .. package.path
local chip = require "tm4c_chip"
local output = require "tm4c_output"

local file = output.c_file("clock set-up")
local family = chip.family(file)

local function value(name, register)
  file:line("#define %-16s %s", name, output.hex(register))
end

-- The steps of the TM4C123 data sheet: run from the raw oscillator, start the
-- main oscillator and wait for it, set source, crystal and divider, wait for
-- the PLL to lock, leave the bypass.
local function tm4c123(clock)
  value("CLOCK_RCC", clock.registers.RCC)
  value("CLOCK_RCC2", clock.registers.RCC2)
  file:line("#define CLOCK_RCC_M      (TM4C_SYSCTL_RCC_MOSCDIS | TM4C_SYSCTL_RCC_OSCSRC_M | TM4C_SYSCTL_RCC_XTAL_M | \\")
  file:line("                          TM4C_SYSCTL_RCC_BYPASS | TM4C_SYSCTL_RCC_PWRDN | TM4C_SYSCTL_RCC_USESYSDIV)")
  file:line("#define CLOCK_RCC2_M     (TM4C_SYSCTL_RCC2_OSCSRC2_M | TM4C_SYSCTL_RCC2_BYPASS2 | TM4C_SYSCTL_RCC2_PWRDN2 | \\")
  file:line("                          TM4C_SYSCTL_RCC2_SYSDIV2LSB | TM4C_SYSCTL_RCC2_SYSDIV2_M | TM4C_SYSCTL_RCC2_DIV400 | \\")
  file:line("                          TM4C_SYSCTL_RCC2_USERCC2)")
  file:line()
  file:line("void tm4c_clock_init(void)")
  file:line("{")
  file:line("    TM4C_REG(TM4C_SYSCTL_RCC) = (TM4C_REG(TM4C_SYSCTL_RCC) | TM4C_SYSCTL_RCC_BYPASS) & ~TM4C_SYSCTL_RCC_USESYSDIV;")
  file:line("    TM4C_REG(TM4C_SYSCTL_RCC2) |= TM4C_SYSCTL_RCC2_USERCC2 | TM4C_SYSCTL_RCC2_BYPASS2;")
  if clock.uses_mosc then
    file:line("    TM4C_REG(TM4C_SYSCTL_RCC) &= ~TM4C_SYSCTL_RCC_MOSCDIS;")
    file:line("    while (!(TM4C_REG(TM4C_SYSCTL_RIS) & TM4C_SYSCTL_RIS_MOSCPUPRIS)) {")
    file:line("    }")
  end
  file:line("    TM4C_REG_UPDATE(TM4C_SYSCTL_RCC, CLOCK_RCC_M, CLOCK_RCC | TM4C_SYSCTL_RCC_BYPASS);")
  file:line("    TM4C_REG_UPDATE(TM4C_SYSCTL_RCC2, CLOCK_RCC2_M, CLOCK_RCC2 | TM4C_SYSCTL_RCC2_BYPASS2);")
  if clock.uses_pll then
    file:line("    while (!(TM4C_REG(TM4C_SYSCTL_RIS) & TM4C_SYSCTL_RIS_PLLLRIS)) {")
    file:line("    }")
  end
  file:line("    TM4C_REG_UPDATE(TM4C_SYSCTL_RCC2, CLOCK_RCC2_M, CLOCK_RCC2);")
  file:line("    TM4C_REG_UPDATE(TM4C_SYSCTL_RCC, CLOCK_RCC_M, CLOCK_RCC);")
  file:line("}")
end

-- The steps of the TM4C129 data sheet: start the main oscillator and wait for
-- it, power the PLL with its new frequency and wait for the lock, then switch
-- the system clock and the flash timing together (MEMTIMU).
local function tm4c129(clock)
  local registers = clock.registers
  if registers.MOSCCTL then value("CLOCK_MOSCCTL", registers.MOSCCTL) end
  if clock.uses_pll then
    value("CLOCK_PLLFREQ0", registers.PLLFREQ0)
    value("CLOCK_PLLFREQ1", registers.PLLFREQ1)
  end
  value("CLOCK_MEMTIM0", registers.MEMTIM0)
  value("CLOCK_RSCLKCFG", registers.RSCLKCFG)
  value("CLOCK_ALTCLKCFG", registers.ALTCLKCFG)
  file:line("#define CLOCK_RSCLKCFG_M (TM4C_SYSCTL_RSCLKCFG_PSYSDIV_M | TM4C_SYSCTL_RSCLKCFG_OSYSDIV_M | \\")
  file:line("                          TM4C_SYSCTL_RSCLKCFG_OSCSRC_M | TM4C_SYSCTL_RSCLKCFG_PLLSRC_M | TM4C_SYSCTL_RSCLKCFG_USEPLL)")
  file:line()
  file:line("void tm4c_clock_init(void)")
  file:line("{")
  if registers.MOSCCTL then
    file:line("    TM4C_REG_UPDATE(TM4C_SYSCTL_MOSCCTL,")
    file:line("                    TM4C_SYSCTL_MOSCCTL_NOXTAL | TM4C_SYSCTL_MOSCCTL_PWRDN | TM4C_SYSCTL_MOSCCTL_OSCRNG, CLOCK_MOSCCTL);")
    file:line("    while (!(TM4C_REG(TM4C_SYSCTL_RIS) & TM4C_SYSCTL_RIS_MOSCPUPRIS)) {")
    file:line("    }")
  end
  if clock.uses_pll then
    file:line("    uint32_t powered = TM4C_REG(TM4C_SYSCTL_PLLFREQ0) & TM4C_SYSCTL_PLLFREQ0_PLLPWR;")
    file:line()
    file:line("    TM4C_REG_UPDATE(TM4C_SYSCTL_RSCLKCFG, TM4C_SYSCTL_RSCLKCFG_PLLSRC_M, CLOCK_RSCLKCFG & TM4C_SYSCTL_RSCLKCFG_PLLSRC_M);")
    file:line("    TM4C_REG(TM4C_SYSCTL_PLLFREQ1) = CLOCK_PLLFREQ1;")
    file:line("    TM4C_REG(TM4C_SYSCTL_PLLFREQ0) = CLOCK_PLLFREQ0;")
    file:line("    if (powered) {")
    file:line("        TM4C_REG(TM4C_SYSCTL_RSCLKCFG) |= TM4C_SYSCTL_RSCLKCFG_NEWFREQ;")
    file:line("    }")
    file:line("    while (!(TM4C_REG(TM4C_SYSCTL_PLLSTAT) & TM4C_SYSCTL_PLLSTAT_LOCK)) {")
    file:line("    }")
  end
  file:line("    TM4C_REG_UPDATE(TM4C_SYSCTL_MEMTIM0, TM4C_SYSCTL_MEMTIM0_M, CLOCK_MEMTIM0);")
  file:line("    TM4C_REG_UPDATE(TM4C_SYSCTL_RSCLKCFG, CLOCK_RSCLKCFG_M, CLOCK_RSCLKCFG | TM4C_SYSCTL_RSCLKCFG_MEMTIMU);")
  file:line("    TM4C_REG_UPDATE(TM4C_SYSCTL_ALTCLKCFG, TM4C_SYSCTL_ALTCLKCFG_ALTCLK_M, CLOCK_ALTCLKCFG);")
  file:line("}")
end

file:include("cpu_config.h", "tm4c_cpu.h", "tm4c_regs.h")
if family then
  local clock = chip.clock(family)
  for _, problem in ipairs(clock.problems) do file:fail(problem) end
  file:line("/*")
  for _, line in ipairs(clock.summary) do file:line(" * %s", line) end
  file:line(" * system clock: %d Hz", clock.sysclk)
  file:line(" */")
  if #clock.problems == 0 then
    if family.name == "TM4C123" then tm4c123(clock) else tm4c129(clock) end
  end
end
file:save()
