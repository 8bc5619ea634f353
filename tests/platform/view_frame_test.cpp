// Form views made from templates inside a frame: creation context, styles,
// the frame's active view and layout, and the views' life.
#include <gtest/gtest.h>
#include <tavwin/create_context.h>
#include <tavwin/data_exchange.h>
#include <tavwin/edit.h>
#include <tavwin/form_view.h>
#include <tavwin/frame_wnd.h>

#include "tests/platform/ui_test_support.h"

namespace {

using tavtest::Control;

constexpr UINT kViewTemplate = 7101;
constexpr UINT kBrokenTemplate = 7102;
// No template is registered under this id, so a view that asks for it fails at the lookup.
constexpr UINT kMissingTemplate = 7199;

// A view that counts its living objects and keeps the creation parameter it was given, so that the
// tests can see who deletes it and what reached WM_CREATE.
class TestView : public CFormView {
  DECLARE_DYNCREATE(TestView)
 public:
  // CreateObject needs a constructor without arguments. It delegates to the other one, so an
  // object is counted once.
  TestView() : TestView(kViewTemplate) {}
  explicit TestView(UINT templateId) : CFormView(templateId) { ++alive; }
  ~TestView() override { --alive; }

  static int alive;
  const CCreateContext* createdWith = nullptr;
  CEdit edit;

 protected:
  afx_msg int OnCreate(CREATESTRUCT* cs) {
    // The creation parameter is there only during the message, so the pointer is kept for the test
    // to compare. It points at the fixture's context, which outlives the view.
    createdWith = static_cast<const CCreateContext*>(cs->lpCreateParams);
    return CFormView::OnCreate(cs);
  }
  // Binds edit to control 1 of the template. Until this has run, edit.m_hWnd is null, which a test
  // uses to see when the exchange happens.
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, 1, edit); }
  DECLARE_MESSAGE_MAP()
};

int TestView::alive = 0;

IMPLEMENT_DYNCREATE(TestView, CFormView)

BEGIN_MESSAGE_MAP(TestView, CFormView)
  ON_WM_CREATE()
END_MESSAGE_MAP()

class ViewFrameTest : public ::testing::Test {
 protected:
  // The broken template names an unknown window class for its second control, so its creation
  // fails after the dialog lookup has succeeded and with a valid edit listed first.
  static void SetUpTestSuite() {
    tavtest::RegisterTestDialog(kViewTemplate,
                                tavtest::ChildDialog({Control(WC_EDITA, 1, "", WS_VISIBLE | WS_TABSTOP),
                                                      Control(WC_BUTTONA, 2, "Go", WS_VISIBLE | BS_PUSHBUTTON)}));
    tavtest::RegisterTestDialog(kBrokenTemplate, tavtest::ChildDialog({Control(WC_EDITA, 1, "", WS_VISIBLE),
                                                                       Control("NoSuchClass", 2, "", WS_VISIBLE)}));
  }
  void SetUp() override {
    ASSERT_TRUE(frame.Create(nullptr, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 640, 480}));
    context.m_pNewViewClass = RUNTIME_CLASS(TestView);
    context.m_pCurrentFrame = &frame;
  }
  // Destroying the frame takes the remaining child views with it, and they delete themselves. The
  // count would be above 0 for a leaked view and below 0 for one deleted twice.
  void TearDown() override {
    frame.DestroyWindow();
    EXPECT_EQ(TestView::alive, 0) << "every view deleted itself";
  }

  // The result belongs to its window: DestroyWindow on the view or its frame deletes the object,
  // so a test must not use the pointer after that. The rectangle is 100 wide and 200 high. EXPECT
  // is used because ASSERT cannot stand in a function that returns a value.
  TestView* NewView(DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER, UINT id = AFX_IDW_PANE_FIRST) {
    auto* view = static_cast<TestView*>(RUNTIME_CLASS(TestView)->CreateObject());
    EXPECT_TRUE(view->Create(nullptr, nullptr, style, RECT{10, 20, 110, 220}, &frame, id, &context));
    return view;
  }

  CFrameWnd frame;
  CCreateContext context;
};

TEST_F(ViewFrameTest, AFrameDrawsAClientEdge) { EXPECT_TRUE(frame.GetExStyle() & WS_EX_CLIENTEDGE); }

TEST_F(ViewFrameTest, AFormViewIsMadeFromItsTemplateWithTheRequestedPlaceAndStyle) {
  TestView* view = NewView();
  EXPECT_EQ(view->createdWith, &context);
  EXPECT_EQ(view->GetParent(), &frame);
  EXPECT_EQ(view->GetDlgCtrlID(), static_cast<int>(AFX_IDW_PANE_FIRST));
  EXPECT_TRUE(view->GetStyle() & WS_CHILD);
  EXPECT_FALSE(view->GetStyle() & WS_BORDER) << "the border becomes a client edge";
  EXPECT_TRUE(view->GetExStyle() & WS_EX_CLIENTEDGE);
  EXPECT_TRUE(view->IsWindowVisible());
  RECT rect{};
  view->GetWindowRect(&rect);
  // The frame's corner is at 0, 0, so the screen coordinates read here equal the requested
  // position in the frame.
  EXPECT_EQ(rect.left, 10);
  EXPECT_EQ(rect.bottom, 220);
  EXPECT_NE(::GetDlgItem(view->m_hWnd, 2), nullptr);
  EXPECT_EQ(view->edit.m_hWnd, nullptr) << "bound at the initial update";
  view->OnInitialUpdate();
  EXPECT_EQ(view->edit.m_hWnd, ::GetDlgItem(view->m_hWnd, 1));
  EXPECT_EQ(::GetFocus(), nullptr) << "a form view takes no focus when it is made";
}

TEST_F(ViewFrameTest, WithoutABorderAViewHasNoClientEdgeAndStaysHiddenWhenNotAskedToShow) {
  TestView* view = NewView(WS_CHILD);
  EXPECT_FALSE(view->GetExStyle() & WS_EX_CLIENTEDGE);
  EXPECT_FALSE(view->IsWindowVisible());
  view->DestroyWindow();
  EXPECT_EQ(TestView::alive, 0);
}

TEST_F(ViewFrameTest, TheActiveViewGetsTheFocusAndThePaneFillsTheClientArea) {
  // Its id is one past the pane's, which is what keeps RecalcLayout from resizing it. It is made
  // first, so its place among the children does not decide either.
  TestView* hidden = NewView(WS_CHILD, AFX_IDW_PANE_FIRST + 1);
  TestView* pane = NewView();
  frame.SetActiveView(pane);
  EXPECT_EQ(frame.GetActiveView(), pane);
  EXPECT_EQ(::GetFocus(), pane->m_hWnd);
  frame.RecalcLayout();
  RECT client{};
  frame.GetClientRect(&client);
  RECT rect{};
  ::GetWindowRect(pane->m_hWnd, &rect);
  frame.ScreenToClient(&rect);
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 0);
  EXPECT_EQ(rect.right, client.right);
  EXPECT_EQ(rect.bottom, client.bottom);
  ::GetWindowRect(hidden->m_hWnd, &rect);
  // Still the 110 - 10 = 100 it was made with.
  EXPECT_EQ(rect.right - rect.left, 100) << "only the pane is laid out";

  // No RecalcLayout call follows, so the frame has to lay out its pane on the size change itself.
  // The pane gets the full 300 x 200, with nothing taken off for a caption or border.
  frame.SetWindowPos(nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
  pane->GetClientRect(&rect);
  EXPECT_EQ(rect.right, 300) << "the pane follows the frame";
  EXPECT_EQ(rect.bottom, 200);
}

TEST_F(ViewFrameTest, AFormViewKeepsTheSizeItsTemplateGaveIt) {
  TestView* pane = NewView();
  frame.SetActiveView(pane);
  frame.RecalcLayout();
  RECT rect{};
  pane->GetClientRect(&rect);
  EXPECT_EQ(rect.right, 640) << "the window follows the frame";
  // A horizontal dialog unit is a quarter of the font's base width and a vertical one an eighth of
  // its height. With a base of 6 x 12 pixels, 200 * 6 / 4 = 300 and 100 * 12 / 8 = 150.
  EXPECT_EQ(pane->GetTotalSize().cx, 300) << "200 x 100 dialog units of a 9-point font";
  EXPECT_EQ(pane->GetTotalSize().cy, 150);
}

TEST_F(ViewFrameTest, ADyingActiveViewLeavesTheFrameWithoutOne) {
  TestView* view = NewView();
  frame.SetActiveView(view);
  view->DestroyWindow();
  EXPECT_EQ(frame.GetActiveView(), nullptr);
  EXPECT_EQ(TestView::alive, 0) << "PostNcDestroy deleted it";
}

TEST_F(ViewFrameTest, AViewDeletedWithItsWindowAliveLeavesTheFrameToo) {
  TestView* view = NewView();
  frame.SetActiveView(view);
  // Here the object goes before its window, the reverse of the usual order. The frame must drop
  // its pointer in this case too, and TearDown then checks that the view was not deleted a second
  // time.
  delete view;
  EXPECT_EQ(frame.GetActiveView(), nullptr);
}

TEST_F(ViewFrameTest, AFailedCreationLeavesTheObjectToItsCaller) {
  const size_t windows = tavwin::LiveWindowCount();
  for (UINT templateId : {kMissingTemplate, kBrokenTemplate}) {
    SCOPED_TRACE(templateId);
    // No window was ever made for this object that could delete it, so the test keeps ownership
    // and deletes it at the end of the loop.
    auto* view = new TestView(templateId);
    EXPECT_FALSE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{}, &frame, 1, &context));
    EXPECT_EQ(view->m_hWnd, nullptr);
    EXPECT_EQ(TestView::alive, 1) << "not deleted by PostNcDestroy";
    // The count is back at its earlier value, so controls made before the failure, such as the
    // broken template's edit, are gone as well.
    EXPECT_EQ(tavwin::LiveWindowCount(), windows);
    delete view;
  }
}

// A window that refuses its creation in WM_CREATE.
class RefusingWnd : public CWnd {
 public:
  bool postNcDestroyed = false;

 protected:
  // An answer of -1 to WM_CREATE makes the creation fail.
  afx_msg int OnCreate(CREATESTRUCT*) { return -1; }
  void PostNcDestroy() override { postNcDestroyed = true; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RefusingWnd, CWnd)
  ON_WM_CREATE()
END_MESSAGE_MAP()

TEST_F(ViewFrameTest, AWindowThatRefusesItsCreationIsAbandonedWithoutPostNcDestroy) {
  // The object is on the stack. A class that deletes itself in PostNcDestroy would be freed behind
  // its caller's back if a failed creation called it, hence the check of the flag.
  RefusingWnd wnd;
  EXPECT_FALSE(wnd.Create(nullptr, "refused", WS_CHILD, RECT{}, &frame, 5));
  EXPECT_EQ(wnd.m_hWnd, nullptr);
  EXPECT_FALSE(wnd.postNcDestroyed);
  EXPECT_EQ(::GetDlgItem(frame.m_hWnd, 5), nullptr);
}

}  // namespace
