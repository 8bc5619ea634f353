-- cpu_pinmux.c: tm4c_pinmux_init, which gates the clocks of the GPIO ports
-- in use and writes their pin-mux and pad registers from the pin settings
-- (CFG_LM4F_PORT_* with the index port << 8 | pin). Only ports that exist and
-- are in use are touched, and only their existing pins are set.
local here = debug.getinfo(1, "S").source:match("^@(.-)[^/\\]*$"):gsub("\\", "/")
package.path = here .. "?.lua;" .. package.path
local chip = require "tm4c_chip"
local output = require "tm4c_output"

local file = output.c_file("pin-mux and pad set-up of the GPIO ports")
local family = chip.family(file)

local PINS = 8

-- The registers of a port in the order they are written: the level before
-- the direction, so that an output starts at its level, the digital enable
-- last. Each takes `width` bits per pin from its key (1: a flag).
local REGISTERS = {
  { field = "data", key = "CFG_LM4F_PORT_DATA" },
  { field = "dir", key = "CFG_LM4F_PORT_DIR" },
  { field = "afsel", key = "CFG_LM4F_PORT_AFSEL" },
  { field = "pctl", key = "CFG_LM4F_PORT_PMCn", width = 4 },
  { field = "amsel", key = "CFG_LM4F_PORT_AMSEL" },
  { field = "pur", key = "CFG_LM4F_PORT_PUE" },
  { field = "pdr", key = "CFG_LM4F_PORT_PDE" },
  { field = "odr", key = "CFG_LM4F_PORT_ODE" },
  { field = "slr", key = "CFG_LM4F_PORT_SRL" },
  { field = "dr2r", key = "CFG_LM4F_PORT_DRV2" },
  { field = "dr4r", key = "CFG_LM4F_PORT_DRV4" },
  { field = "dr8r", key = "CFG_LM4F_PORT_DRV8" },
  { field = "dr12r", key = "CFG_LM4F_PORT_DRV12", extended = true },
  { field = "pc", key = "CFG_LM4F_PORT_EDMn", width = 2, extended = true },
  { field = "den", key = "CFG_LM4F_PORT_DEN" },
}

-- The registers the family has; DR12R and GPIOPC only where it has the
-- extended drive modes.
local function registers_of(family)
  local registers = {}
  for _, register in ipairs(REGISTERS) do
    if family.extended_drive or not register.extended then registers[#registers + 1] = register end
  end
  return registers
end

-- The value of one pin's part of a register.
local function pin_value(register, index)
  local width = register.width or 1
  if width == 1 then return chip.flag(register.key, index) and 1 or 0 end
  return bit.band(chip.int(register.key, index), 2 ^ width - 1)
end

-- The register values of one port, and its existing pins.
local function port_values(registers, position)
  local values, pins = {}, {}
  for _, register in ipairs(registers) do values[register.field] = 0 end
  for pin = 0, PINS - 1 do
    local index = position * 256 + pin
    if chip.flag("CFG_LM4F_PIN_EXIST", index) then
      pins[#pins + 1] = pin
      for _, register in ipairs(registers) do
        local shift = (register.width or 1) * pin
        values[register.field] = values[register.field] + pin_value(register, index) * 2 ^ shift
      end
    end
  end
  return values, pins
end

file:include("cpu_config.h", "tm4c_cpu.h", "tm4c_regs.h")
if family then
  local registers = registers_of(family)
  local ports = {}
  local gates = 0
  for position = 0, chip.int("CFG_LM4F_PORT_COUNT") - 1 do
    local index = position * 256
    if chip.flag("CFG_LM4F_PORT_EXIST", index) and chip.flag("CFG_LM4F_PORT_USE", index) then
      local port = chip.gpio_port(family, position)
      if port then
        port.values, port.pins = port_values(registers, position)
        ports[#ports + 1] = port
        gates = gates + 2 ^ port.gate
      else
        file:fail("the %s has no GPIO port %s", family.name, string.char(65 + position))
      end
    end
  end

  if #ports > 0 then
    file:line("typedef struct {")
    file:line("    uint32_t base;")
    local fields = {}
    for _, register in ipairs(registers) do fields[#fields + 1] = register.field end
    file:line("    uint32_t %s;", table.concat(fields, ", "))
    file:line("} pinmux_port_t;")
    file:line()
    file:line("static const pinmux_port_t pinmux_ports[] = {")
    for _, port in ipairs(ports) do
      local pins = {}
      for _, pin in ipairs(port.pins) do pins[#pins + 1] = "P" .. port.letter .. pin end
      file:line("    {   /* port %s: %s */", port.letter, table.concat(pins, " "))
      file:line("        .base = %s,", output.hex(port.base))
      for _, register in ipairs(registers) do
        file:line("        .%s = %s,", register.field, output.hex(port.values[register.field]))
      end
      file:line("    },")
    end
    file:line("};")
    file:line()
    file:line("#define PINMUX_GATES %s", output.hex(gates))
    file:line()
  end
  file:line("void tm4c_pinmux_init(void)")
  file:line("{")
  if #ports == 0 then
    file:line("    /* No GPIO port is in use. */")
  else
    file:line("    uint32_t i;")
    file:line()
    file:line("    TM4C_REG(TM4C_SYSCTL_RCGCGPIO) |= PINMUX_GATES;")
    file:line("    while ((TM4C_REG(TM4C_SYSCTL_PRGPIO) & PINMUX_GATES) != PINMUX_GATES) {")
    file:line("    }")
    file:line("    for (i = 0; i < sizeof pinmux_ports / sizeof pinmux_ports[0]; ++i) {")
    file:line("        const pinmux_port_t *port = &pinmux_ports[i];")
    file:line()
    file:line("        /* Commit access for the JTAG and NMI pins. */")
    file:line("        TM4C_REG(port->base + TM4C_GPIO_O_LOCK) = TM4C_GPIO_LOCK_KEY;")
    file:line("        TM4C_REG(port->base + TM4C_GPIO_O_CR) = 0xFFu;")
    for _, register in ipairs(registers) do
      file:line("        TM4C_REG(port->base + TM4C_GPIO_O_%s) = port->%s;", register.field:upper(), register.field)
    end
    file:line("        TM4C_REG(port->base + TM4C_GPIO_O_LOCK) = 0u;")
    file:line("    }")
  end
  file:line("}")
end
file:save()
