// The language resource module: "<module directory>/<module base name>.<id>.so".
#pragma once

#include <cstdint>
#include <string>

#include <tavwin/win_types.h>

std::string LanguageResourceDllPath(uint16_t languageId);
// Loads the language module of the id; null when it is missing or cannot be loaded.
HINSTANCE LoadLanguageResourceDll(uint16_t languageId);
