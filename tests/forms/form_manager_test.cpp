// The form manager: the views' ids, showing a view in the frame, removal
// when a view's window goes, and destroying every view.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tavwin/frame_wnd.h>

#include "forms/zovap_form_manager.h"
#include "tests/forms/test_form_view.h"
#include "tests/platform/ui_test_support.h"

namespace {

using tavtest::TestFormView;

// A view whose window refuses to be destroyed through the object.
class StubbornView : public TestFormView {
  // The run-time class is what AddFormView takes, since the manager creates the view object
  // itself.
  DECLARE_DYNCREATE(StubbornView)
 public:
  // Window and object both stay alive after this call, which lets a test see how the manager lets
  // go of a view it cannot destroy.
  BOOL DestroyWindow() override { return FALSE; }
};

IMPLEMENT_DYNCREATE(StubbornView, TestFormView)

// A creatable class that is no form view.
class NotAView : public CObject {
  // Because it can be created dynamically, AddFormView has to turn it down for its type.
  DECLARE_DYNCREATE(NotAView)
};

IMPLEMENT_DYNCREATE(NotAView, CObject)

class FormManagerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { TestFormView::RegisterTemplate(); }
  void SetUp() override {
    ASSERT_TRUE(frame.Create(nullptr, "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 1024, 768}));
    manager.SetFrame(&frame);
  }
  void TearDown() override {
    // The views go before the frame that is their parent. A test may already have destroyed
    // either; the count below must be 0 in that case too.
    manager.DestroyAllFormViews();
    frame.DestroyWindow();
    EXPECT_EQ(TestFormView::alive, 0);
  }

  // The index only goes into the view's parameter, where the log shows it as "param 0" and so on;
  // the place in the list comes from the order of adding.
  TestFormView* Add(int32_t index, const char* title = "form", int32_t kind = 2) {
    GUI::FormParam param{nullptr, index};
    return static_cast<TestFormView*>(manager.AddFormView(RUNTIME_CLASS(TestFormView), &param, title, kind, kind));
  }
  TestFormView* View(uint32_t index) { return static_cast<TestFormView*>(manager.GetFormView(index)); }
  // The ids come in list order, so a test can see both which entries remain and which one holds
  // the pane's id.
  std::vector<int> Ids() {
    std::vector<int> ids;
    for (const GUI::FormEntry& entry : manager.GetEntries()) ids.push_back(entry.view->GetDlgCtrlID());
    return ids;
  }

  // Declared before the manager, the frame is destroyed after it and is still there while the
  // manager's destructor runs.
  CFrameWnd frame;
  GUI::CZOVApFormManager manager;
};

TEST_F(FormManagerTest, AddedViewsAreHiddenInitialisedAndNumberedAfterThePane) {
  EXPECT_TRUE(frame.GetExStyle() & WS_EX_CLIENTEDGE);
  for (int32_t i = 0; i < 3; ++i) ASSERT_NE(Add(i), nullptr);
  // A hidden view gets 0xE901 plus its place in the list; 0xE900, the id of the frame's pane,
  // stays free for the view that is shown.
  EXPECT_EQ(Ids(), (std::vector<int>{0xE901, 0xE902, 0xE903}));
  EXPECT_FALSE(frame.GetExStyle() & WS_EX_CLIENTEDGE) << "the views draw the edge";
  for (uint32_t i = 0; i < 3; ++i) {
    TestFormView* view = View(i);
    EXPECT_FALSE(view->IsWindowVisible());
    EXPECT_EQ(view->GetParent(), &frame);
    EXPECT_TRUE(view->GetExStyle() & WS_EX_CLIENTEDGE);
    EXPECT_EQ(view->managerAtSetFormParam, &manager) << "the manager is known before the parameter";
    // The order matters: the parameter arrives before initialisation, and the view counts as ready
    // only once initialisation is over and loading begins.
    EXPECT_EQ(view->log, (std::vector<std::string>{"param " + std::to_string(i), "init ready=0", "load ready=1"}));
  }
  EXPECT_EQ(frame.GetActiveView(), nullptr);
}

TEST_F(FormManagerTest, ShowingAViewMakesItThePaneAndTheActiveViewEachTimeReloaded) {
  for (int32_t i = 0; i < 3; ++i) Add(i);
  manager.ShowFormView(1);
  TestFormView* second = View(1);
  EXPECT_EQ(second->GetDlgCtrlID(), 0xE900);
  EXPECT_TRUE(second->IsWindowVisible());
  EXPECT_EQ(frame.GetActiveView(), second);
  EXPECT_EQ(GetFocus(), second->m_hWnd);
  EXPECT_EQ(manager.GetActiveIndex(), 1);
  RECT client{};
  RECT view{};
  frame.GetClientRect(&client);
  second->GetClientRect(&view);
  // Client rectangles start at 0, 0, so equal right and bottom values mean that the view fills the
  // frame.
  EXPECT_EQ(view.right, client.right);
  EXPECT_EQ(view.bottom, client.bottom);

  second->log.clear();
  manager.ShowFormView(1);
  // No "param" entry appears, as the parameter is handed over only when the view is added.
  EXPECT_EQ(second->log, (std::vector<std::string>{"init ready=0", "load ready=1"})) << "shown again, reloaded";
  EXPECT_EQ(second->GetDlgCtrlID(), 0xE900);

  manager.ShowFormView(2);
  // The view shown before gets its own id back, 0xE901 + 1 = 0xE902, before the new one takes
  // 0xE900; two children with the pane's id would leave the frame's pane ambiguous.
  EXPECT_EQ(Ids(), (std::vector<int>{0xE901, 0xE902, 0xE900}));
  EXPECT_FALSE(second->IsWindowVisible());
  EXPECT_EQ(frame.GetActiveView(), View(2));

  manager.ShowFormView(3);
  EXPECT_EQ(frame.GetActiveView(), View(2)) << "an index beyond the list changes nothing";
  EXPECT_EQ(manager.GetFormView(3), nullptr);
  // This is what -1 becomes as an unsigned index.
  EXPECT_EQ(manager.GetFormView(UINT32_MAX), nullptr);
}

TEST_F(FormManagerTest, AViewWhoseWindowIsDestroyedLeavesTheListAndIsDeleted) {
  for (int32_t i = 0; i < 4; ++i) Add(i);
  manager.ShowFormView(2);
  // The pointer is kept because the view's index changes from 2 to 1 when the first entry goes.
  TestFormView* active = View(2);
  View(0)->DestroyWindow();
  EXPECT_EQ(TestFormView::alive, 3);
  EXPECT_EQ(manager.GetFormCount(), 3);
  EXPECT_EQ(View(1), active) << "later entries move up";
  EXPECT_EQ(manager.GetActiveIndex(), 1) << "the active index stays on the same form";
  // The four views began as 0xE901 to 0xE904 and showing the third made it 0xE900. With the first
  // gone, the others keep what they had, so an id no longer tells a view's place in the list.
  EXPECT_EQ(Ids(), (std::vector<int>{0xE902, 0xE900, 0xE904})) << "ids are not renumbered";
  EXPECT_TRUE(manager.StoreActiveForm());
  EXPECT_EQ(active->log.back(), "store");

  View(2)->DestroyWindow();
  EXPECT_EQ(manager.GetActiveIndex(), 1) << "a later entry leaves the active index alone";

  // Losing the active view itself leaves no form active, rather than passing the role to a
  // neighbour; it takes another ShowFormView to choose one.
  active->DestroyWindow();
  EXPECT_EQ(manager.GetActiveIndex(), GUI::CZOVApFormManager::kNoActiveForm);
  EXPECT_EQ(frame.GetActiveView(), nullptr);
  EXPECT_FALSE(manager.StoreActiveForm()) << "no form is active";
  manager.ShowFormView(0);
  EXPECT_EQ(manager.GetActiveIndex(), 0);
  EXPECT_EQ(View(0)->GetDlgCtrlID(), 0xE900);
}

TEST_F(FormManagerTest, StoringTheActiveFormNeedsAnEnabledWindow) {
  Add(0);
  // The manager's active index is 0 before anything is shown, although the frame has no active
  // view yet.
  EXPECT_TRUE(manager.StoreActiveForm()) << "the first entry is active from the start";
  View(0)->EnableWindow(FALSE);
  // This drops the "store" of the successful call, so an empty log proves that the refused one
  // never reached the view.
  View(0)->log.clear();
  EXPECT_FALSE(manager.StoreActiveForm());
  EXPECT_TRUE(View(0)->log.empty());
}

TEST_F(FormManagerTest, DestroyingAllViewsEmptiesTheListEvenWhenAWindowSurvives) {
  EXPECT_EQ(manager.DestroyAllFormViews(), 0) << "an empty list";
  Add(0);
  GUI::FormParam param{nullptr, 1};
  // The stubborn view sits between two ordinary ones, so the manager has to carry on past it to
  // destroy the last.
  auto* stubborn = static_cast<StubbornView*>(manager.AddFormView(RUNTIME_CLASS(StubbornView), &param, "s", 0, 0));
  ASSERT_NE(stubborn, nullptr);
  Add(2);
  EXPECT_EQ(manager.DestroyAllFormViews(), 0);
  EXPECT_EQ(manager.GetFormCount(), 0);
  EXPECT_EQ(TestFormView::alive, 1) << "only the stubborn view is left";
  EXPECT_EQ(stubborn->GetFormManager(), nullptr) << "it forgot the manager that let it go";
  ::DestroyWindow(stubborn->m_hWnd);
  // Destroying by handle goes round the override, and the view then deletes itself although it has
  // no manager left.
  EXPECT_EQ(TestFormView::alive, 0);
}

TEST_F(FormManagerTest, AViewThatCannotBeMadeIsNotListedAndNotLeaked) {
  GUI::FormParam param;
  EXPECT_EQ(manager.AddFormView(RUNTIME_CLASS(GUI::CZOVApFormView), &param, "abstract", 0, 0), nullptr);
  EXPECT_EQ(manager.AddFormView(RUNTIME_CLASS(NotAView), &param, "object", 0, 0), nullptr);
  EXPECT_EQ(manager.AddFormView(nullptr, &param, "none", 0, 0), nullptr);
  manager.SetFrame(nullptr);
  // The class is fine here; it is the missing parent frame that makes creation fail, after the
  // view object already exists.
  EXPECT_EQ(manager.AddFormView(RUNTIME_CLASS(TestFormView), &param, "no frame", 0, 0), nullptr);
  EXPECT_EQ(TestFormView::alive, 0) << "the view whose window could not be made is deleted";
  EXPECT_EQ(manager.GetFormCount(), 0);
  manager.SetFrame(&frame);
}

TEST_F(FormManagerTest, EntriesCarryTheirTitleAndKinds) {
  Add(0, "GPIO", 3);
  GUI::FormEntryView entry;
  ASSERT_TRUE(manager.GetFormEntry(0, &entry));
  EXPECT_EQ(entry.view, View(0));
  EXPECT_EQ(entry.title, "GPIO");
  EXPECT_EQ(entry.kind, 3);
  EXPECT_EQ(entry.kindAgain, 3);
  EXPECT_EQ(entry.extra, -1);
  // The index is signed here, so both ends of the range are tried.
  EXPECT_FALSE(manager.GetFormEntry(1, &entry));
  EXPECT_FALSE(manager.GetFormEntry(-1, &entry));
}

TEST_F(FormManagerTest, AManagerThatGoesFirstLeavesItsViewsWithoutAManager) {
  // This manager is on the heap so that it can be deleted while its view still has a window; the
  // fixture's own manager lives until the test is over.
  auto* early = new GUI::CZOVApFormManager;
  early->SetFrame(&frame);
  GUI::FormParam param;
  CWnd* view = early->AddFormView(RUNTIME_CLASS(TestFormView), &param, "form", 0, 0);
  ASSERT_NE(view, nullptr);
  delete early;
  view->DestroyWindow();  // must not reach the deleted manager
  EXPECT_EQ(TestFormView::alive, 0);
}

TEST_F(FormManagerTest, TheHostDestroyingItsFrameTakesTheViewsOutOfTheList) {
  for (int32_t i = 0; i < 2; ++i) Add(i);
  manager.ShowFormView(0);
  // Destroying a window destroys its children as well, so each view leaves the list just as if its
  // own window had been destroyed, the active one included.
  frame.DestroyWindow();
  EXPECT_EQ(manager.GetFormCount(), 0);
  EXPECT_EQ(TestFormView::alive, 0);
}

}  // namespace
