#include "lm4f/cpu_lm4f_document.h"

#include "core/plugin_parts.h"

CZOVApDocument* CreatePluginDocument() { return new CCpuLM4FDocument; }

// The configuration, the settings and the project operations are not built
// yet: they answer "nothing" and "failed".
CZOVAConfigs* CCpuLM4FDocument::GetConfigs() { return nullptr; }
VEMO::CZOVAVemoSettings* CCpuLM4FDocument::GetSettings() { return nullptr; }
void CCpuLM4FDocument::ReservedOp() {}
void CCpuLM4FDocument::Reset() {}
bool CCpuLM4FDocument::LoadProject(const char*) { return false; }
bool CCpuLM4FDocument::SaveAs(const char*) { return false; }
bool CCpuLM4FDocument::LoadChipSettings(const char*) { return false; }
int32_t CCpuLM4FDocument::GenerateSources(const char*, OutputCallback) { return 0; }
int32_t CCpuLM4FDocument::AuxTask1(int32_t, OutputCallback) { return 0; }
bool CCpuLM4FDocument::AuxTask2(int32_t, OutputCallback) { return false; }
bool CCpuLM4FDocument::Validate(OutputCallback) { return false; }
int32_t CCpuLM4FDocument::GetParam(const char*, int32_t, int32_t, int32_t, void*, const void*) { return 0; }
int32_t CCpuLM4FDocument::QueryPeripheral(PeripheralQuery*) { return 0; }
void CCpuLM4FDocument::BuildMemUsage() {}
const CZOVAMemUsageList& CCpuLM4FDocument::GetMemUsage() const { return m_memUsage; }
