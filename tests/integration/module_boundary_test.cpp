// The exports and the entry table, before, during and after the application object.
#include <cstdlib>

#include <tavwin/message_box.h>
#include <tavwin/module.h>
#include <tavwin/resources.h>

#include "tests/integration/plugin_fixture.h"

namespace {

using ModuleBoundaryTest = PluginTest;

// Must hold both before an application object exists and after it is finished. Arguments that
// receive answers are filled beforehand, so a default that writes to them shows: count must still
// be 7 and the name still the host's.
void ExpectEntryDefaults(PluginApi& api) {
  EXPECT_EQ(api.GetApiVersion(), 0);
  PluginInfo info{};
  info.displayName = "host's own";
  api.GetInfo(&info);
  EXPECT_STREQ(info.displayName, "host's own");
  EXPECT_EQ(api.GetIconId(), 0);
  EXPECT_EQ(api.GetBitmapId(), 0);
  EXPECT_EQ(api.LoadPluginIcon(), nullptr);
  EXPECT_EQ(api.LoadPluginBitmap(), nullptr);
  int32_t count = 7;
  EXPECT_EQ(api.Command(CmdFormCount, 0, &count), 0);
  EXPECT_EQ(count, 7);
  api.Reserved1(1);
  // -1 tells the host that no application took the call: OpenProject, NewProject and
  // GenerateSources answer 0 once one is started. The bool entries have no third value and answer
  // false.
  EXPECT_EQ(api.OpenProject(nullptr), -1);
  EXPECT_EQ(api.OpenProjectFile("x.tvq"), -1);
  EXPECT_EQ(api.NewProject(0), -1);
  EXPECT_EQ(api.SaveAs("x.tvq"), -1);
  EXPECT_EQ(api.GenerateSources("/tmp"), -1);
  EXPECT_EQ(api.AuxTask1(0), -1);
  EXPECT_FALSE(api.Validate());
  EXPECT_FALSE(api.AuxTask2(0));
  EXPECT_EQ(api.Reserved2(1, 2), -1);
}

TEST_F(ModuleBoundaryTest, EveryEntryAnswersItsDefaultWithoutApplication) {
  ExpectEntryDefaults(Api());
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(ModuleBoundaryTest, TheTableAddressNeverChanges) { EXPECT_EQ(host.Api(), host.Api()); }

TEST_F(ModuleBoundaryTest, FinishWithoutStartDoesNothing) {
  host.Finish();
  ExpectEntryDefaults(Api());
}

TEST_F(ModuleBoundaryTest, StartTwiceStartsOneObjectAndFinishEndsIt) {
  ASSERT_EQ(Start(), 0);
  EXPECT_EQ(Api().GetApiVersion(), 110);
  // A target of "-" leaves the display name with the chip alone, where a board would follow in
  // parentheses. The name checked below thus also shows that the second start's options took
  // effect.
  tavhost::StartOptions second = Options("TM4C1294NCPDT", "-");
  ASSERT_EQ(Start(second), 0);
  PluginInfo info{};
  Api().GetInfo(&info);
  EXPECT_STREQ(info.displayName, "TM4C1294NCPDT");
  // One Finish is enough after two starts: the entries are back at their defaults.
  host.Finish();
  ExpectEntryDefaults(Api());
}

TEST_F(ModuleBoundaryTest, FinishThenStartGivesAFreshObject) {
  tavhost::StartOptions first = Options();
  // Start answers 0 even with a description path that leads nowhere. The checks after the second
  // Start show that nothing of this first object gets in the way of the next.
  first.descriptionPath = "/nonexistent/plugin.xml";
  ASSERT_EQ(Start(first), 0);
  host.Finish();
  ASSERT_EQ(Start(), 0);
  PluginInfo info{};
  Api().GetInfo(&info);
  EXPECT_STREQ(info.displayName, "TM4C123GH6PM(EK-TM4C123GXL)");
  char buffer[512] = {};
  EXPECT_EQ(Api().Command(CmdGetInitProject, sizeof buffer + 1, buffer), 1) << "the fresh object read the chip file";
}

TEST_F(ModuleBoundaryTest, IconAndBitmapComeFromThePluginModule) {
  ASSERT_EQ(Start(), 0);
  // Loading from the module may switch MFC's current resource handle; the one in force before must
  // be back when the entries return.
  const HINSTANCE resourceBefore = AfxGetResourceHandle();
  HICON icon = Api().LoadPluginIcon();
  HBITMAP bitmap = Api().LoadPluginBitmap();
  EXPECT_EQ(AfxGetResourceHandle(), resourceBefore);
  const HINSTANCE module = tavwin::FindModuleByPath(tavtest::ModulePath());
  ASSERT_NE(module, nullptr);
  const tavwin::ImageInfo* iconInfo = tavwin::FindImage(icon);
  ASSERT_NE(iconInfo, nullptr);
  EXPECT_EQ(iconInfo->module, module);
  EXPECT_EQ(iconInfo->id, 6006u);
  EXPECT_EQ(iconInfo->type, IMAGE_ICON);
  EXPECT_EQ(iconInfo->width, 16);
  EXPECT_EQ(iconInfo->height, 16);
  const tavwin::ImageInfo* bitmapInfo = tavwin::FindImage(bitmap);
  ASSERT_NE(bitmapInfo, nullptr);
  EXPECT_EQ(bitmapInfo->id, 6007u);
  EXPECT_EQ(bitmapInfo->type, IMAGE_BITMAP);
  EXPECT_EQ(Api().GetIconId(), 6006);
  EXPECT_EQ(Api().GetBitmapId(), 6007);
  DestroyIcon(icon);
  DeleteObject(bitmap);
}

TEST_F(ModuleBoundaryTest, ProjectOperationsAnswerZero) {
  ASSERT_EQ(Start(), 0);
  EXPECT_EQ(Api().OpenProject(nullptr), 0);
  EXPECT_EQ(Api().NewProject(0), 0);
  // The answer is 0 even for this path, so 0 does not tell the host that files were written.
  EXPECT_EQ(Api().GenerateSources("/nonexistent"), 0);
  EXPECT_EQ(Api().AuxTask1(3), 0);
  EXPECT_FALSE(Api().AuxTask2(3));
  EXPECT_EQ(Api().Reserved2(1, 2), 0);
}

// A host may exit with the module started and still loaded: the exit handlers
// run before the library's detach, which must touch nothing they destroyed.
TEST_F(ModuleBoundaryTest, AProcessExitsWithTheModuleStartedAndLoaded) {
  // The statement runs in a child process, so the exit ends that process and not the test run.
  // std::exit runs the exit handlers but does not destroy the fixture, so its host object gets no
  // chance to finish or unload the module first.
  EXPECT_EXIT(
      {
        Start();
        Api().OpenProjectFile((tavtest::PluginDir() + "/projects/EK-TM4C123GXL.tvq").c_str());
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
