/*
 * Registers the strings one by one, then the version block, the icon, the bitmap and the dialogs,
 * all under the same module handle, which later lookups need to name.
 */
#include "resources/plugin_resources.h"

#include <tavwin/resources.h>

#include "resources/dialog_templates.h"
#include "resources/resource_ids.h"
#include "resources/string_table.h"

void RegisterPluginResources(HINSTANCE module) {
  for (const StringResource& entry : PluginStringTable()) tavwin::RegisterString(module, entry.id, entry.text);
  tavwin::VersionBlock version;
  // 0x0411 is 1041 in decimal, the language of the module's built-in resources.
  version.language = 0x0411;
  version.codePage = 0x04B0;
  version.strings = {
      {"ProductName", "TAV OST CPU プラグイン LM4F"},
      {"FileVersion", "1.0.0.1"},
      {"FileDescription", "Stellaris LM4F / TM4C123 / TM4C129 CPU プラグイン"},
      {"LegalCopyright", "Copyright (C) 2026 TAV OST project"},
  };
  tavwin::RegisterVersionBlock(module, version);
  tavwin::RegisterIcon(module, IDI_PLUGIN);
  tavwin::RegisterBitmap(module, IDB_PLUGIN);
  RegisterPluginDialogs(module);
}
