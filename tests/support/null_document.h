// A document that holds nothing and answers every operation as failed or
// empty; tests derive from it to answer what they look at.
#pragma once

#include "core/zovap_document.h"

namespace tavtest {

class NullDocument : public CZOVApDocument {
 public:
  CZOVAConfigs* GetConfigs() override { return nullptr; }
  VEMO::CZOVAVemoSettings* GetSettings() override { return nullptr; }
  void ReservedOp() override {}
  void Reset() override {}
  bool LoadProject(const char*) override { return false; }
  bool SaveAs(const char*) override { return false; }
  bool LoadChipSettings(const char*) override { return false; }
  int32_t GenerateSources(const char*, OutputCallback) override { return 0; }
  int32_t AuxTask1(int32_t, OutputCallback) override { return 0; }
  bool AuxTask2(int32_t, OutputCallback) override { return false; }
  bool Validate(OutputCallback) override { return false; }
  int32_t GetParam(const char*, int32_t, int32_t, int32_t, void*, const void*) override { return 0; }
  int32_t QueryPeripheral(PeripheralQuery*) override { return 0; }
  void BuildMemUsage() override {}
  const CZOVAMemUsageList& GetMemUsage() const override { return m_memUsage; }

 private:
  CZOVAMemUsageList m_memUsage;
};

}  // namespace tavtest
