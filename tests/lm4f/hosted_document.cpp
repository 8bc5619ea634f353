#include "tests/lm4f/hosted_document.h"

#include <tavwin/module.h>

#include <cstring>

#include "core/plugin_module.h"
#include "tests/lm4f/lm4f_test_support.h"
#include "tests/support/plugin_resources_environment.h"

namespace lm4ftest {
namespace {

// The initializer runs before main, which registers the environment ahead of the test run.
// GoogleTest takes ownership of the object.
[[maybe_unused]] ::testing::Environment* const kPluginResources =
    ::testing::AddGlobalTestEnvironment(new tavtest::PluginResourcesEnvironment);

}  // namespace

void HostedDocumentTest::Start(const std::string& chip, const std::string& target) {
  // A test may call Start again for another chip; the running application object is finished
  // first.
  Stop();
  m_app = new CTavOstCpuLM4F;
  const std::string rootDir = tavtest::ToolDir();
  const std::string configDir = tavtest::ConfigDir();
  // Both structures hold bare pointers into the strings, so the directories are named locals that
  // live until Start returns.
  const HostStartInfo info{&host.Frame(), 1041, rootDir.c_str(), configDir.c_str()};
  const ChipSelection selection{"Texas Instruments", chip.c_str(), target.c_str()};
  m_app->Start(&info, &selection, tavtest::DescriptionPath().c_str());
  host.ClearMessages();
}

void HostedDocumentTest::Stop() {
  if (m_app) m_app->Finish();
  // With the pointer cleared, TearDown can call Stop after a test that already stopped.
  m_app = nullptr;
}

void HostedDocumentTest::LoadSettings(const std::string& path) {
  // Clears what an earlier load left before the new file is read.
  Document().Reset();
  ASSERT_TRUE(Document().LoadChipSettings(path.c_str())) << path;
  host.ClearMessages();
}

void HostedDocumentTest::LoadExampleSettings(const std::string& chip) { LoadSettings(ExampleSettingsPath(chip)); }

// The cast to the base moves the address; converting m_app straight to a void pointer would give a
// different one.
const void* HostedDocumentTest::OwnRequester() { return static_cast<CZOVApApp*>(m_app); }

IntegerAnswer HostedDocumentTest::AskInteger(const char* name, int32_t index) {
  IntegerAnswer answer{0, kUntouched};
  answer.result = Document().GetParam(name, kParamInteger, index, kParamGet, &answer.value, nullptr);
  return answer;
}

TextAnswer HostedDocumentTest::AskText(const char* name, int32_t index) {
  char buffer[kParamTextSize] = {};
  // A request that writes nothing leaves this text behind, which tells it apart from an empty
  // answer.
  std::strcpy(buffer, kUntouchedText);
  const int32_t result = Document().GetParam(name, kParamText, index, kParamGet, buffer, nullptr);
  return {result, buffer};
}

int32_t HostedDocumentTest::AskSet(const char* name, intptr_t value, int32_t index) {
  return Document().GetParam(name, kParamInteger, index, kParamSet, SetRequestOut(value), nullptr);
}

void HostedDocumentTest::ExpectAnswered(std::initializer_list<KeyCase> cases) {
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "[" + std::to_string(c.index) + "]");
    host.ClearMessages();
    // The type of the expected value picks the request: 0 asks for an integer, an empty string
    // asks for text.
    if (const auto* integer = std::get_if<int32_t>(&c.expected)) {
      const IntegerAnswer answer = AskInteger(c.name, c.index);
      EXPECT_EQ(answer.result, 1);
      EXPECT_EQ(answer.value, *integer);
    } else {
      const TextAnswer answer = AskText(c.name, c.index);
      EXPECT_EQ(answer.result, 1);
      EXPECT_EQ(answer.text, std::get<std::string>(c.expected));
    }
    EXPECT_TRUE(host.Messages().empty());
  }
}

void HostedDocumentTest::ExpectForwarded(std::initializer_list<const char*> names, int32_t index, int32_t type) {
  for (const char* name : names) {
    SCOPED_TRACE(name);
    host.ClearMessages();
    if (type == kParamText) {
      const TextAnswer answer = AskText(name, index);
      EXPECT_EQ(answer.result, 0);
      EXPECT_EQ(answer.text, kUntouchedText);
    } else {
      const IntegerAnswer answer = AskInteger(name, index);
      EXPECT_EQ(answer.result, 0);
      EXPECT_EQ(answer.value, kUntouched);
    }
    // Stops here when the count is wrong, since the lines below read the first message.
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].message, HostMsgParam);
    ASSERT_TRUE(host.Messages()[0].query);
    EXPECT_EQ(host.Messages()[0].query->name, name);
  }
  host.ClearMessages();
}

}  // namespace lm4ftest
