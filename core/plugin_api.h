// The module boundary: the three exports and the entry table.
#pragma once

#include "core/host_protocol.h"

#define TAV_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))

TAV_PLUGIN_EXPORT PluginApi* GetPluginApi();
TAV_PLUGIN_EXPORT int32_t ZOVApStartPlugin(const HostStartInfo* host, const ChipSelection* chip,
                                           const char* descriptionPath);
TAV_PLUGIN_EXPORT void ZOVApFinishPlugin();
