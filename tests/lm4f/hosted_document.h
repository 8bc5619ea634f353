// A document whose application object talks to the host stand-in: every
// message it sends is recorded, and the host answers from its tables.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>

#include "core/tav_ost_cpu_lm4f.h"
#include "host/host_stand_in.h"
#include "lm4f/cpu_lm4f_document.h"
#include "tests/support/test_support.h"

namespace lm4ftest {

// What a request left behind: the result and the out field.
struct IntegerAnswer {
  int32_t result;
  int32_t value;
};
struct TextAnswer {
  int32_t result;
  std::string text;
};

// A key the document answers, asked with the kind of its expected value.
struct KeyCase {
  const char* name;
  int32_t index;
  std::variant<int32_t, std::string> expected;
};

// An out value no answer gives, to see that nothing was written.
constexpr int32_t kUntouched = -12345;
constexpr const char* kUntouchedText = "untouched";

class HostedDocumentTest : public ::testing::Test {
 protected:
  void TearDown() override { Stop(); }

  // Starts an application object for the chip on the example tool tree,
  // with the host stand-in's frame as its host window.
  void Start(const std::string& chip, const std::string& target = "-");
  void Stop();
  // The document's chip settings from the file (the example file of the
  // chip by default); the configuration gets its defaults from them.
  void LoadSettings(const std::string& path);
  void LoadExampleSettings(const std::string& chip);

  CTavOstCpuLM4F& App() { return *m_app; }
  CCpuLM4FDocument& Document() { return *static_cast<CCpuLM4FDocument*>(m_app->m_document); }
  CCpuLM4FConfigs& Configs() { return *Document().GetConfigs(); }
  // What the plug-in puts into the requester field: its CZOVApApp part,
  // which is not at the application object's own address.
  const void* OwnRequester();

  // Get requests through the document's GetParam, with no requester.
  IntegerAnswer AskInteger(const char* name, int32_t index = 0);
  TextAnswer AskText(const char* name, int32_t index = 0);
  // A set request: the value stands in the out field.
  int32_t AskSet(const char* name, intptr_t value, int32_t index = 0);

  // Each key is answered with 1 and its value, without a message to the host.
  void ExpectAnswered(std::initializer_list<KeyCase> cases);
  // Each key reaches the host (which does not answer it here) as the one
  // message of its request.
  void ExpectForwarded(std::initializer_list<const char*> names, int32_t index = 0, int32_t type = kParamInteger);

  tavtest::TempDir dir;
  tavhost::Host host;

 private:
  CTavOstCpuLM4F* m_app = nullptr;
};

}  // namespace lm4ftest
