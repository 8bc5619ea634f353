// The parts of the plug-in that the upper layers supply to the application
// object: the document (lm4f), the form manager and the forms (forms). The
// module's composition installs their factories when the library is loaded,
// before any application object exists; a test installs its own.
#pragma once

class CTavOstCpuLM4F;
class CZOVApDocument;
namespace GUI {
class CZOVApFormList;
}

struct PluginPartFactories {
  CZOVApDocument* (*createDocument)() = nullptr;
  GUI::CZOVApFormList* (*createFormManager)() = nullptr;
  // Creates the forms of the current chip; false when an MFC exception stopped it.
  bool (*registerForms)(CTavOstCpuLM4F& app) = nullptr;
};

// The factories every application object created afterwards gets its parts from.
void InstallPluginPartFactories(const PluginPartFactories& factories);
