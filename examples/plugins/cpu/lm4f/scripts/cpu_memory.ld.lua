-- cpu_memory.ld: the chip's memory regions for the kernel's linker script
-- (INCLUDE cpu_memory.ld), with the symbols the processor part uses: the
-- bounds of flash and SRAM and the initial stack pointer at the top of SRAM.
local here = debug.getinfo(1, "S").source:match("^@(.-)[^/\\]*$"):gsub("\\", "/")
package.path = here .. "?.lua;" .. package.path
local chip = require "tm4c_chip"
local output = require "tm4c_output"

local file = output.linker_script("memory layout")

local REGIONS = {
  { name = "FLASH", attributes = "rx", location = "CFG_FLASH_LOC", size = "CFG_FLASH_SIZE", symbol = "flash" },
  { name = "SRAM", attributes = "rwx", location = "CFG_SRAM_LOC", size = "CFG_SRAM_SIZE", symbol = "sram" },
}

file:line("MEMORY")
file:line("{")
for _, region in ipairs(REGIONS) do
  local size = chip.int(region.size)
  if size <= 0 then file:fail("the chip definition gives no %s size", region.symbol) end
  file:line("    %-5s (%s) : ORIGIN = %s, LENGTH = %s", region.name, region.attributes,
            output.ld_hex(chip.int(region.location)), output.ld_hex(size))
end
file:line("}")
file:line()
for _, region in ipairs(REGIONS) do
  file:line("_cpu_%s_start = ORIGIN(%s);", region.symbol, region.name)
  file:line("_cpu_%s_end = ORIGIN(%s) + LENGTH(%s);", region.symbol, region.name, region.name)
end
file:line("_cpu_stack_top = _cpu_sram_end;")
file:save()
