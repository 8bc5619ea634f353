-- Writing one generated file: a banner that names the file and its purpose,
-- the lines of the file, and the configuration problems that keep the file
-- from being usable, written where the tool chain stops on them with the
-- reason (#error in C, ASSERT in a linker script). The text depends only on
-- the configuration: no dates, no paths.
local output = {}

local File = {}
File.__index = File

local styles = {
  c = function(message) return "#error " .. output.cstring(message) end,
  -- ld's ASSERT message cannot hold a double quote.
  ld = function(message) return "ASSERT(0, \"" .. message:gsub("\"", "'") .. "\");" end,
}

local function new_file(style, purpose)
  local path = ZOVAGetOutputFile()
  local name = path:match("[^/\\]*$")
  return setmetatable({ path = path, name = name, purpose = purpose, style = style,
                        lines = {}, problems = {} }, File)
end

-- A C source or header for the output file of the running script.
function output.c_file(purpose) return new_file("c", purpose) end

-- A GNU ld script for the output file of the running script.
function output.linker_script(purpose) return new_file("ld", purpose) end

-- Appends one line, formatted with string.format when arguments follow.
function File:line(text, ...)
  if select("#", ...) > 0 then text = text:format(...) end
  self.lines[#self.lines + 1] = text or ""
end

-- Records a problem of the configuration; problems are written once each,
-- in the order found.
function File:fail(message, ...)
  if select("#", ...) > 0 then message = message:format(...) end
  for _, known in ipairs(self.problems) do
    if known == message then return end
  end
  self.problems[#self.problems + 1] = message
end

-- The includes of a C file: <stdint.h>, then the given headers of the
-- processor part.
function File:include(...)
  self:line("#include <stdint.h>")
  self:line()
  for _, header in ipairs({ ... }) do self:line("#include \"%s\"", header) end
  self:line()
end

-- The name when it can be a C identifier; otherwise nil, after recording
-- that `what` is none.
function File:identifier(name, what)
  if type(name) == "string" and name:match("^[%a_][%w_]*$") then return name end
  self:fail("%s %s is no C identifier", what, output.cstring(tostring(name or "")))
  return nil
end

function File:save()
  local text = { "/*", " * " .. self.name .. ": " .. self.purpose .. ".",
                 " * Generated from the project's processor settings; do not edit.", " */" }
  for _, problem in ipairs(self.problems) do text[#text + 1] = styles[self.style](problem) end
  text[#text + 1] = ""
  for _, line in ipairs(self.lines) do text[#text + 1] = line end
  output.write_replacing(self.path, table.concat(text, "\n") .. "\n")
end

-- Writes the text to a temporary file beside the path and renames it over
-- the path, so a link placed there is replaced, never followed, and a failed
-- write leaves the old file; the temporary file never stays.
function output.write_replacing(path, text)
  local temporary = path:gsub("[^/\\]*$", function(name) return "." .. name .. ".tmp" end, 1)
  os.remove(temporary)
  local file, problem = io.open(temporary, "wb")
  if not file then error(problem, 2) end
  local written, write_problem = file:write(text)
  local closed, close_problem = file:close()
  local renamed, rename_problem = false, nil
  if written and closed then renamed, rename_problem = os.rename(temporary, path) end
  if not renamed then
    os.remove(temporary)
    error(write_problem or close_problem or rename_problem, 2)
  end
end

-- The unsigned 32-bit pattern of a value that bit operations give as signed.
function output.u32(value)
  if value < 0 then value = value + 4294967296 end
  return value
end

-- A 32-bit value as a C constant ("0x00400540u"), or in ld without the suffix.
function output.hex(value) return ("0x%08Xu"):format(output.u32(value)) end
function output.ld_hex(value) return ("0x%08X"):format(output.u32(value)) end

-- A C string literal.
function output.cstring(text)
  return "\"" .. text:gsub("[\\\"]", "\\%0"):gsub("\n", "\\n") .. "\""
end

return output
