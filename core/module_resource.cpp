/*
 * Swaps the module state's resource handle for the plug-in's and puts the old one back when the
 * guard ends. Nested guards must end in reverse order, since each restores what it found.
 */
#include "core/module_resource.h"

#include "core/plugin_module.h"

namespace {

HINSTANCE InstallPluginResources() {
  AFX_MODULE_STATE* state = AfxGetModuleState();
  const HINSTANCE saved = state->m_hCurrentResourceHandle;
  state->m_hCurrentResourceHandle = PluginExtensionModule().hModule;
  return saved;
}

}  // namespace

CZOVApModuleResource::CZOVApModuleResource() : m_saved(InstallPluginResources()) {}

CZOVApModuleResource::~CZOVApModuleResource() { Restore(); }

void CZOVApModuleResource::Restore() {
  // Null doubles as the mark for "already restored".
  if (!m_saved) return;
  AfxGetModuleState()->m_hCurrentResourceHandle = m_saved;
  m_saved = nullptr;
}

CZOVApStaticModuleResource::CZOVApStaticModuleResource() : m_saved(InstallPluginResources()) {}

CZOVApStaticModuleResource::~CZOVApStaticModuleResource() { AfxGetModuleState()->m_hCurrentResourceHandle = m_saved; }
