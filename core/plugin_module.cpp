#include "core/plugin_module.h"

#include <memory>
#include <vector>

namespace {

HINSTANCE g_moduleHandle = nullptr;
AFX_EXTENSION_MODULE g_extensionModule;

// A plain pointer: a process that exits with the module loaded runs the exit
// handlers, which destroy static objects, before the library's detach, so
// the detach may touch nothing such a handler destroys.
using ResourceLinkList = std::vector<std::unique_ptr<CDynLinkLibrary>>;
ResourceLinkList* g_resourceLinks = nullptr;

ResourceLinkList& ResourceLinks() {
  if (!g_resourceLinks) g_resourceLinks = new ResourceLinkList;
  return *g_resourceLinks;
}

void FreeResourceLinks() {
  delete g_resourceLinks;
  g_resourceLinks = nullptr;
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
    FreeResourceLinks();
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
