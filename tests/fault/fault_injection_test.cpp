// Every file function a save, an export with its style sheet and source
// generation call fails once, for every position of that call in turn
// (through the preload library of this folder): each file is then either
// byte for byte the old one or the complete new one, the one that failed is
// the old one, the failure is reported, and no temporary file stays.
#include <dlfcn.h>
#include <utime.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include <tavwin/message_box.h>

#include "tests/integration/plugin_fixture.h"

namespace {

constexpr const char* kHostPart = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TavProject/>\n";
constexpr const char* kOldStyleSheet = "old style sheet";

using Arm = void (*)(long);
using Disarm = long (*)();
using Files = std::map<std::string, std::string>;

// The files of a directory by name; temporary files begin with a dot.
Files Contents(const std::string& directory) {
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    files[entry.path().filename().string()] = tavtest::ReadFile(entry.path().string());
  }
  return files;
}

void Plant(const std::string& directory, const Files& files) {
  std::filesystem::remove_all(directory);
  std::filesystem::create_directories(directory);
  for (const auto& [name, content] : files) {
    const std::string path = directory + "/" + name;
    tavtest::WriteFile(path, content);
    const struct utimbuf old { 1, 1 };  // older than every source, so every copy is made
    utime(path.c_str(), &old);
  }
}

class FaultInjectionTest : public PluginTest {
 protected:
  void SetUp() override {
    arm = reinterpret_cast<Arm>(dlsym(RTLD_DEFAULT, "tav_fault_arm"));
    disarm = reinterpret_cast<Disarm>(dlsym(RTLD_DEFAULT, "tav_fault_disarm"));
    ASSERT_TRUE(arm && disarm) << "run with LD_PRELOAD naming the fault-injection library";
    PluginTest::SetUp();
    ASSERT_EQ(Start(Options("TM4C1294NCPDT", "EK-TM4C1294XL")), 0);
    ASSERT_EQ(Api().OpenProjectFile((tavtest::PluginDir() + "/projects/EK-TM4C1294XL.tvq").c_str()), 0);
  }

  // Runs the operation with the n-th file call failing, for n = 1, 2, ...
  // until a run makes fewer calls; check sees each run that failed a call.
  // Answers the number of calls the operation makes.
  template <typename Operation, typename Check>
  long ForEveryFailingCall(Operation operation, Check check) {
    long n = 1;
    for (;; ++n) {
      SCOPED_TRACE("the failing call: " + std::to_string(n));
      tavwin::ClearMessageBoxes();
      host.ClearMessages();
      const auto prepared = operation.prepare();
      arm(n);
      const int32_t result = operation.run(prepared);
      const long calls = disarm();
      if (calls < n) {
        EXPECT_GT(n, 1) << "the operation makes no file call";
        break;
      }
      check(result);
      if (::testing::Test::HasFatalFailure() || n > 5000) break;
    }
    return n - 1;
  }

  bool MessageShown() const { return !tavwin::RecordedMessageBoxes().empty(); }

  Arm arm = nullptr;
  Disarm disarm = nullptr;
  tavtest::TempDir dir;
};

struct SaveRun {
  std::string path;
  PluginApi* api;
  int prepare() const {
    Plant(GetParentPath(), {{Name(), kHostPart}});
    return 0;
  }
  int32_t run(int) const { return api->SaveAs(path.c_str()); }
  std::string GetParentPath() const { return std::filesystem::path(path).parent_path().string(); }
  std::string Name() const { return std::filesystem::path(path).filename().string(); }
};

TEST_F(FaultInjectionTest, ASaveLeavesTheOldFileOrWritesTheNewOne) {
  const SaveRun save{dir.File("save/project.tvq"), &Api()};
  save.prepare();
  ASSERT_EQ(save.run(0), 1);
  const Files saved = Contents(dir.File("save"));
  const long calls = ForEveryFailingCall(save, [&](int32_t result) {
    const Files now = Contents(dir.File("save"));
    if (result == 1) {
      EXPECT_EQ(now, saved);
      return;
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(now, (Files{{"project.tvq", kHostPart}})) << "the old file, and no temporary file";
    EXPECT_TRUE(MessageShown()) << "the failure is reported";
  });
  // Reading, then the temporary file, its writes, flush, sync, close, mode and rename.
  EXPECT_GE(calls, 9);
}

struct ExportRun {
  std::string directory;
  PluginApi* api;
  int prepare() const {
    Plant(directory, {{"export.xml", kHostPart}, {"cpu_lm4f.xsl", kOldStyleSheet}});
    return 0;
  }
  int32_t run(int) const { return api->SaveAs((directory + "/export.xml").c_str()); }
};

TEST_F(FaultInjectionTest, AnExportAndItsStyleSheetEachStayOldOrBecomeNew) {
  const ExportRun exporting{dir.File("export"), &Api()};
  exporting.prepare();
  ASSERT_EQ(exporting.run(0), 1);
  const Files exported = Contents(dir.File("export"));
  const Files old{{"export.xml", kHostPart}, {"cpu_lm4f.xsl", kOldStyleSheet}};
  const long calls = ForEveryFailingCall(exporting, [&](int32_t result) {
    const Files now = Contents(dir.File("export"));
    if (result == 1) {
      EXPECT_EQ(now, exported);
      return;
    }
    EXPECT_EQ(result, 0);
    ASSERT_EQ(now.size(), 2u) << "no temporary file";
    for (const auto& [name, content] : now) {
      EXPECT_TRUE(content == old.at(name) || content == exported.at(name)) << name << " is neither old nor new";
    }
    EXPECT_EQ(now.at("cpu_lm4f.xsl"), old.at("cpu_lm4f.xsl")) << "the style sheet is copied last";
    if (now.at("export.xml") == old.at("export.xml")) {
      EXPECT_TRUE(MessageShown()) << "the export reports its failure";
    }
  });
  EXPECT_GE(calls, 20) << "the export and the copy of its style sheet with its times";
}

struct GenerateRun {
  std::string directory;
  Files old;
  PluginApi* api;
  int prepare() const {
    Plant(directory, old);
    return 0;
  }
  int32_t run(int) const { return api->GenerateSources(directory.c_str()); }
};

TEST_F(FaultInjectionTest, GenerationLeavesEachOutputOldOrNewAndReportsTheOldOnes) {
  const std::string output = dir.File("generated");
  std::filesystem::create_directories(output);
  ASSERT_EQ(Api().GenerateSources(output.c_str()), 0);
  const Files generated = Contents(output);
  ASSERT_GE(generated.size(), 10u);
  Files old;
  for (const auto& entry : generated) old[entry.first] = "old " + entry.first;
  const GenerateRun generate{output, old, &Api()};
  const long calls = ForEveryFailingCall(generate, [&](int32_t result) {
    EXPECT_EQ(result, 0);
    // Each file's line: the path, " :" and the success or failure text.
    std::map<std::string, bool> succeeded;
    for (const auto& line : host.OutputLines()) {
      if (line.kind != kOutputInformation) continue;
      const std::string name = line.text.substr(output.size() + 1, line.text.find(" :") - output.size() - 1);
      succeeded[name] = line.text.substr(line.text.find(" :") + 2) == tavtest::Cp932("成功");
    }
    const Files now = Contents(output);
    ASSERT_EQ(now.size(), generated.size()) << "no temporary file";
    for (const auto& [name, content] : now) {
      ASSERT_TRUE(succeeded.count(name)) << name << " has no line";
      if (succeeded[name]) {
        EXPECT_EQ(content, generated.at(name)) << name << " reported as written";
      } else {
        EXPECT_EQ(content, old.at(name)) << name << " reported as failed is not the old file";
      }
    }
  });
  EXPECT_GE(calls, 10 * static_cast<long>(generated.size()));
}

}  // namespace
