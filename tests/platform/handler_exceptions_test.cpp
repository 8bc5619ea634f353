// No exception of a window's handler leaves the platform's dispatch: the
// window procedure, the command routing and the translation walk report it
// as MFC does and answer the message's failure value.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tavwin/control_messages.h>
#include <tavwin/exception.h>
#include <tavwin/message_box.h>
#include <tavwin/wnd.h>

namespace {

// Numbers above WM_APP are reserved for an application's own messages, so these three cannot
// collide with a system message.
constexpr UINT kThrowStandard = WM_APP + 1;
constexpr UINT kThrowFramework = WM_APP + 2;
constexpr UINT kThrowOther = WM_APP + 3;
constexpr UINT kCommandId = 42;

// The throwOn flags each arm one throw. With all of them off the window is created and destroyed
// normally, so a fixture can build it before a test arms anything.
class ThrowingWindow : public CWnd {
 public:
  bool throwOnCreate = false;
  bool throwOnPreTranslate = false;
  bool throwOnPostNcDestroy = false;
  bool destroyed = false;

  BOOL PreTranslateMessage(MSG*) override {
    if (throwOnPreTranslate) throw std::runtime_error("translation failed");
    return FALSE;
  }

 protected:
  afx_msg LRESULT OnStandard(WPARAM, LPARAM) { throw std::runtime_error("standard failure"); }
  // Thrown as a pointer to a heap object, the MFC way, so a catch of std::exception does not see
  // it; the catcher has to delete it.
  afx_msg LRESULT OnFramework(WPARAM, LPARAM) { throw new CSimpleException("framework failure"); }
  // An int carries no text, so the report for it has to be a fixed sentence.
  afx_msg LRESULT OnOther(WPARAM, LPARAM) { throw 42; }
  afx_msg void OnCommand42() { throw std::logic_error("command failure"); }
  afx_msg int OnCreate(CREATESTRUCT* cs) {
    if (throwOnCreate) throw std::runtime_error("creation failure");
    return CWnd::OnCreate(cs);
  }
  void PostNcDestroy() override {
    // Set before the throw, so that a test can tell the call was reached even when it does not
    // finish.
    destroyed = true;
    if (throwOnPostNcDestroy) throw std::runtime_error("clean-up failure");
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ThrowingWindow, CWnd)
  ON_MESSAGE(kThrowStandard, &ThrowingWindow::OnStandard)
  ON_MESSAGE(kThrowFramework, &ThrowingWindow::OnFramework)
  ON_MESSAGE(kThrowOther, &ThrowingWindow::OnOther)
  ON_COMMAND(kCommandId, &ThrowingWindow::OnCommand42)
  ON_WM_CREATE()
END_MESSAGE_MAP()

std::vector<std::string> BoxTexts() {
  // The texts are copied before the record is cleared. A second call therefore returns just the
  // boxes shown since the first.
  std::vector<std::string> texts;
  for (const auto& box : tavwin::RecordedMessageBoxes()) texts.push_back(box.text);
  tavwin::ClearMessageBoxes();
  return texts;
}

class HandlerExceptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window.CreateEx(0, nullptr, "w", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr));
  }
  void TearDown() override {
    // A window that is already gone is left alone; one still alive is destroyed here, before its
    // object is.
    if (::IsWindow(window.GetSafeHwnd())) window.DestroyWindow();
  }
  ThrowingWindow window;
};

TEST_F(HandlerExceptionsTest, AMessageHandlerThatThrowsAnswersZeroAndIsReported) {
  const struct {
    UINT message;
    const char* report;
  } cases[] = {
      {kThrowStandard, "standard failure"},
      {kThrowFramework, "framework failure"},
      {kThrowOther, "An unknown exception was raised."},
  };
  for (const auto& c : cases) {
    // For kThrowOther, the handler throws 42, the sender gets 0 and one box holds the general
    // sentence.
    EXPECT_EQ(window.SendMessage(c.message, 1, 2), 0) << c.report;
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.report});
  }
  EXPECT_TRUE(::IsWindow(window.GetSafeHwnd())) << "the window lives on";
}

TEST_F(HandlerExceptionsTest, ACommandHandlerThatThrowsIsNotCarriedOut) {
  EXPECT_FALSE(window.OnCmdMsg(kCommandId, CN_COMMAND, nullptr, nullptr));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"command failure"});
  // The same command by way of the window procedure: the id is in the low word and the zero high
  // word and lParam mark a menu command. One box, not two, shows that it is reported once on the
  // longer path too.
  window.SendMessage(WM_COMMAND, kCommandId, 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"command failure"});
}

TEST_F(HandlerExceptionsTest, ATranslationThatThrowsLeavesTheMessage) {
  window.throwOnPreTranslate = true;
  // The walk starts at the window named in the message. FALSE leaves the key to be translated and
  // dispatched as usual.
  MSG message{window.GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
  EXPECT_FALSE(CWnd::WalkPreTranslateTree(&message));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"translation failed"});
}

TEST(HandlerExceptionsCreateTest, ACreationHandlerThatThrowsMakesNoWindow) {
  ThrowingWindow window;
  // Armed before CreateEx, because WM_CREATE is sent while that call is still running; hence no
  // fixture, which would have made the window already.
  window.throwOnCreate = true;
  EXPECT_FALSE(window.CreateEx(0, nullptr, "w", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"creation failure"});
  EXPECT_EQ(window.GetSafeHwnd(), nullptr);
}

TEST(HandlerExceptionsCreateTest, AnObjectThatThrowsAfterItsWindowIsGoneIsDetached) {
  ThrowingWindow window;
  ASSERT_TRUE(window.CreateEx(0, nullptr, "w", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr));
  window.throwOnPostNcDestroy = true;
  // Kept now, since the object no longer knows its handle once the window is destroyed.
  const HWND handle = window.GetSafeHwnd();
  EXPECT_TRUE(window.DestroyWindow());
  EXPECT_TRUE(window.destroyed);
  EXPECT_EQ(window.GetSafeHwnd(), nullptr);
  EXPECT_FALSE(::IsWindow(handle));
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"clean-up failure"});
}

}  // namespace
