// The cross toolchain of the target, for tests that compile or link the
// generated sources: found on PATH, skipped by the caller when missing.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tavtest {

struct CommandResult {
  int status = -1;
  std::string output;  // stdout and stderr
};

CommandResult RunCommand(const std::string& command);
std::optional<std::string> FindProgram(const std::string& name);

// The flags of the Cortex-M4F target.
constexpr const char* kTargetFlags = "-mcpu=cortex-m4 -mthumb -mfloat-abi=hard";

// Compiles (how = "-fsyntax-only"), or links with other flags, the sources of
// a directory with warnings as errors and the directory as include path.
CommandResult BuildForTarget(const std::string& compiler, const std::string& directory,
                             const std::vector<std::string>& sources, const std::string& how);
// The .c files of a directory, by name.
std::vector<std::string> CSources(const std::string& directory);

}  // namespace tavtest
