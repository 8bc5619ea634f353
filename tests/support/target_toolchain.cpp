/*
 * Runs shell commands for the tests and builds on that to drive a cross compiler over a directory
 * of sources. A caller can locate the compiler with FindProgram, list the inputs with CSources and
 * pass both to BuildForTarget, which returns the exit status and the diagnostics together.
 */
#include "tests/support/target_toolchain.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace tavtest {

// A status of -1 means that the pipe could not be opened or that the shell did not exit normally,
// for instance after a signal.
CommandResult RunCommand(const std::string& command) {
  CommandResult result;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.output.append(buffer, n);
  const int status = ::pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::optional<std::string> FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream directories(path ? path : "");
  // An empty PATH entry leaves the bare name as candidate, which is looked up in the current
  // directory.
  for (std::string directory; std::getline(directories, directory, ':');) {
    const std::filesystem::path candidate = std::filesystem::path(directory) / name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return std::nullopt;
}

CommandResult BuildForTarget(const std::string& compiler, const std::string& directory,
                             const std::vector<std::string>& sources, const std::string& how) {
  std::string command = compiler + " " + kTargetFlags + " -Wall -Wextra -Werror -I" + directory + " " + how;
  // Sources are names relative to the directory: "/tmp/x" and "a.c" add " /tmp/x/a.c".
  for (const std::string& source : sources) command += " " + directory + "/" + source;
  return RunCommand(command);
}

std::vector<std::string> CSources(const std::string& directory) {
  std::vector<std::string> sources;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    if (entry.path().extension() == ".c") sources.push_back(entry.path().filename().string());
  }
  // Directory iteration has no specified order; sorting keeps the command line the same between
  // runs.
  std::sort(sources.begin(), sources.end());
  return sources;
}

}  // namespace tavtest
