-- uart_config.c: the channel table of the UART driver (lm4f_uart.c) for the
-- UARTs in use (CFG_LM4F_UART_*): addresses, clock gating, interrupt, FIFOs,
-- flow control, buffers and kernel objects of each; their interrupt handlers;
-- and the driver's initialisation function (CFG_LM4F_UART_INIT, the usual
-- _ddr_lm4f_uart_init when the definitions name none). A channel without its
-- transmit or receive semaphore (the module forwards the key when the UART's
-- definition has none, and the host may not answer) is an #error: the
-- driver cannot wait for the UART without them. A channel without a device
-- id gets none.
local here = debug.getinfo(1, "S").source:match("^@(.-)[^/\\]*$"):gsub("\\", "/")
package.path = here .. "?.lua;" .. package.path
local chip = require "tm4c_chip"
local output = require "tm4c_output"

local file = output.c_file("UART channel table")
local family = chip.family(file)

local DEFAULT_INIT = "_ddr_lm4f_uart_init"
local RX_TRIGGER_LEVELS = { 2, 4, 8, 12, 14 } -- bytes of the 16-entry FIFO, IFLS codes 0 to 4
local BAUD_CLOCKS = { [0] = "TM4C_UART_CC_SYSCLK", [5] = "TM4C_UART_CC_ALTCLK" }
local BUFFER_LIMIT = 65535

-- The receive FIFO code of the deepest trigger level that the requested
-- number of bytes reaches.
local function rx_trigger_code(bytes)
  local code = 0
  for i, level in ipairs(RX_TRIGGER_LEVELS) do
    if bytes >= level then code = i - 1 end
  end
  return code
end

local function channel_int(number, key, low, high)
  local value = chip.int(key, number)
  if value < low or value > high then file:fail("UART%d: %s %d is outside %d to %d", number, key, value, low, high) end
  return value
end

-- A kernel object id of a channel; `required` ids without a usable name are
-- problems, others become a null pointer.
local function object_id(number, key, what, required)
  local name = chip.text(key, number) or ""
  if name == "" and not required then return nil end
  return file:identifier(name, ("UART%d: the %s (%s)"):format(number, what, key))
end

local function describe(number, clock)
  local uart = chip.uart(family, number)
  if not uart then
    file:fail("the %s has no UART%d", family.name, number)
    return nil
  end
  local channel = {
    number = number, uart = uart,
    priority = channel_int(number, "CFG_LM4F_UART_INTLVL", 0, 255),
    tx_size = channel_int(number, "CFG_LM4F_UART_TXBUFSZ", 1, BUFFER_LIMIT),
    rx_size = channel_int(number, "CFG_LM4F_UART_RXBUFSZ", 1, BUFFER_LIMIT),
    xoff = channel_int(number, "CFG_LM4F_UART_XOFF", 1, BUFFER_LIMIT),
    xon = channel_int(number, "CFG_LM4F_UART_XON", 0, BUFFER_LIMIT),
    device_id = object_id(number, "CFG_LM4F_UARTID", "device id", false),
    tx_semaphore = object_id(number, "CFG_LM4F_UART_TX_SEMID", "transmit semaphore", true),
    rx_semaphore = object_id(number, "CFG_LM4F_UART_RX_SEMID", "receive semaphore", true),
    rx_trigger = rx_trigger_code(chip.int("CFG_LM4F_UART_FIFO_RTRG", number)),
  }
  if channel.xon >= channel.xoff or channel.xoff > channel.rx_size then
    file:fail("UART%d: XON %d, XOFF %d: XON must be below XOFF, and XOFF within the receive buffer of %d bytes",
              number, channel.xon, channel.xoff, channel.rx_size)
  end
  local flags = {}
  if chip.flag("CFG_LM4F_UART_FIFO_TX", number) then flags[#flags + 1] = "LM4F_UART_TX_FIFO" end
  if chip.flag("CFG_LM4F_UART_FIFO_RX", number) then flags[#flags + 1] = "LM4F_UART_RX_FIFO" end
  if chip.flag("CFG_LM4F_UART_HARDFLOW", number) then flags[#flags + 1] = "LM4F_UART_HARDFLOW" end
  channel.flags = #flags > 0 and table.concat(flags, " | ") or "0"
  local source = chip.int("CFG_LM4F_UART_CLKSRC", number)
  channel.clock_source = BAUD_CLOCKS[source]
  channel.clock_hz = source == 0 and clock.sysclk or clock.altclk
  if not channel.clock_source then
    file:fail("UART%d: the baud clock source %d is neither the system clock (0) nor the alternate clock (5)", number, source)
    channel.clock_source = BAUD_CLOCKS[0]
  end
  return channel
end

local function write_channel(channel)
  local prefix = "uart" .. channel.number
  local function pointer(name) return name and ("&" .. name) or "0" end
  local fields = {
    { "base", output.hex(channel.uart.base) },
    { "gate", output.hex(2 ^ channel.uart.gate) },
    { "clock_hz", channel.clock_hz .. "u" },
    { "number", channel.number },
    { "irq", channel.uart.vector - chip.FIRST_INTERRUPT },
    { "priority", channel.priority },
    { "clock_source", channel.clock_source },
    { "rx_fifo_level", channel.rx_trigger },
    { "flags", channel.flags },
    { "xoff_level", channel.xoff },
    { "xon_level", channel.xon },
    { "tx_size", channel.tx_size },
    { "rx_size", channel.rx_size },
    { "tx_buffer", prefix .. "_tx_buffer" },
    { "rx_buffer", prefix .. "_rx_buffer" },
    { "device_id", pointer(channel.device_id) },
    { "tx_semaphore", pointer(channel.tx_semaphore) },
    { "rx_semaphore", pointer(channel.rx_semaphore) },
    { "state", "&" .. prefix .. "_state" },
  }
  file:line("    {   /* UART%d */", channel.number)
  for _, field in ipairs(fields) do file:line("        .%s = %s,", field[1], tostring(field[2])) end
  file:line("    },")
end

local function init_name()
  local name = chip.text("CFG_LM4F_UART_INIT") or ""
  if name == "" then return DEFAULT_INIT end
  return file:identifier(name, "CFG_LM4F_UART_INIT") or DEFAULT_INIT
end

file:include("cpu_config.h", "lm4f_uart.h", "tm4c_cpu.h", "tm4c_regs.h")
if family then
  local clock = chip.clock(family)
  chip.require_clock(clock, file)
  local channels = {}
  for _, number in ipairs(chip.uarts_in_use()) do channels[#channels + 1] = describe(number, clock) end

  local objects, seen = {}, {}
  for _, channel in ipairs(channels) do
    for _, field in ipairs({ "device_id", "tx_semaphore", "rx_semaphore" }) do
      local name = channel[field]
      if name and not seen[name] then
        seen[name] = true
        objects[#objects + 1] = name
      end
    end
  end
  if #objects > 0 then
    file:line("/* Kernel objects of the channels, defined by the kernel configuration. */")
    for _, name in ipairs(objects) do file:line("extern const ID %s;", name) end
    file:line()
  end
  for _, channel in ipairs(channels) do
    file:line("static uint8_t uart%d_tx_buffer[%d];", channel.number, channel.tx_size)
    file:line("static uint8_t uart%d_rx_buffer[%d];", channel.number, channel.rx_size)
    file:line("static lm4f_uart_state_t uart%d_state;", channel.number)
  end
  local init = init_name()
  if #channels > 0 then
    file:line()
    file:line("const lm4f_uart_channel_t lm4f_uart_channels[] = {")
    for _, channel in ipairs(channels) do write_channel(channel) end
    file:line("};")
    file:line("const uint32_t lm4f_uart_channel_count = %du;", #channels)
    for i, channel in ipairs(channels) do
      file:line()
      file:line("void %s(void)", chip.uart_isr_name(channel.number))
      file:line("{")
      file:line("    lm4f_uart_isr(&lm4f_uart_channels[%d]);", i - 1)
      file:line("}")
    end
  end
  file:line()
  file:line("ER %s(void);", init)
  file:line()
  file:line("ER %s(void)", init)
  file:line("{")
  if #channels > 0 then
    file:line("    return lm4f_uart_setup(lm4f_uart_channels, lm4f_uart_channel_count);")
  else
    file:line("    return lm4f_uart_setup(0, 0u);")
  end
  file:line("}")
end
file:save()
