// Where the plug-in's windows find the LM4F configuration and definitions:
// behind the document of their form parameter, or the application's.
#pragma once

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

}  // namespace GUI
