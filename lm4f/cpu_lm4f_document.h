// CCpuLM4FDocument: the plug-in's document, through whose operations every
// project operation of the host is carried out.
#pragma once

#include "core/zovap_document.h"

class CCpuLM4FDocument : public CZOVApDocument {
 public:
  CCpuLM4FDocument() = default;
  ~CCpuLM4FDocument() override = default;

  CZOVAConfigs* GetConfigs() override;
  VEMO::CZOVAVemoSettings* GetSettings() override;
  void ReservedOp() override;
  void Reset() override;
  bool LoadProject(const char* path) override;
  bool SaveAs(const char* path) override;
  bool LoadChipSettings(const char* path) override;
  int32_t GenerateSources(const char* outputDir, OutputCallback output) override;
  int32_t AuxTask1(int32_t value, OutputCallback output) override;
  bool AuxTask2(int32_t value, OutputCallback output) override;
  bool Validate(OutputCallback output) override;
  int32_t GetParam(const char* name, int32_t type, int32_t index, int32_t mode, void* out,
                   const void* requester) override;
  int32_t QueryPeripheral(PeripheralQuery* query) override;
  void BuildMemUsage() override;
  const CZOVAMemUsageList& GetMemUsage() const override;

 private:
  CZOVAMemUsageList m_memUsage;  // never gets a row
};
