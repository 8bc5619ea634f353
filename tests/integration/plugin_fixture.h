// A host stand-in with the built module loaded, and start options for the
// example tool tree.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "host/host_stand_in.h"
#include "tests/support/test_support.h"

class PluginTest : public ::testing::Test {
 protected:
  void SetUp() override;

  static tavhost::StartOptions Options(const std::string& chip = "TM4C123GH6PM",
                                       const std::string& target = "EK-TM4C123GXL");
  int32_t Start(const tavhost::StartOptions& options) { return host.Start(options); }
  int32_t Start() { return Start(Options()); }
  PluginApi& Api() { return *host.Api(); }

  tavhost::Host host;
};
