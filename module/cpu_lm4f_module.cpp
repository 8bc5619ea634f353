// The module's composition root: the parts each upper layer supplies to the
// application object, handed to core when the library is loaded, and the
// library's load and unload (the DllMain logic runs from the shared object's
// constructor and destructor).
#include <tavwin/module.h>

#include "core/plugin_module.h"
#include "core/plugin_part_factories.h"
#include "forms/form_registration.h"
#include "forms/zovap_form_manager.h"
#include "lm4f/cpu_lm4f_document.h"
#include "resources/plugin_resources.h"

namespace {

CZOVApDocument* CreateDocument() { return new CCpuLM4FDocument; }
GUI::CZOVApFormList* CreateFormManager() { return new GUI::CZOVApFormManager; }

__attribute__((constructor)) void AttachPluginModule() {
  InstallPluginPartFactories({CreateDocument, CreateFormManager, RegisterPluginForms});
  HINSTANCE module = tavwin::AttachModule(reinterpret_cast<const void*>(&AttachPluginModule));
  RegisterPluginResources(module);
  DllMain(module, DLL_PROCESS_ATTACH, nullptr);
}

__attribute__((destructor)) void DetachPluginModule() {
  HINSTANCE module = PluginModuleHandle();
  DllMain(module, DLL_PROCESS_DETACH, nullptr);
  tavwin::DetachModule(module);
}

}  // namespace
