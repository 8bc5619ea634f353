// Source generation: the generation lists of the chip's definitions in their
// fixed order. Script lists run their Lua scripts, one engine per list, which
// write the generated sources into the output directory; copy lists copy their
// files there when they are newer. Every file is reported to the host as one
// output line, followed on failure by the error text.
#pragma once

#include <string>
#include <vector>

#include <tavwin/cstring.h>

#include "core/host_protocol.h"

class CCpuLM4FConfigs;
class CCpuLM4FSettings;
class ScriptModuleCache;

// Runs every list; the result of one list does not stop the next. Always 0.
int32_t GenerateSources(const CCpuLM4FConfigs& configs, const CCpuLM4FSettings& settings, const char* outputDir,
                        OutputCallback output);

// The scripts of one list in one engine; true when every script ran. The
// engine's require goes through the cache when there is one.
bool RunScriptList(const std::vector<CString>& list, OutputCallback output, const std::string& outputDir,
                   ScriptModuleCache* modules = nullptr);
// The files of one list; true when every file was copied or up to date.
bool CopyFileList(OutputCallback output, const std::vector<CString>& list, const std::string& outputDir);
// Copies the source over the destination unless the destination is as new
// already, and gives it the source's times. The error text is the source
// path when the source cannot be examined.
bool CopyFileIfNewer(const std::string& source, const std::string& destination, std::string& error);
