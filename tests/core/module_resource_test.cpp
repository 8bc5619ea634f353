/*
 * Checks two scope guards that switch the resource handle to the extension module's and later put
 * the former one back. The handle and the module record outlive a test, so the fixture saves both
 * and restores them afterwards. The module handles are made-up numbers that the tests only
 * compare.
 */
#include "core/module_resource.h"

#include <gtest/gtest.h>

#include "core/plugin_module.h"

namespace {

HINSTANCE FakeModule(uintptr_t value) { return reinterpret_cast<HINSTANCE>(value); }

class ModuleResourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = AfxGetResourceHandle();
    savedRecord = PluginExtensionModule();
    PluginExtensionModule().hModule = FakeModule(0x5000);
    AfxSetResourceHandle(FakeModule(0x1000));
  }
  void TearDown() override {
    PluginExtensionModule() = savedRecord;
    AfxSetResourceHandle(saved);
  }
  HINSTANCE saved = nullptr;
  AFX_EXTENSION_MODULE savedRecord;
};

TEST_F(ModuleResourceTest, GuardsNestAndRestoreExactlyOnce) {
  {
    CZOVApModuleResource outer;
    EXPECT_EQ(AfxGetResourceHandle(), FakeModule(0x5000));
    // The inner guard picks up the changed record, so a guard reads it when constructed.
    PluginExtensionModule().hModule = FakeModule(0x6000);
    {
      CZOVApStaticModuleResource inner;
      EXPECT_EQ(AfxGetResourceHandle(), FakeModule(0x6000));
    }
    EXPECT_EQ(AfxGetResourceHandle(), FakeModule(0x5000));
    outer.Restore();
    EXPECT_EQ(AfxGetResourceHandle(), FakeModule(0x1000));
    // A second restore by the destructor would bring back 0x1000 over this value.
    AfxSetResourceHandle(FakeModule(0x2000));
  }
  EXPECT_EQ(AfxGetResourceHandle(), FakeModule(0x2000)) << "the destructor does not restore a second time";
}

TEST_F(ModuleResourceTest, TheStaticGuardRestoresEvenANullHandle) {
  AfxSetResourceHandle(nullptr);
  {
    CZOVApModuleResource guard;
    EXPECT_EQ(AfxGetResourceHandle(), FakeModule(0x5000));
  }
  EXPECT_EQ(AfxGetResourceHandle(), FakeModule(0x5000)) << "a null saved handle is not restored";
  // Starts from null again, because the first guard left 0x5000 in place.
  AfxSetResourceHandle(nullptr);
  { CZOVApStaticModuleResource guard; }
  EXPECT_EQ(AfxGetResourceHandle(), nullptr);
}

}  // namespace
