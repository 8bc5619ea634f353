// Registers the module's built-in (language 1041) resources.
#pragma once

#include <tavwin/win_types.h>

void RegisterPluginResources(HINSTANCE module);
