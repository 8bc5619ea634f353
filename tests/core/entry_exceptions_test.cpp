// No exception leaves the module: every export, every entry of the table and
// every host command catches what escapes, reports it the way its operation
// reports a failure, and answers the operation's failure value. Test
// subclasses throw from inside each road.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tavwin/exception.h>
#include <tavwin/message_box.h>
#include <tavwin/module.h>

#include "core/plugin_api.h"
#include "core/plugin_module.h"
#include "core/tav_ost_cpu_lm4f.h"
#include "host/host_stand_in.h"
#include "tests/support/null_document.h"
#include "tests/support/plugin_resources_environment.h"
#include "tests/support/test_support.h"

namespace {

// The initializer runs before main, so the environment is registered before the tests start.
// GoogleTest takes ownership of the object and deletes it.
[[maybe_unused]] ::testing::Environment* const kPluginResources =
    ::testing::AddGlobalTestEnvironment(new tavtest::PluginResourcesEnvironment);

// Being noreturn, it can stand as the whole body of an override that has to return a value.
[[noreturn]] void Fail(const char* operation) { throw std::runtime_error(std::string(operation) + " failed"); }

// Every operation of the application throws, each in its own way.
class ThrowingApplication : public CTavOstCpuLM4F {
 public:
  int32_t Start(const HostStartInfo*, const ChipSelection*, const char*) override { Fail("Start"); }
  // Thrown as a pointer, in the MFC manner, so a handler for std::exception does not catch it.
  void Finish() override { throw new CSimpleException("Finish failed"); }
  // An int belongs to no exception class, so only a catch-all handler can stop it. It carries no
  // text, and the test expects the general message for an unknown exception.
  int32_t GetApiVersion() override { throw 110; }
  PluginInfo* GetInfo(PluginInfo*) override { Fail("GetInfo"); }
  int32_t GetIconId() override { Fail("GetIconId"); }
  int32_t GetBitmapId() override { Fail("GetBitmapId"); }
  // The exception is given no text here, yet the test expects the message about memory.
  HICON LoadPluginIcon() override { throw new CMemoryException; }
  HBITMAP LoadPluginBitmap() override { Fail("LoadPluginBitmap"); }
  int32_t Command(uint32_t, int32_t, void*) override { Fail("Command"); }
  void Reserved1(int32_t) override { Fail("Reserved1"); }
  int32_t OpenProject(const char*) override { Fail("OpenProject"); }
  int32_t OpenProjectFile(const char*) override { Fail("OpenProjectFile"); }
  int32_t NewProject(int32_t) override { Fail("NewProject"); }
  int32_t SaveAs(const char*) override { Fail("SaveAs"); }
  int32_t GenerateSources(const char*) override { Fail("GenerateSources"); }
  int32_t AuxTask1(int32_t) override { Fail("AuxTask1"); }
  bool Validate() override { Fail("Validate"); }
  bool AuxTask2(int32_t) override { Fail("AuxTask2"); }
  int32_t Reserved2(int32_t, int32_t) override { Fail("Reserved2"); }
};

// A document whose every operation throws.
class ThrowingDocument : public tavtest::NullDocument {
 public:
  // Opening a project file and making a new project both reach Reset first, so their reports name
  // Reset and not the operation the host called.
  void Reset() override { Fail("Reset"); }
  bool SaveAs(const char*) override { Fail("document SaveAs"); }
  int32_t GenerateSources(const char*, OutputCallback) override { Fail("document GenerateSources"); }
  bool Validate(OutputCallback) override { Fail("document Validate"); }
  int32_t GetParam(const char*, int32_t, int32_t, int32_t, void*, const void*) override { Fail("GetParam"); }
  int32_t QueryPeripheral(PeripheralQuery*) override { Fail("QueryPeripheral"); }
  // The host has no command of this name. The throw is reached by asking for the number of memory
  // usage entries.
  void BuildMemUsage() override { Fail("BuildMemUsage"); }
};

// What the host saw of a failure: its message boxes, then its error lines.
struct Seen {
  std::vector<std::string> boxes;
  std::vector<std::string> errorLines;
  // Order counts within each list, but the order between a box and an error line is not recorded.
  bool operator==(const Seen& other) const { return boxes == other.boxes && errorLines == other.errorLines; }
};

// GoogleTest prints a Seen through this operator when a comparison fails, which makes the two
// sides readable.
std::ostream& operator<<(std::ostream& out, const Seen& seen) {
  for (const std::string& box : seen.boxes) out << "[box] " << box << "\n";
  for (const std::string& line : seen.errorLines) out << "[error line] " << line << "\n";
  return out;
}

Seen Box(const std::string& text) { return {{text}, {}}; }
Seen ErrorLine(const std::string& text) { return {{}, {text}}; }

std::string InFileFormat(const std::string& path, const std::string& text) {
  return "XMLException Error at file \"" + path + "\", line 0\n  Message: " + text;
}

// One call through the module's table, with the value it must answer and what the host must have
// seen. Results of other types, such as pointers and bools, are turned into 1 or 0 by the lambda,
// so a single integer comparison serves all roads.
struct Road {
  const char* name;
  std::function<int64_t(PluginApi&)> call;
  int64_t failure;
  Seen seen;
};

class EntryExceptionsTest : public ::testing::Test {
 protected:
  // Collects what the host has seen since the last call and clears it, so that each road is judged
  // by its own messages alone. Output lines of other kinds than errors are dropped and do not fail
  // a test.
  Seen TakeSeen() {
    Seen seen;
    for (const auto& box : tavwin::RecordedMessageBoxes()) seen.boxes.push_back(box.text);
    for (const auto& line : host.OutputLines()) {
      if (line.kind == kOutputError) seen.errorLines.push_back(line.text);
    }
    tavwin::ClearMessageBoxes();
    host.ClearMessages();
    return seen;
  }
  void Walk(const std::vector<Road>& roads) {
    for (const Road& road : roads) {
      // The call has to come before TakeSeen, which reads and clears what the call left behind.
      // Both checks go on after a failure, so one run shows each broken road by name.
      EXPECT_EQ(road.call(*GetPluginApi()), road.failure) << road.name;
      EXPECT_EQ(TakeSeen(), road.seen) << road.name;
    }
  }

  tavtest::TempDir dir;
  tavhost::Host host;
};

TEST_F(EntryExceptionsTest, EveryEntryAnswersItsFailureValueWhenTheApplicationThrows) {
  // Constructing the object is enough to make it the module's application: the table reaches it
  // without a start, and GetPluginApplication still returns it at the end.
  auto* app = new ThrowingApplication;
  // Set by hand because Start of this class only throws, and the error lines need a frame to go
  // to.
  app->m_hostFrame = &host.Frame();
  const std::string project = dir.File("p.tvq");
  const char* path = project.c_str();
  // Three forms of report are kept apart here. Calls given a project path show a box that names
  // the file, GenerateSources, AuxTask1, Validate and AuxTask2 write an error line, and the rest
  // show a plain box. OpenProject appears twice because with a null path there is no file to name,
  // so the plain form is expected. The failure value is not uniform either: SaveAs answers 0 where
  // OpenProject answers -1.
  Walk({
      {"GetApiVersion", [](PluginApi& api) { return api.GetApiVersion(); }, 0, Box("An unknown exception was raised.")},
      {"GetInfo",
       [](PluginApi& api) {
         // Cleared first, so a null displayName afterwards shows that nothing was filled in.
         PluginInfo info{};
         api.GetInfo(&info);
         return info.displayName ? 1 : 0;
       },
       0, Box("GetInfo failed")},
      {"GetIconId", [](PluginApi& api) { return api.GetIconId(); }, 0, Box("GetIconId failed")},
      {"GetBitmapId", [](PluginApi& api) { return api.GetBitmapId(); }, 0, Box("GetBitmapId failed")},
      {"LoadPluginIcon", [](PluginApi& api) { return api.LoadPluginIcon() ? 1 : 0; }, 0, Box("Out of memory.")},
      {"LoadPluginBitmap", [](PluginApi& api) { return api.LoadPluginBitmap() ? 1 : 0; }, 0,
       Box("LoadPluginBitmap failed")},
      {"Command", [](PluginApi& api) { return api.Command(CmdFormCount, 0, nullptr); }, 0, Box("Command failed")},
      {"Reserved1",
       [](PluginApi& api) {
         // Returns nothing to the host, so the 0 below is only a filler and the box is the real
         // check.
         api.Reserved1(1);
         return 0;
       },
       0, Box("Reserved1 failed")},
      {"OpenProject", [=](PluginApi& api) { return api.OpenProject(path); }, -1,
       Box(InFileFormat(project, "OpenProject failed"))},
      {"OpenProject without a file", [](PluginApi& api) { return api.OpenProject(nullptr); }, -1,
       Box("OpenProject failed")},
      {"OpenProjectFile", [=](PluginApi& api) { return api.OpenProjectFile(path); }, -1,
       Box(InFileFormat(project, "OpenProjectFile failed"))},
      {"NewProject", [](PluginApi& api) { return api.NewProject(0); }, -1, Box("NewProject failed")},
      {"SaveAs", [=](PluginApi& api) { return api.SaveAs(path); }, 0, Box(InFileFormat(project, "SaveAs failed"))},
      {"GenerateSources", [](PluginApi& api) { return api.GenerateSources("/out"); }, -1,
       ErrorLine("GenerateSources failed")},
      {"AuxTask1", [](PluginApi& api) { return api.AuxTask1(0); }, -1, ErrorLine("AuxTask1 failed")},
      {"Validate", [](PluginApi& api) { return api.Validate() ? 1 : 0; }, 0, ErrorLine("Validate failed")},
      {"AuxTask2", [](PluginApi& api) { return api.AuxTask2(0) ? 1 : 0; }, 0, ErrorLine("AuxTask2 failed")},
      {"Reserved2", [](PluginApi& api) { return api.Reserved2(1, 2); }, -1, Box("Reserved2 failed")},
  });

  const std::string description = dir.File("plugin.xml");
  // The application that already exists is used, as the text of its own Start in the box shows.
  // The description file is never created, and the message names its path all the same.
  EXPECT_EQ(ZOVApStartPlugin(nullptr, nullptr, description.c_str()), -1);
  EXPECT_EQ(TakeSeen(), Box("Error: File " + description + "\nMessage: Start failed"));
  ZOVApFinishPlugin();
  EXPECT_EQ(TakeSeen(), Box("Finish failed"));
  EXPECT_EQ(GetPluginApplication(), app) << "the application that could not finish stays";
  // The failed finish left the object alive, so the test has to delete it.
  delete app;
}

TEST_F(EntryExceptionsTest, EveryHostCommandAndOperationOfTheDocumentAnswersItsFailureValue) {
  const HostStartInfo info{&host.Frame(), 1041, "/root", "/cfg"};
  const ChipSelection chip{"TI", "TM4C123GH6PM", "-"};
  // This time a real application is started, so the exceptions come from one layer further down,
  // the document.
  ASSERT_EQ(ZOVApStartPlugin(&info, &chip, dir.Write("plugin.xml", "<d/>").c_str()), 0);
  CTavOstCpuLM4F* app = GetPluginApplication();
  // The document from the start is deleted before its pointer is overwritten, as nothing else
  // would free it.
  delete app->m_document;
  app->m_document = new ThrowingDocument;
  // Throws away whatever the start reported, so that the first road begins with nothing seen.
  TakeSeen();
  const std::string project = dir.File("p.tvq");
  const char* path = project.c_str();
  int32_t value = 0;
  // Both queries and the value are locals captured by reference, which holds because Walk makes
  // its calls before it returns.
  ParamQuery param{"CFG_ANY", kParamInteger, 0, kParamGet, &value, nullptr};
  PeripheralQuery peripheral{"CFG_PERIPH", kParamInteger, 0, kParamGet, &value, nullptr, "uart"};
  Walk({
      {"GetParam", [&](PluginApi& api) { return api.Command(CmdGetParam, kQueryCommandIndex, &param); }, 0,
       Box("GetParam failed")},
      {"QueryPeripheral",
       [&](PluginApi& api) { return api.Command(CmdQueryPeripheral, kQueryCommandIndex, &peripheral); }, 0,
       Box("QueryPeripheral failed")},
      {"MemUsageCount", [&](PluginApi& api) { return api.Command(CmdMemUsageCount, 0, &value); }, 0,
       Box("BuildMemUsage failed")},
      {"OpenProjectFile", [=](PluginApi& api) { return api.OpenProjectFile(path); }, -1,
       Box(InFileFormat(project, "Reset failed"))},
      {"NewProject", [](PluginApi& api) { return api.NewProject(0); }, -1, Box("Reset failed")},
      {"SaveAs", [=](PluginApi& api) { return api.SaveAs(path); }, 0,
       Box(InFileFormat(project, "document SaveAs failed"))},
      {"GenerateSources", [](PluginApi& api) { return api.GenerateSources("/out"); }, -1,
       ErrorLine("document GenerateSources failed")},
      {"Validate", [](PluginApi& api) { return api.Validate() ? 1 : 0; }, 0, ErrorLine("document Validate failed")},
  });
  // Finish is the real one here, so the application goes away, unlike in the test above.
  ZOVApFinishPlugin();
  EXPECT_EQ(GetPluginApplication(), nullptr);
}

}  // namespace
