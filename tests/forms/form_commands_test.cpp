// The form commands of the host (0x8101 to 0x8104 and 0x8107) through the
// application's Command entry, with test form views in the host's frame.
#include <cstring>
#include <string>

#include <gtest/gtest.h>
#include <tavwin/control_messages.h>
#include <tavwin/frame_wnd.h>

#include "core/tav_ost_cpu_lm4f.h"
#include "forms/zovap_form_manager.h"
#include "host/host_stand_in.h"
#include "tests/forms/test_form_view.h"
#include "tests/support/test_support.h"

namespace {

using tavtest::TestFormView;

class FormCommandsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { TestFormView::RegisterTemplate(); }
  void SetUp() override {
    app = new CTavOstCpuLM4F;
    const HostStartInfo info{&host.Frame(), 1041, "/root", "/cfg"};
    const ChipSelection chip{"TI", "TM4C123GH6PM", "-"};
    app->Start(&info, &chip, dir.Write("plugin.xml", "<d/>").c_str());
    app->AttachFormsToHostFrame();
  }
  void TearDown() override {
    app->Finish();
    // The count is static and so shared between tests: a view that outlives its own test would
    // show up here.
    EXPECT_EQ(TestFormView::alive, 0) << "Finish destroys the forms";
  }

  // The static cast holds because the factory installed for the forms tests makes a
  // GUI::CZOVApFormManager.
  GUI::CZOVApFormManager& Manager() { return static_cast<GUI::CZOVApFormManager&>(app->GetFormManager()); }
  TestFormView* Add(const CString& title, int32_t kind) {
    // The current count serves as the new view's index, so the first view gets 0 and the next 1.
    GUI::FormParam param{app->m_document, Manager().GetFormCount()};
    return static_cast<TestFormView*>(Manager().AddFormView(RUNTIME_CLASS(TestFormView), &param, title, kind, kind));
  }
  int32_t Command(uint32_t code, int32_t index, void* data) { return app->Command(code, index, data); }

  tavtest::TempDir dir;
  tavhost::Host host;
  CTavOstCpuLM4F* app = nullptr;
};

TEST_F(FormCommandsTest, TheFormCountStartsAtZero) {
  // Starting at -1 tells a written 0 apart from a variable the command never touched.
  int32_t count = -1;
  EXPECT_EQ(Command(CmdFormCount, 0, &count), 1);
  EXPECT_EQ(count, 0);
  Add("core", 0);
  Add("clock", 1);
  EXPECT_EQ(Command(CmdFormCount, 0, &count), 1);
  EXPECT_EQ(count, 2);
}

TEST_F(FormCommandsTest, AFormCommandReachesTheViewsMessageMap) {
  TestFormView* view = Add("UART0", 2);
  EXPECT_EQ(view->GetPluginDocument(), app->m_document) << "kept from the form parameter";
  // Creating the view has already logged its parameter, initialisation and loading; clearing
  // leaves just the click to compare.
  view->log.clear();
  FormCommandData clicked{tavtest::kUseCheckBox, BN_CLICKED, nullptr, nullptr};
  EXPECT_EQ(Command(CmdFormCommand, 0, &clicked), 1);
  EXPECT_EQ(view->log, std::vector<std::string>{"use clicked"});
  FormCommandData unknown{999, BN_CLICKED, nullptr, nullptr};
  EXPECT_EQ(Command(CmdFormCommand, 0, &unknown), 0);

  // Passing handler information turns the command into a question: the answer is still 1 and
  // pTarget names the view, but the handler does not run, so the log keeps its single entry.
  AFX_CMDHANDLERINFO info{nullptr, nullptr};
  FormCommandData asked{tavtest::kUseCheckBox, BN_CLICKED, nullptr, &info};
  EXPECT_EQ(Command(CmdFormCommand, 0, &asked), 1);
  EXPECT_EQ(info.pTarget, view);
  EXPECT_EQ(view->log.size(), 1u) << "the handler information only names the handler";

  // With one form, 1 is just past the end, and the negative values must be turned down before the
  // list is read.
  for (int32_t index : {1, -1, INT32_MIN}) EXPECT_EQ(Command(CmdFormCommand, index, &clicked), 0) << index;
  EXPECT_EQ(Command(CmdFormCommand, 0, nullptr), 0);
  EXPECT_EQ(view->log.size(), 1u);
}

TEST_F(FormCommandsTest, FormInformationCutsTheTitleAt254Characters) {
  const std::string longTitle(300, 'T');
  TestFormView* view = Add(longTitle.c_str(), 5);
  char title[255];
  // The filler makes sure the terminator comes from the command: 254 characters and a zero fill
  // the 255 bytes exactly.
  std::memset(title, 'x', sizeof title);
  FormInfo info{nullptr, title, 0, 0, 0};
  EXPECT_EQ(Command(CmdFormInfo, 0, &info), 1);
  EXPECT_EQ(info.window, view->m_hWnd);
  EXPECT_EQ(std::string(title), longTitle.substr(0, 254));
  EXPECT_EQ(info.kind, 5);
  EXPECT_EQ(info.kindAgain, 5);
  EXPECT_EQ(info.extra, -1);

  // A refused index must leave the caller's structure as it was, hence the 7s.
  FormInfo untouched{nullptr, title, 7, 7, 7};
  for (int32_t index : {1, -1}) EXPECT_EQ(Command(CmdFormInfo, index, &untouched), 0);
  EXPECT_EQ(untouched.kind, 7);
}

TEST_F(FormCommandsTest, SelectingAFormShowsIt) {
  Add("core", 0);
  TestFormView* clock = Add("clock", 1);
  EXPECT_EQ(Command(CmdSelectForm, 1, nullptr), 1);
  EXPECT_EQ(host.Frame().GetActiveView(), clock);
  EXPECT_EQ(clock->GetDlgCtrlID(), 0xE900);
  // Selecting answers 1 even for an index outside the list, so only the unchanged active view
  // shows that nothing happened.
  for (int32_t index : {2, -1}) EXPECT_EQ(Command(CmdSelectForm, index, nullptr), 1);
  EXPECT_EQ(host.Frame().GetActiveView(), clock);
}

TEST_F(FormCommandsTest, StoringTheActiveFormAnswersWhetherItStored) {
  EXPECT_EQ(Command(CmdStoreActiveForm, 0, nullptr), 0) << "no form at all";
  Add("core", 0);
  TestFormView* clock = Add("clock", 1);
  EXPECT_EQ(Command(CmdSelectForm, 1, nullptr), 1);
  clock->log.clear();
  EXPECT_EQ(Command(CmdStoreActiveForm, 0, nullptr), 1);
  EXPECT_EQ(clock->log, std::vector<std::string>{"store"});

  clock->EnableWindow(FALSE);
  EXPECT_EQ(Command(CmdStoreActiveForm, 0, nullptr), 0) << "a disabled form";
  clock->EnableWindow(TRUE);

  // This deletes the view too, so clock must not be used afterwards. The remaining form does not
  // become active in its place: storing answers 0 although the count is still 1.
  clock->DestroyWindow();
  EXPECT_EQ(Command(CmdStoreActiveForm, 0, nullptr), 0) << "the active form is gone";
  int32_t count = 0;
  Command(CmdFormCount, 0, &count);
  EXPECT_EQ(count, 1);
}

}  // namespace
