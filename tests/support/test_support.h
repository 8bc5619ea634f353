// Helpers shared by the tests: where the staged tool tree is, temporary
// directories and files, and CP932 texts written in UTF-8.
#pragma once

#include <string>

namespace tavtest {

std::string ToolDir();
std::string PluginDir();
std::string ModulePath();
std::string DescriptionPath();
std::string ConfigDir();
std::string SourceDir();

// CP932 bytes of a UTF-8 text.
std::string Cp932(const std::string& utf8);

void WriteFile(const std::string& path, const std::string& content);
std::string ReadFile(const std::string& path);
bool Exists(const std::string& path);

// A fresh directory, removed with everything in it when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return m_path; }
  std::string File(const std::string& name) const { return m_path + "/" + name; }
  // Writes a file below the directory and answers its path.
  std::string Write(const std::string& name, const std::string& content) const;

 private:
  std::string m_path;
};

}  // namespace tavtest
