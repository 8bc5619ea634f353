// Where the plug-in's windows find the LM4F configuration and definitions:
// behind the document of their form parameter, or the application's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CZOVApDocument;
class CCpuLM4FDocument;
class CCpuLM4FConfigs;
class CCpuLM4FSettings;

namespace GUI {

// The document as the LM4F document; null for a null document or another kind.
CCpuLM4FDocument* AsLM4FDocument(CZOVApDocument* document);
// The application's document; null while no application object exists.
CCpuLM4FDocument* GetPluginLM4FDocument();
// The document's configuration and settings; null without a document.
CCpuLM4FConfigs* GetLM4FConfigs(CZOVApDocument* document);
CCpuLM4FSettings* GetLM4FSettings(CZOVApDocument* document);

// The record of the channel in the configuration's list of them; null when
// the list has none (a negative channel included).
template <typename Record>
Record* ChannelRecord(std::vector<Record>& records, int32_t channel) {
  if (channel < 0 || static_cast<size_t>(channel) >= records.size()) return nullptr;
  return &records[static_cast<size_t>(channel)];
}

}  // namespace GUI
