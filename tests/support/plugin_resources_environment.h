// The module's built-in resources in a test process, attached and registered
// as the library's load registers them for the module. A test program adds it
// once: ::testing::AddGlobalTestEnvironment(new tavtest::PluginResourcesEnvironment).
#pragma once

#include <gtest/gtest.h>
#include <tavwin/module.h>

#include "core/plugin_module.h"
#include "resources/plugin_resources.h"

namespace tavtest {

class PluginResourcesEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    m_module = tavwin::AttachModule(reinterpret_cast<const void*>(&PluginModuleHandle));
    RegisterPluginResources(m_module);
    DllMain(m_module, DLL_PROCESS_ATTACH, nullptr);
  }
  void TearDown() override { DllMain(m_module, DLL_PROCESS_DETACH, nullptr); }

 private:
  HINSTANCE m_module = nullptr;
};

}  // namespace tavtest
