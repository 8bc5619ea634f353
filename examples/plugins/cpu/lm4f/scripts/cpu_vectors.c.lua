-- cpu_vectors.c: the exception and interrupt vector table, the default
-- handlers of the exceptions (weak, so an application replaces one by
-- defining it), and tm4c_core_init, which points the core at the table, sets
-- the priority grouping, enables the configured fault exceptions and the FPU.
local here = debug.getinfo(1, "S").source:match("^@(.-)[^/\\]*$"):gsub("\\", "/")
package.path = here .. "?.lua;" .. package.path
local chip = require "tm4c_chip"
local output = require "tm4c_output"

local file = output.c_file("exception and interrupt vector table")
local family = chip.family(file)

local EXCEPTION_NAMES = { [2] = "NMI", [3] = "hard fault", [4] = "memory management fault", [5] = "bus fault",
                          [6] = "usage fault", [12] = "debug monitor" }
local RESERVED = { [7] = true, [8] = true, [9] = true, [10] = true, [13] = true }
local UNHANDLED = "tm4c_unhandled_exception"
-- The fault exceptions that stay disabled (escalating to a hard fault) until
-- SYS_HND_CTRL enables them.
local FAULT_ENABLES = { [4] = "TM4C_NVIC_SYS_HND_CTRL_MEM", [5] = "TM4C_NVIC_SYS_HND_CTRL_BUS",
                        [6] = "TM4C_NVIC_SYS_HND_CTRL_USAGE" }

local vector_count = 0
local vectors = {}   -- exception number -> { handler, comment }
local externals = {} -- handlers defined elsewhere, in order
local defaults = {}  -- default handlers, in order
local declared = {}

local function declare(list, name)
  if not declared[name] then
    declared[name] = true
    list[#list + 1] = name
  end
end

-- Puts a handler into the table; a number outside the table, a reserved
-- entry, one that already has a handler or a name that is no C identifier
-- is a problem of the configuration.
local function place(number, handler, comment, list)
  if not file:identifier(handler, ("the handler of exception %d"):format(number)) then
    return
  elseif number < 2 or number >= vector_count or RESERVED[number] then
    file:fail("exception %d (%s) has no entry in the vector table", number, comment)
  elseif vectors[number].handler ~= UNHANDLED then
    file:fail("exception %d has two handlers: %s and %s", number, vectors[number].handler, handler)
  else
    vectors[number] = { handler = handler, comment = comment }
    declare(list, handler)
  end
end

local function fill_table()
  for number = 0, vector_count - 1 do
    vectors[number] = { handler = UNHANDLED, comment = number >= chip.FIRST_INTERRUPT
                        and ("interrupt %d"):format(number - chip.FIRST_INTERRUPT) or nil }
  end
  vectors[0] = { comment = "initial stack pointer" }
  vectors[1] = { handler = "_kernel_reset", comment = "reset" }
  vectors[11] = { handler = "_kernel_svc_handler", comment = "SVCall" }
  vectors[14] = { handler = "_kernel_pendsv_handler", comment = "PendSV" }
  for number in pairs(RESERVED) do vectors[number] = { comment = "reserved" } end
end

-- The exceptions of the core settings: the chosen handler, else the default one.
local function place_exceptions()
  local faults = {}
  for i = 0, chip.int("CFG_EXCEPTION_COUNT") - 1 do
    local number = chip.int("CFG_EXCEPTION_INTNO", i)
    local chosen = chip.text("CFG_EXCEPTION_HDR", i) or ""
    local default = chip.text("CFG_EXCEPTION_DEFHDR", i) or ""
    local name = EXCEPTION_NAMES[number] or ("exception " .. number)
    if chosen ~= "" then
      place(number, chosen, name, externals)
    elseif default ~= "" then
      place(number, default, name, defaults)
    end
    if FAULT_ENABLES[number] then faults[#faults + 1] = FAULT_ENABLES[number] end
  end
  return faults
end

local function place_peripherals()
  if chip.flag("CFG_SYSTICK_USE") then
    local number = chip.int("CFG_SYSTICK_INTNO")
    if number == chip.SYSTICK_EXCEPTION then
      place(number, chip.text("CFG_SYSTICK_ISR"), "SysTick", externals)
    else
      file:fail("the SysTick handler is given exception %d; SysTick is exception %d", number, chip.SYSTICK_EXCEPTION)
    end
  end
  for _, number in ipairs(chip.uarts_in_use()) do
    local uart = chip.uart(family, number)
    if uart then
      place(uart.vector, chip.uart_isr_name(number), "UART" .. number, externals)
    else
      file:fail("the %s has no UART%d", family.name, number)
    end
  end
  for _, channel in ipairs(chip.ethers_in_use()) do
    local ether = chip.ether(family, channel)
    if ether then
      place(ether.vector, ether.isr, "Ethernet" .. channel, externals)
    else
      file:fail("the %s has no Ethernet controller for Ethernet%d", family.name, channel)
    end
  end
end

local function write_table()
  file:line("__attribute__((section(\".isr_vector\"), used))")
  file:line("const tm4c_vector_t tm4c_vector_table[CPU_VECTOR_COUNT] = {")
  for number = 0, vector_count - 1 do
    local vector = vectors[number]
    local entry = number == 0 and ".stack = &_cpu_stack_top" or ".handler = " .. (vector.handler or "0")
    local comment = vector.comment and ("  /* " .. vector.comment .. " */") or ""
    file:line("    [%d] = { %s },%s", number, entry, comment)
  end
  file:line("};")
end

local function write_core_init(faults)
  file:line("void tm4c_core_init(void)")
  file:line("{")
  file:line("    TM4C_REG(TM4C_NVIC_VTABLE) = (uint32_t)tm4c_vector_table;")
  file:line("    TM4C_REG(TM4C_NVIC_APINT) = TM4C_NVIC_APINT_VECTKEY | ((uint32_t)CPU_PRIGROUP << TM4C_NVIC_APINT_PRIGROUP_S);")
  if #faults > 0 then
    file:line("    TM4C_REG(TM4C_NVIC_SYS_HND_CTRL) |= %s;", table.concat(faults, " | "))
  end
  file:line("#if CPU_FPU")
  file:line("    TM4C_REG(TM4C_NVIC_CPAC) |= TM4C_NVIC_CPAC_FPU_FULL;")
  file:line("#endif")
  file:line("}")
end

file:include("cpu_config.h", "tm4c_cpu.h", "tm4c_regs.h")
if family then
  vector_count = chip.vector_count(file)
  fill_table()
  local faults = place_exceptions()
  place_peripherals()

  if #externals > 0 then
    file:line("/* Handlers of the kernel, the drivers and the application. */")
    for _, name in ipairs(externals) do file:line("void %s(void);", name) end
    file:line()
  end
  file:line("/* Default handlers of the exceptions. */")
  for _, name in ipairs(defaults) do
    file:line("void %s(void) __attribute__((weak, alias(\"%s\")));", name, UNHANDLED)
  end
  file:line()
  file:line("void %s(void)", UNHANDLED)
  file:line("{")
  file:line("    for (;;) {")
  file:line("    }")
  file:line("}")
  file:line()
  write_table()
  file:line()
  write_core_init(faults)
end
file:save()
