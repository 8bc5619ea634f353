// What the fuzz targets share: the module's libraries in this process with
// its resources registered as the library's load registers them, a host
// frame for its messages, the application started on the example tool tree,
// and a scratch directory in memory for the inputs written as files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CTavOstCpuLM4F;
class CCpuLM4FDocument;

namespace tavfuzz {

// Starts the application for the chip once per process (no project opened).
CTavOstCpuLM4F& StartedApplication(const char* chip = "TM4C123GH6PM");
CCpuLM4FDocument& Document();
// The document with the chip's settings loaded once per process.
CCpuLM4FDocument& DocumentWithChipSettings(const char* chip = "TM4C123GH6PM");

std::string ToolDir();
std::string ChipDefinitionsDir();  // the example definitions of both chips
std::string SeedDir();             // the checked-in seeds, one directory a target

// A file of the scratch directory, written with the input.
std::string WriteInput(const std::string& name, const uint8_t* data, size_t size);
std::string ScratchFile(const std::string& name);

// Drops what the host stand-in and the message-box sink recorded for one
// input, so a long run keeps its memory.
void ForgetRecords();

}  // namespace tavfuzz
