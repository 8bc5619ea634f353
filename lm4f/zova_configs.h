// CZOVAConfigs: the configuration of a chip as the framework sees it: loaded
// from and saved into the project file, exported, and reset between projects.
#pragma once

class CZOVAConfigs {
 public:
  CZOVAConfigs() = default;
  CZOVAConfigs(const CZOVAConfigs&) = delete;
  CZOVAConfigs& operator=(const CZOVAConfigs&) = delete;
  virtual ~CZOVAConfigs() = default;

  virtual bool LoadProject(const char* path) = 0;
  virtual bool SaveProject(const char* path) = 0;
  virtual bool ExportXml(const char* path) = 0;
  virtual void Reset() = 0;
};
