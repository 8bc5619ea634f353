/*
 * Finds and loads the resource library for one language, which lies beside the plug-in's own
 * module.
 */
#include "core/language_module.h"

#include <tavwin/cstring.h>
#include <tavwin/module.h>

#include "core/paths.h"
#include "core/plugin_module.h"

std::string LanguageResourceDllPath(uint16_t languageId) {
  const std::string modulePath = GetModulePath(PluginModuleHandle());
  const std::string directory = GetParentPath(modulePath);
  const std::string baseName = RemoveFileExtension(GetFileName(modulePath));
  CString name;
  // For /opt/p/plug.so and the id 1033 this gives /opt/p/plug.1033.so.
  name.Format("%s/%s.%d.so", directory.c_str(), baseName.c_str(), static_cast<int>(languageId));
  return name.str();
}

HINSTANCE LoadLanguageResourceDll(uint16_t languageId) {
  return AfxLoadLibrary(LanguageResourceDllPath(languageId).c_str());
}
