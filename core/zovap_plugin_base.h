// The abstract plug-in interface and the CPU plug-in interface.
#pragma once

#include <cstdint>

#include "core/host_protocol.h"

// Sets the calls that a plug-in answers, and lets a holder of the base pointer learn the plug-in's
// kind without a cast. Each of the As methods gives null in the base, and a derived interface
// overrides the one that fits it. The CPU interface does just that and leaves the pure methods
// open, so a concrete CPU plug-in must still implement them.
class CZOVApCpuPlugin;

class CZOVApPluginBase {
 public:
  // Virtual, so that deleting through a base pointer runs the derived destructor.
  virtual ~CZOVApPluginBase() = default;
  virtual void* AsPluginKind1() { return nullptr; }
  virtual CZOVApCpuPlugin* AsCpuPlugin() { return nullptr; }
  virtual void* AsPluginKind3() { return nullptr; }
  virtual void* AsPluginKind4() { return nullptr; }
  virtual void* AsPluginKind5() { return nullptr; }
  virtual void* AsPluginKind6() { return nullptr; }

  virtual int32_t Start(const HostStartInfo* host, const ChipSelection* chip, const char* descriptionPath) = 0;
  virtual void Finish() = 0;
  virtual int32_t GetApiVersion() = 0;
  virtual PluginInfo* GetInfo(PluginInfo* info) = 0;
  virtual int32_t GetIconId() = 0;
  virtual int32_t GetBitmapId() = 0;
  virtual HICON LoadPluginIcon() = 0;
  virtual HBITMAP LoadPluginBitmap() = 0;
  virtual int32_t Command(uint32_t code, int32_t index, void* data) = 0;
  virtual void Reserved1(int32_t value) = 0;
  virtual int32_t OpenProject(const char* path) = 0;
  virtual int32_t OpenProjectFile(const char* path) = 0;
  virtual int32_t NewProject(int32_t value) = 0;
  virtual int32_t SaveAs(const char* path) = 0;
  virtual int32_t GenerateSources(const char* outputDir) = 0;
  virtual int32_t AuxTask1(int32_t value) = 0;
  virtual bool Validate() = 0;
  virtual bool AuxTask2(int32_t value) = 0;
  virtual int32_t Reserved2(int32_t first, int32_t second) = 0;
};

class CZOVApCpuPlugin : public CZOVApPluginBase {
 public:
  CZOVApCpuPlugin* AsCpuPlugin() override { return this; }
};
