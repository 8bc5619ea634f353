#include "tests/integration/plugin_fixture.h"

void PluginTest::SetUp() {
  std::string error;
  ASSERT_TRUE(host.Load(tavtest::ModulePath(), &error)) << error;
}

tavhost::StartOptions PluginTest::Options(const std::string& chip, const std::string& target) {
  tavhost::StartOptions options;
  options.rootDir = tavtest::ToolDir();
  options.configDir = tavtest::ConfigDir();
  options.descriptionPath = tavtest::DescriptionPath();
  options.chip = chip;
  options.target = target;
  return options;
}
