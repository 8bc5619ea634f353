// The library's load and unload: the DllMain logic runs from the shared
// object's constructor and destructor.
#include <tavwin/module.h>

#include "core/plugin_module.h"
#include "resources/plugin_resources.h"

namespace {

__attribute__((constructor)) void AttachPluginModule() {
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
