#include "core/plugin_module.h"

#include <memory>
#include <vector>

namespace {

HINSTANCE g_moduleHandle = nullptr;
AFX_EXTENSION_MODULE g_extensionModule;

std::vector<std::unique_ptr<CDynLinkLibrary>>& ResourceLinks() {
  static std::vector<std::unique_ptr<CDynLinkLibrary>> links;
  return links;
}

}  // namespace

HINSTANCE PluginModuleHandle() { return g_moduleHandle; }
AFX_EXTENSION_MODULE& PluginExtensionModule() { return g_extensionModule; }

BOOL DllMain(HINSTANCE module, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    g_moduleHandle = module;
    return AfxInitExtensionModule(g_extensionModule, module);
  }
  if (reason == DLL_PROCESS_DETACH) {
    ResourceLinks().clear();
    AfxTermExtensionModule(g_extensionModule, FALSE);
  }
  return TRUE;
}

void AddPluginResourceLink() { ResourceLinks().push_back(std::make_unique<CDynLinkLibrary>(g_extensionModule)); }

void ResetPluginResources() {
  ResourceLinks().clear();
  g_extensionModule.hModule = g_moduleHandle;
  g_extensionModule.hResource = g_moduleHandle;
}
