-- Makes the configuration directory of a synthetic chip for the scaling
-- benchmark: a copy of the tool tree's configuration in which the
-- TM4C1294NCPDT's definitions hold FACTOR times its UARTs, ports and
-- categories, and a project for it made the same way from the
-- EK-TM4C1294XL project (FACTOR times its UARTs and ports).
--
--   make_synthetic_chip.lua SOURCE_CONFIG TARGET_CONFIG FACTOR SOURCE_PROJECT TARGET_PROJECT
--
-- Port n is named with the byte 'A' + n, as the module names it; a port whose
-- byte is 0 is left out, and ports beyond the byte 255 repeat earlier names.
-- The project names only ports up to the byte 255, the ones it can address.
local source_config, target_config, factor, source_project, target_project = ...
factor = assert(tonumber(factor), "FACTOR must be a number")
local lfs = require "lfs"

local CHIP_DIR = "/Ostrel/cpu/lm4f/"
local UARTS = 8

local function read(path)
  local file = assert(io.open(path, "rb"))
  local text = file:read("*a")
  file:close()
  return text
end

local function write(path, text)
  local file = assert(io.open(path, "wb"))
  assert(file:write(text))
  assert(file:close())
end

local function copy_tree(from, to)
  assert(lfs.mkdir(to) or lfs.attributes(to, "mode") == "directory", "cannot make " .. to)
  for name in lfs.dir(from) do
    if name ~= "." and name ~= ".." then
      local path = from .. "/" .. name
      if lfs.attributes(path, "mode") == "directory" then
        copy_tree(path, to .. "/" .. name)
      else
        write(to .. "/" .. name, read(path))
      end
    end
  end
end

-- The byte of port n, or nil when it would be 0.
local function port_letter(n)
  local byte = (65 + n) % 256
  if byte == 0 then return nil end
  return string.char(byte)
end

-- A text for an attribute value: bytes XML cannot hold as they are become
-- character references, which the reader turns back into the same byte.
local function attribute_text(text)
  return (text:gsub("[%z\1-\31\"&<>']", function(c) return ("&#%d;"):format(c:byte()) end))
end

local function plain(text) return (text:gsub("%p", "%%%0")) end

-- The top-level blocks of a section: each opening line at the indent and
-- everything up to its closing line, with the name of its first attribute.
local function blocks_of(text, element)
  local blocks = {}
  local pattern = "(    <" .. element .. " name=\"([^\"]*)\"[^\n]*\n.-\n    </" .. element .. ">\n)"
  for block, name in text:gmatch(pattern) do blocks[#blocks + 1] = { text = block, name = name } end
  return blocks
end

-- Replaces the part from the first to the last block with the given text.
local function replace_blocks(text, element, replacement)
  local first = assert(text:find("    <" .. element .. " name=", 1, true), "no " .. element)
  local last_start = first
  while true do
    local next_start = text:find("\n    </" .. element .. ">\n", last_start, true)
    if not next_start then break end
    last_start = next_start + 1
  end
  local after = last_start + #("    </" .. element .. ">\n")
  return text:sub(1, first - 1) .. replacement .. text:sub(after)
end

local function renamed(block, old_name, new_name)
  return (block:gsub("name=\"" .. plain(old_name) .. "\"", "name=\"" .. new_name:gsub("%%", "%%%%") .. "\"", 1))
end

-- FACTOR copies of every category that is no UART, the copies under names
-- of their own; the UARTs numbered on to FACTOR times their count.
local function multiply_categories(text)
  local out = {}
  local uarts = {}
  for _, block in ipairs(blocks_of(text, "Category")) do
    local number = block.name:match("^UART(%d+)$")
    if number then
      uarts[tonumber(number)] = block
    else
      out[#out + 1] = block.text
      for copy = 1, factor - 1 do out[#out + 1] = renamed(block.text, block.name, block.name .. "_copy" .. copy) end
    end
  end
  for n = 0, UARTS * factor - 1 do
    local model = assert(uarts[n % UARTS], "no UART" .. n % UARTS)
    out[#out + 1] = model.text:gsub("UART%d+", "UART" .. n):gsub("_isr%d+<", "_isr" .. n .. "<")
  end
  return replace_blocks(text, "Category", table.concat(out))
end

local function multiply_chip(path)
  local text = read(path)
  text = text:gsub("uart=\"(%d+)\"", function(n) return ("uart=\"%d\""):format(n * factor) end, 1)
  text = text:gsub("port=\"(%d+)\"", function(n) return ("port=\"%d\""):format(n * factor) end, 1)
  write(path, multiply_categories(text))
end

-- The port categories repeated in the order of the chip's ports, each
-- named with its port's byte; the other categories copied under names of
-- their own.
local function multiply_ports(path, port_count)
  local text = read(path)
  local out = {}
  local ports = {}
  for _, block in ipairs(blocks_of(text, "Category")) do
    local letter = block.name:match("^P(.)$")
    if letter then
      ports[letter] = block
    else
      out[#out + 1] = block.text
      for copy = 1, factor - 1 do out[#out + 1] = renamed(block.text, block.name, block.name .. "_copy" .. copy) end
    end
  end
  for n = 0, port_count * factor - 1 do
    local letter = port_letter(n)
    local model = ports[string.char(65 + n % port_count)]
    if letter and model then
      local old = model.name:sub(2)
      local new = attribute_text(letter)
      local block = renamed(model.text, model.name, "P" .. new)
      block = block:gsub("symbol=\"CFG_P" .. plain(old) .. "(%d)\"", "symbol=\"CFG_P" .. new:gsub("%%", "%%%%") .. "%1\"")
      out[#out + 1] = block
    end
  end
  write(path, replace_blocks(text, "Category", table.concat(out)))
end

local function multiply_others(path)
  local text = read(path)
  local out = {}
  for _, block in ipairs(blocks_of(text, "Category")) do
    out[#out + 1] = block.text
    for copy = 1, factor - 1 do out[#out + 1] = renamed(block.text, block.name, block.name .. "_copy" .. copy) end
  end
  write(path, replace_blocks(text, "Category", table.concat(out)))
end

-- The project's UARTs numbered on to FACTOR times their count, and its ports
-- repeated in the order of the letters up to the byte 255.
local function multiply_project(from, to, port_count)
  local text = read(from)
  local uarts = {}
  for _, block in ipairs(blocks_of(text, "UART")) do uarts[tonumber(block.name:match("%d+"))] = block end
  local out = {}
  for n = 0, UARTS * factor - 1 do
    out[#out + 1] = uarts[n % UARTS].text:gsub("UART%d+", "UART" .. n)
  end
  text = replace_blocks(text, "UART", table.concat(out))
  local ports = {}
  for _, block in ipairs(blocks_of(text, "Port")) do ports[block.name:match("^PORT(.)$")] = block end
  out = {}
  for n = 0, math.min(port_count * factor, 191) - 1 do
    local model = ports[string.char(65 + n % port_count)]
    if model then
      local old = model.name:sub(5)
      local new = attribute_text(port_letter(n))
      local block = renamed(model.text, model.name, "PORT" .. new)
      out[#out + 1] = block:gsub("name=\"P" .. plain(old) .. "(%d)\"", "name=\"P" .. new:gsub("%%", "%%%%") .. "%1\"")
    end
  end
  write(to, replace_blocks(text, "Port", table.concat(out)))
end

copy_tree(source_config, target_config)
local chip_dir = target_config .. CHIP_DIR
local port_count = tonumber(read(chip_dir .. "TM4C1294NCPDT.vemo"):match("port=\"(%d+)\""))
multiply_chip(chip_dir .. "TM4C1294NCPDT.vemo")
multiply_ports(chip_dir .. "TM4C1294NCPDT_port.vemo", port_count)
multiply_others(chip_dir .. "Ethernet.vemo")
multiply_project(source_project, target_project, port_count)
