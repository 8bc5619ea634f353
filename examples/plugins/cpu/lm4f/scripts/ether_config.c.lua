-- ether_config.c: the channel table of the Ethernet driver (tm4c_ether.h)
-- for the Ethernet channels in use (CFG_PERIPH_ETHER_*, CFG_LM4F_ETHER_*):
-- MAC base address, interrupt, PHY and MII settings, receive filter, checksum
-- offload, VLAN, DMA descriptors and frame buffers, and the driver's
-- operations; and the MAC's interrupt handler. The script runs once for
-- each channel in use and writes every channel in use each time. Without the
-- host's network settings the VLAN id is -1 and SNMP is off, as the module
-- answers then.
local here = debug.getinfo(1, "S").source:match("^@(.-)[^/\\]*$"):gsub("\\", "/")
package.path = here .. "?.lua;" .. package.path
local chip = require "tm4c_chip"
local output = require "tm4c_output"

local file = output.c_file("Ethernet channel table")
local family = chip.family(file)

local FRAME_SIZE = 1536 -- TM4C_ETHER_FRAME_SIZE
local DESCRIPTOR_SIZE = 32
-- The driver's operations in the order of the definitions, with their types.
local OPERATIONS = {
  { slot = "open", type = "ER %s(const tm4c_ether_channel_t *channel);" },
  { slot = "close", type = "ER %s(const tm4c_ether_channel_t *channel);" },
  { slot = "send", type = "ER_UINT %s(const tm4c_ether_channel_t *channel, const void *frame, uint32_t size);" },
  { slot = "receive", type = "ER_UINT %s(const tm4c_ether_channel_t *channel, void *frame, uint32_t size);" },
  { slot = "ioctl", type = "ER %s(const tm4c_ether_channel_t *channel, uint32_t request, void *argument);" },
}

-- Channel settings: key, field, lowest and highest value.
local SETTINGS = {
  { "CFG_LM4F_ETHER_INTLVL", "priority", 0, 255 },
  { "CFG_LM4F_ETHER_PHYID", "phy_address", 0, 31 },
  { "CFG_LM4F_ETHER_MII", "mii_mode", 0, 2 },
  { "CFG_LM4F_ETHER_PHYCLK", "phy_clock", 0, 1 },
  { "CFG_LM4F_ETHER_PHYMODE", "phy_mode", 0, 4 },
  { "CFG_LM4F_ETHER_FILTERMODE", "filter_mode", 0, 2 },
  { "CFG_LM4F_ETHER_CHECKSUM", "checksum", 0, 3 },
  { "CFG_LM4F_ETHER_TXBUFFER", "tx_count", 1, 65535 },
  { "CFG_LM4F_ETHER_RXBUFFER", "rx_count", 1, 65535 },
}

local function operations(channel)
  local count = chip.int("CFG_PERIPH_ETHER_OPS_COUNT", channel)
  if count ~= #OPERATIONS then
    file:fail("Ethernet%d: the driver has %d operations, not the %d of open, close, send, receive, ioctl",
              channel, count, #OPERATIONS)
    return nil
  end
  local names = {}
  for i, operation in ipairs(OPERATIONS) do
    names[i] = file:identifier(chip.text("CFG_PERIPH_ETHER_OPS_FUNC", channel * 65536 + i - 1),
                               ("Ethernet%d: the %s operation"):format(channel, operation.slot))
    if not names[i] then return nil end
  end
  return names
end

local function describe(channel)
  local ether = chip.ether(family, channel)
  if not ether then
    file:fail("the %s has no Ethernet controller for Ethernet%d", family.name, channel)
    return nil
  end
  local described = { channel = channel, ether = ether, prefix = "ether" .. channel,
                      name = chip.text("CFG_PERIPH_ETHER_NAME", channel) or ("Ethernet" .. channel),
                      vlan = chip.flag("CFG_PERIPH_ETHER_VLAN") and 1 or 0,
                      vlan_id = chip.int("CFG_PERIPH_ETHER_VLANID", channel),
                      snmp = chip.flag("CFG_PERIPH_ETHER_SNMP_USE") and 1 or 0,
                      operations = operations(channel) }
  for _, setting in ipairs(SETTINGS) do
    local key, field, low, high = setting[1], setting[2], setting[3], setting[4]
    local value = chip.int(key, channel)
    if value < low or value > high then file:fail("Ethernet%d: %s %d is outside %d to %d", channel, key, value, low, high) end
    described[field] = value
  end
  return described
end

local function write_channel(channel)
  local fields = {
    { "name", output.cstring(channel.name) },
    { "base", output.hex(channel.ether.base) },
    { "irq", channel.ether.vector - chip.FIRST_INTERRUPT },
  }
  for _, setting in ipairs(SETTINGS) do
    local field = setting[2]
    if field ~= "tx_count" and field ~= "rx_count" then fields[#fields + 1] = { field, channel[field] } end
  end
  for _, field in ipairs({ "vlan", "snmp", "vlan_id", "tx_count", "rx_count" }) do
    fields[#fields + 1] = { field, channel[field] }
  end
  for _, part in ipairs({ "tx_descriptors", "rx_descriptors", "tx_buffers", "rx_buffers" }) do
    fields[#fields + 1] = { part, channel.prefix .. "_" .. part }
  end
  fields[#fields + 1] = { "ops", channel.operations and ("&" .. channel.prefix .. "_ops") or "0" }
  file:line("    {   /* %s */", channel.name)
  for _, field in ipairs(fields) do file:line("        .%s = %s,", field[1], tostring(field[2])) end
  file:line("    },")
end

local function write_storage(channel)
  file:line("static tm4c_ether_descriptor_t %s_tx_descriptors[%d];", channel.prefix, channel.tx_count)
  file:line("static tm4c_ether_descriptor_t %s_rx_descriptors[%d];", channel.prefix, channel.rx_count)
  file:line("static uint8_t %s_tx_buffers[%d][TM4C_ETHER_FRAME_SIZE] __attribute__((aligned(4)));",
            channel.prefix, channel.tx_count)
  file:line("static uint8_t %s_rx_buffers[%d][TM4C_ETHER_FRAME_SIZE] __attribute__((aligned(4)));",
            channel.prefix, channel.rx_count)
  if channel.operations then
    file:line()
    for i, operation in ipairs(OPERATIONS) do file:line(operation.type, channel.operations[i]) end
    file:line()
    file:line("static const tm4c_ether_ops_t %s_ops = {", channel.prefix)
    for i, operation in ipairs(OPERATIONS) do file:line("    .%s = %s,", operation.slot, channel.operations[i]) end
    file:line("};")
  end
  file:line()
end

file:include("cpu_config.h", "tm4c_cpu.h", "tm4c_ether.h", "tm4c_regs.h")
if family then
  local channels = {}
  local buffer_bytes = 0
  for _, number in ipairs(chip.ethers_in_use()) do
    local channel = describe(number)
    if channel then
      channels[#channels + 1] = channel
      buffer_bytes = buffer_bytes + (channel.tx_count + channel.rx_count) * (FRAME_SIZE + DESCRIPTOR_SIZE)
    end
  end
  local sram = chip.int("CFG_SRAM_SIZE")
  if buffer_bytes > sram then
    file:fail("the Ethernet buffers take %d bytes, more than the %d bytes of SRAM", buffer_bytes, sram)
  end
  for _, channel in ipairs(channels) do write_storage(channel) end
  if #channels > 0 then
    file:line("const tm4c_ether_channel_t tm4c_ether_channels[] = {")
    for _, channel in ipairs(channels) do write_channel(channel) end
    file:line("};")
    file:line("const uint32_t tm4c_ether_channel_count = %du;", #channels)
    for i, channel in ipairs(channels) do
      file:line()
      file:line("void %s(void)", channel.ether.isr)
      file:line("{")
      file:line("    tm4c_ether_isr(&tm4c_ether_channels[%d]);", i - 1)
      file:line("}")
    end
  else
    file:line("/* No Ethernet channel is in use. */")
  end
end
file:save()
