-- The chip behind the configuration: reading the configuration, the family
-- of the chip, the facts of the TM4C123 and TM4C129 data sheets that the
-- generation scripts need (oscillators, clock limits, GPIO and UART
-- addresses, interrupt numbers), and the clock model that turns the clock
-- settings into register values and the frequencies they produce.
local chip = {}

-- Configuration answers; a key that neither the plug-in nor the host
-- answers gives 0 or nil. The module answers every key of the processor, so
-- only the scripts' host keys and the keys the module forwards by design need
-- a default of their own (each script says which).
function chip.int(name, index) return ZOVAGetParamInteger(name, index or 0) end
function chip.text(name, index) return ZOVAGetParamString(name, index or 0) end
function chip.flag(name, index) return ZOVAGetParamInteger(name, index or 0) ~= 0 end

-- GPIO ports in the order of their gating bits: the letters I and O are not used.
local GPIO_GATE_ORDER = "ABCDEFGHJKLMNPQRST"
local GPIO_AHB_BASE = 0x40058000

-- Exception numbers of SysTick and of the first interrupt.
chip.SYSTICK_EXCEPTION = 15
chip.FIRST_INTERRUPT = 16

local families = {
  TM4C123 = {
    name = "TM4C123",
    max_sysclk = 80000000,
    piosc = 16000000,
    lfiosc = 30000,
    uart_vectors = { [0] = 21, 22, 49, 75, 76, 77, 78, 79 },
    ether_vectors = {},
    -- The APB apertures, which the chip uses after reset; ports K to Q have
    -- only their AHB aperture.
    gpio_apb = { A = 0x40004000, B = 0x40005000, C = 0x40006000, D = 0x40007000, E = 0x40024000,
                 F = 0x40025000, G = 0x40026000, H = 0x40027000, J = 0x4003D000 },
    extended_drive = false,
  },
  TM4C129 = {
    name = "TM4C129",
    max_sysclk = 120000000,
    piosc = 16000000,
    lfiosc = 33000,
    rtcosc = 32768,
    uart_vectors = { [0] = 21, 22, 49, 72, 73, 74, 75, 76 },
    ether_vectors = { [0] = 56 },
    gpio_apb = {},
    extended_drive = true, -- DR12R and the extended drive modes of GPIOPC
  },
}

-- The family of the chip by its CPU id (12901: TM4C129, 1230x: TM4C123), or
-- nil after recording the problem in `file`.
function chip.family(file)
  local id = chip.int("CFG_CPUID")
  if id == 12901 then return families.TM4C129 end
  if id >= 12301 and id <= 12304 then return families.TM4C123 end
  file:fail("the chip (CFG_CPUID %d) is neither a TM4C123 nor a TM4C129", id)
  return nil
end

-- The entries of the vector table: the highest exception number
-- (CFG_INTNOMAX) plus one; just the system exceptions after recording the
-- problem in `file` when that number is outside 15 to 255.
function chip.vector_count(file)
  local highest = chip.int("CFG_INTNOMAX")
  if highest < chip.FIRST_INTERRUPT - 1 or highest > 255 then
    file:fail("the highest exception number %d is outside 15 to 255", highest)
    return chip.FIRST_INTERRUPT
  end
  return highest + 1
end

-- A GPIO port by its position in the configuration (0 for port A): letter,
-- base address and gating bit; nil for the letters I and O.
function chip.gpio_port(family, position)
  local letter = string.char(65 + position)
  local gate = GPIO_GATE_ORDER:find(letter, 1, true)
  if not gate then return nil end
  return { letter = letter, gate = gate - 1,
           base = family.gpio_apb[letter] or GPIO_AHB_BASE + (gate - 1) * 0x1000 }
end

-- A UART by its number: base address, gating bit, exception number; nil
-- for a number the chip does not have.
function chip.uart(family, number)
  local vector = family.uart_vectors[number]
  if not vector then return nil end
  return { base = 0x4000C000 + number * 0x1000, gate = number, vector = vector }
end

-- The handler that uart_config.c defines for a UART and the vector table names.
function chip.uart_isr_name(number) return ("_ddr_lm4f_uart_isr%d"):format(number) end

-- The Ethernet MAC of a channel: base address and exception number; nil when
-- the chip has no MAC for it.
function chip.ether(family, channel)
  local vector = family.ether_vectors[channel]
  if not vector then return nil end
  return { base = 0x400EC000, vector = vector, isr = "_ddr_tm4c_ether_isr" }
end

-- The UART numbers in use, in order.
function chip.uarts_in_use()
  local used = {}
  for number = 0, chip.int("CFG_LM4F_UART_COUNT") - 1 do
    if chip.flag("CFG_LM4F_UART_USE", number) then used[#used + 1] = number end
  end
  return used
end

-- The Ethernet channels in use, in order.
function chip.ethers_in_use()
  local used = {}
  for channel = 0, chip.int("CFG_PERIPH_ETHER") - 1 do
    if chip.flag("CFG_PERIPH_ETHER_USE", channel) then used[#used + 1] = channel end
  end
  return used
end

local function bits(value, shift) return value * 2 ^ shift end

local function mhz(hz) return ("%g MHz"):format(hz / 1e6) end

-- ---- TM4C123: RCC and RCC2 ------------------------------------------------

-- RCC.XTAL by crystal frequency; codes below 0x09 cannot drive the PLL.
local XTAL = {
  [4000000] = 0x06, [4096000] = 0x07, [4915200] = 0x08, [5000000] = 0x09, [5120000] = 0x0A,
  [6000000] = 0x0B, [6144000] = 0x0C, [7372800] = 0x0D, [8000000] = 0x0E, [8192000] = 0x0F,
  [10000000] = 0x10, [12000000] = 0x11, [12288000] = 0x12, [13560000] = 0x13, [14318180] = 0x14,
  [16000000] = 0x15, [16384000] = 0x16, [18000000] = 0x17, [20000000] = 0x18, [24000000] = 0x19,
  [25000000] = 0x1A,
}
local XTAL_16MHZ = 0x15
local XTAL_FIRST_FOR_PLL = 0x09
local PLL123_HZ = 400000000

local RCC_MOSCDIS, RCC_BYPASS, RCC_PWRDN, RCC_USESYSDIV = 0x1, 0x800, 0x2000, 0x400000
local RCC2_BYPASS2, RCC2_PWRDN2, RCC2_SYSDIV2LSB = 0x800, 0x2000, 0x400000
local RCC2_DIV400, RCC2_USERCC2 = 0x40000000, 0x80000000

local SOURCES123 = { [0] = "main oscillator", "PIOSC", "PIOSC / 4", "LFIOSC" }

-- The divider of a divider text: a number with `step` as its finest part
-- within [low, high], or nil.
local function divider_of(text, low, high, step)
  local value = tonumber(text or "")
  if not value or value < low or value > high or value / step ~= math.floor(value / step) then
    return nil
  end
  return value
end

local function clock123(family, clock)
  clock.altclk = family.piosc -- the alternate baud clock of the UARTs
  local mosc = chip.int("CFG_LM4F_MOSC")
  local rsc = chip.int("CFG_LM4F_RSC")
  local pll = chip.int("CFG_LM4F_BYPASS") == 0
  local source_hz = ({ [0] = mosc, family.piosc, family.piosc / 4, family.lfiosc })[rsc]
  if not source_hz then
    clock.problem("oscillator source %d is none of the main oscillator (0), PIOSC (1), PIOSC / 4 (2), LFIOSC (3)", rsc)
    return
  end
  clock.uses_mosc = rsc == 0
  clock.uses_pll = pll
  local xtal = XTAL[mosc]
  if clock.uses_mosc and not xtal then
    clock.problem("the main oscillator frequency %d Hz is no crystal frequency of the TM4C123", mosc)
  end
  local rcc = bits(xtal or XTAL_16MHZ, 6) + bits(rsc, 4)
  local rcc2 = RCC2_USERCC2 + bits(rsc, 4)
  if not clock.uses_mosc then rcc = rcc + RCC_MOSCDIS end
  clock.summary[#clock.summary + 1] = ("oscillator: %s, %d Hz"):format(SOURCES123[rsc], source_hz)

  if pll then
    -- The PLL runs at 400 MHz; its divider is the SYSDIV2 text times two.
    -- The hardware always divides the PLL output, whatever USEDIV says.
    if rsc > 1 then clock.problem("the PLL runs only from the main oscillator or PIOSC") end
    if clock.uses_mosc and xtal and xtal < XTAL_FIRST_FOR_PLL then
      clock.problem("the PLL needs a crystal of 5 MHz or more")
    end
    local text = chip.text("CFG_LM4F_SYSDIV2")
    local divider = divider_of(text, 2.5, 64, 0.5)
    if not divider then
      clock.problem("the PLL divider %s is none of 2.5 to 64 in steps of 0.5", tostring(text))
      return
    end
    local code = divider * 2 - 1
    rcc = rcc + RCC_USESYSDIV
    rcc2 = rcc2 + RCC2_DIV400 + bits(math.floor(code / 2), 23) + (code % 2 == 1 and RCC2_SYSDIV2LSB or 0)
    clock.sysclk = math.floor(PLL123_HZ / (divider * 2))
    clock.summary[#clock.summary + 1] = ("PLL: %s divided by %d"):format(mhz(PLL123_HZ), divider * 2)
  else
    rcc = rcc + RCC_BYPASS + RCC_PWRDN
    rcc2 = rcc2 + RCC2_BYPASS2 + RCC2_PWRDN2
    clock.sysclk = source_hz
    if chip.int("CFG_LM4F_USEDIV") ~= 0 then
      local text = chip.text("CFG_LM4F_SYSDIV")
      local divider = divider_of(text, 1, 64, 1)
      if not divider then
        clock.problem("the system divider %s is none of 1 to 64", tostring(text))
        return
      end
      rcc = rcc + RCC_USESYSDIV
      rcc2 = rcc2 + bits(divider - 1, 23)
      clock.sysclk = math.floor(source_hz / divider)
      clock.summary[#clock.summary + 1] = ("PLL bypassed, oscillator divided by %d"):format(divider)
    else
      clock.summary[#clock.summary + 1] = "PLL bypassed, no divider"
    end
  end
  clock.registers = { RCC = rcc, RCC2 = rcc2 }
end

-- ---- TM4C129: MOSCCTL, RSCLKCFG, PLLFREQ0/1, MEMTIM0, ALTCLKCFG -------------

local MOSCCTL_OSCRNG = 0x10
local PLLFREQ0_PLLPWR = 0x800000
local RSCLKCFG_USEPLL = 0x10000000
local OSC_PIOSC, OSC_LFIOSC, OSC_MOSC, OSC_RTCOSC = 0, 2, 3, 4
local MAX_SYSDIV = 1024
-- The oscillators of ALTCLKCFG by code.
local ALTERNATE_CLOCKS = { [0] = "piosc", [3] = "rtcosc", [4] = "lfiosc" }

-- Flash and EEPROM timing (MEMTIM0) by the highest system clock each serves:
-- wait states, bank clock high time, and the clock edge below 16 MHz.
local MEMORY_TIMINGS = {
  { limit = 16000000, ws = 0, bcht = 0, bce = 1 },
  { limit = 40000000, ws = 1, bcht = 2, bce = 0 },
  { limit = 60000000, ws = 2, bcht = 3, bce = 0 },
  { limit = 80000000, ws = 3, bcht = 4, bce = 0 },
  { limit = 100000000, ws = 4, bcht = 5, bce = 0 },
  { limit = 120000000, ws = 5, bcht = 6, bce = 0 },
}

local function memory_timing(sysclk)
  local timing = MEMORY_TIMINGS[#MEMORY_TIMINGS]
  for _, row in ipairs(MEMORY_TIMINGS) do
    if sysclk <= row.limit then timing = row break end
  end
  local half = timing.ws + bits(timing.bce, 5) + bits(timing.bcht, 6)
  return half + bits(half, 16) -- the EEPROM fields repeat the flash fields 16 bits up
end

local function system_divider(name, clock)
  local divider = chip.int(name)
  if divider < 1 or divider > MAX_SYSDIV then
    clock.problem("%s %d is none of 1 to %d", name, divider, MAX_SYSDIV)
    return 1
  end
  return divider
end

-- The PLL: its input and the multiplier and dividers of the chosen VCO set.
local function pll129(family, mosc, clock)
  local source = chip.int("CFG_LM4F_PLLSRC")
  local input_hz = ({ [OSC_PIOSC] = family.piosc, [OSC_MOSC] = mosc })[source]
  if not input_hz then
    clock.problem("the PLL source %d is neither PIOSC (0) nor the main oscillator (3)", source)
    return 0, 0
  end
  local vco = chip.int("CFG_LM4F_PLLVCO")
  local suffix = ({ [0] = "", [1] = "2" })[vco]
  if not suffix then
    clock.problem("the VCO choice %d is neither 480 MHz (0) nor 320 MHz (1)", vco)
    return source, 0
  end
  local mint, mfrac = chip.int("CFG_LM4F_MINT" .. suffix), chip.int("CFG_LM4F_MFRAC" .. suffix)
  local n, q = chip.int("CFG_LM4F_N" .. suffix), chip.int("CFG_LM4F_Q" .. suffix)
  if mint < 1 or mint > 1023 or mfrac < 0 or mfrac > 1023 or n < 0 or n > 31 or q < 0 or q > 31 then
    clock.problem("the PLL setting MINT %d, MFRAC %d, N %d, Q %d is outside the PLLFREQ fields", mint, mfrac, n, q)
    return source, 0
  end
  clock.registers.PLLFREQ0 = mint + bits(mfrac, 10) + PLLFREQ0_PLLPWR
  clock.registers.PLLFREQ1 = n + bits(q, 8)
  clock.uses_mosc = clock.uses_mosc or source == OSC_MOSC
  -- fVCO = fIN * (MINT + MFRAC / 1024) / ((Q + 1) (N + 1)), kept exact as a fraction.
  local numerator = input_hz * (mint * 1024 + mfrac)
  local denominator = 1024 * (q + 1) * (n + 1)
  clock.summary[#clock.summary + 1] = ("PLL from %s: MINT %d, MFRAC %d, N %d, Q %d, VCO %d Hz"):format(
    source == OSC_MOSC and "the main oscillator" or "PIOSC", mint, mfrac, n, q, math.floor(numerator / denominator))
  return source, numerator / denominator
end

local function clock129(family, clock)
  local mosc = chip.int("CFG_LM4F_MOSC")
  local rsc = chip.int("CFG_LM4F_RSC")
  local oscillators = { [OSC_PIOSC] = family.piosc, [OSC_LFIOSC] = family.lfiosc, [OSC_MOSC] = mosc,
                        [OSC_RTCOSC] = family.rtcosc }
  local oscillator_hz = oscillators[rsc]
  if not oscillator_hz then
    clock.problem("oscillator source %d is none of PIOSC (0), LFIOSC (2), the main oscillator (3), RTCOSC (4)", rsc)
    return
  end
  clock.registers = {}
  clock.uses_mosc = rsc == OSC_MOSC
  clock.uses_pll = chip.int("CFG_LM4F_USEPLL") ~= 0
  local psysdiv = system_divider("CFG_LM4F_PSYSDIV", clock)
  local osysdiv = system_divider("CFG_LM4F_OSYSDIV", clock)
  local rsclkcfg = (psysdiv - 1) + bits(osysdiv - 1, 10) + bits(rsc, 20)
  if clock.uses_pll then
    local source, vco_hz = pll129(family, mosc, clock)
    rsclkcfg = rsclkcfg + bits(source, 24) + RSCLKCFG_USEPLL
    clock.sysclk = math.floor(vco_hz / psysdiv)
    clock.summary[#clock.summary + 1] = ("VCO divided by %d (PSYSDIV)"):format(psysdiv)
  else
    clock.sysclk = math.floor(oscillator_hz / osysdiv)
    clock.summary[#clock.summary + 1] = ("oscillator %d Hz divided by %d (OSYSDIV), PLL off"):format(oscillator_hz, osysdiv)
  end
  if clock.uses_mosc then
    if mosc < 4000000 or mosc > 25000000 then
      clock.problem("the main oscillator frequency %d Hz is outside the crystal range 4 to 25 MHz", mosc)
    end
    clock.registers.MOSCCTL = mosc > 10000000 and MOSCCTL_OSCRNG or 0
  end
  clock.registers.RSCLKCFG = rsclkcfg
  clock.registers.MEMTIM0 = memory_timing(clock.sysclk)

  local altclk = chip.int("CFG_LM4F_ALTCLK")
  local alternate = ALTERNATE_CLOCKS[altclk]
  if alternate then
    clock.altclk = family[alternate]
    clock.summary[#clock.summary + 1] = ("alternate clock: %s, %d Hz"):format(alternate:upper(), clock.altclk)
  else
    clock.problem("the alternate clock source %d has no ALTCLKCFG code (PIOSC 0, RTCOSC 3, LFIOSC 4)", altclk)
  end
  clock.registers.ALTCLKCFG = altclk
end

-- The clock of the configuration: `sysclk` and `altclk` in Hz, the register
-- values of the family (`registers`), whether the main oscillator and the PLL
-- run (`uses_mosc`, `uses_pll`), a readable `summary`, and the `problems`
-- that make the settings unusable (none when they are sound). The
-- frequencies follow from the clock fields that the registers are built from:
-- CFG_LM4F_SYSCLK and CFG_LM4F_ALTCLK_V hold what the clock form showed last
-- and stay 0 until it ran.
function chip.clock(family)
  local clock = { family = family, sysclk = 0, altclk = 0, summary = {}, problems = {} }
  function clock.problem(message, ...) clock.problems[#clock.problems + 1] = message:format(...) end
  if family == families.TM4C123 then clock123(family, clock) else clock129(family, clock) end
  if clock.sysclk > family.max_sysclk then
    clock.problem("the system clock of %d Hz is above the %s's %s", clock.sysclk, family.name, mhz(family.max_sysclk))
  elseif clock.sysclk < 1 and #clock.problems == 0 then
    clock.problem("the clock settings give no system clock")
  end
  return clock
end

-- Reports in `file` that the clock settings are not usable, once, pointing
-- to cpu_clock.c, which names the reasons.
function chip.require_clock(clock, file)
  if #clock.problems > 0 then file:fail("the clock settings are not usable (cpu_clock.c says why)") end
  return #clock.problems == 0
end

return chip
