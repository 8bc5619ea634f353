// CCpuLM4FDocument: the plug-in's document: it holds the chip's definitions
// and the configuration of the chosen chip, and every project operation of
// the host ends in one of its operations.
#pragma once

#include "core/zovap_document.h"
#include "lm4f/cpu_lm4f_configs.h"
#include "lm4f/cpu_lm4f_settings.h"
#include "lm4f/param_answer_writer.h"

class CCpuLM4FDocument : public CZOVApDocument {
 public:
  CCpuLM4FDocument() = default;
  ~CCpuLM4FDocument() override = default;

  CCpuLM4FConfigs* GetConfigs() override;
  CCpuLM4FSettings* GetSettings() override;
  void ReservedOp() override;
  // Empties the settings and resets the configuration.
  void Reset() override;
  bool LoadProject(const char* path) override;
  // The project file for the extension "tvq", the export for "xml" (exact,
  // case-sensitive); false, nothing written, for any other.
  bool SaveAs(const char* path) override;
  // The chip's settings file, then its port and Ethernet settings, then the
  // configuration's defaults from them; false, nothing changed, when the
  // settings file cannot be read.
  bool LoadChipSettings(const char* path) override;
  int32_t GenerateSources(const char* outputDir, OutputCallback output) override;
  int32_t AuxTask1(int32_t value, OutputCallback output) override;
  bool AuxTask2(int32_t value, OutputCallback output) override;
  // Sends every problem of the configuration as an error line; true when
  // there is none.
  bool Validate(OutputCallback output) override;
  // Answers from the configuration (core, clock, UART, port and Ethernet
  // groups in this order) or forwards the request to the host, keeping its
  // mode. 0 for a request this plug-in forwarded itself, a null name, or a
  // get request without an out field.
  int32_t GetParam(const char* name, int32_t type, int32_t index, int32_t mode, void* out,
                   const void* requester) override;
  // "CFG_PERIPH" answers the chip's peripheral count of the key,
  // "CFG_CPU_PLOX4" nothing; any other name goes to the host.
  int32_t QueryPeripheral(PeripheralQuery* query) override;
  void BuildMemUsage() override;
  const CZOVAMemUsageList& GetMemUsage() const override;

  virtual bool SaveProject(const char* path);
  // The export, then the description file's style sheet (in the language's
  // version) copied beside it under its plain name.
  virtual bool ExportXml(const char* path);

 protected:
  // The answer groups of GetParam and the answers of QueryPeripheral.
  virtual ParamOutcome GetCoreParam(const char* name, int32_t type, int32_t index, int32_t mode, void* out);
  // The key set of the chip's family; none for a chip of neither family.
  virtual ParamOutcome GetClockParam(const char* name, int32_t type, int32_t index, int32_t mode, void* out);
  virtual ParamOutcome GetUartParam(const char* name, int32_t type, int32_t index, int32_t mode, void* out);
  // The index packs port << 8 | pin.
  virtual ParamOutcome GetPortParam(const char* name, int32_t type, int32_t index, int32_t mode, void* out);
  virtual ParamOutcome GetEtherParam(const char* name, int32_t type, int32_t index, int32_t mode, void* out);
  // Mode 0 stores the count, mode 1 answers 1 and does nothing, any other 0.
  virtual int32_t QueryPeripheralCount(PeripheralQuery* query, const char* key);
  // The IP stack is not this plug-in's: always 0.
  virtual int32_t QueryCpuIpStack(PeripheralQuery* query, const char* key);

 private:
  bool AcceptPeripheralCounts(const std::string& settingsPath);

  CZOVAMemUsageList m_memUsage;  // never gets a row
  CCpuLM4FSettings m_settings;
  CCpuLM4FConfigs m_configs{&m_settings};
};
