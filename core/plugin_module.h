// The plug-in library's own module: its handle, its MFC extension module
// record and the library initialisation that fills them.
#pragma once

#include <tavwin/module_state.h>
#include <tavwin/win_types.h>

HINSTANCE PluginModuleHandle();
AFX_EXTENSION_MODULE& PluginExtensionModule();

// Library initialisation: attach keeps the handle and registers the
// extension module; detach releases it.
BOOL DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);

// Adds a resource-chain link for the extension module (one per Start).
void AddPluginResourceLink();
// Drops the links Start added and points the record at the plug-in module
// again, so no lookup reaches a freed language module.
void ResetPluginResources();
