/*
 * Exercises the window table through real windows: the order of destruction messages, stale
 * handles, text, style and visibility, and the state objects that window classes attach to their
 * windows. LoggingWnd writes what it receives to the vector behind g_log, which the fixture points
 * at its own log for the length of one test, so a LoggingWnd must be destroyed before its test
 * ends. The class-state test works without CWnd and counts its living state objects in
 * g_liveStates, which has to return to 0.
 */
#include <tavwin/frame_wnd.h>
#include <tavwin/window_table.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<std::string>* g_log = nullptr;

// Logs its destruction as "name:step". With deleteSelf the object must come from new. Without it
// the object may be on the stack.
class LoggingWnd : public CWnd {
 public:
  LoggingWnd(const char* name, bool deleteSelf) : m_name(name), m_deleteSelf(deleteSelf) {}
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The entries are written before the base class sees the message, because its handling of
    // WM_NCDESTROY can end in PostNcDestroy and delete this object. For the same reason no member
    // may be touched after the call below.
    if (message == WM_DESTROY) g_log->push_back(m_name + ":destroy");
    if (message == WM_NCDESTROY) g_log->push_back(m_name + ":ncdestroy");
    return CWnd::WindowProc(message, wParam, lParam);
  }
  void PostNcDestroy() override {
    // Logged before the delete, which takes m_name with it.
    g_log->push_back(m_name + ":post");
    if (m_deleteSelf) delete this;
  }

 private:
  std::string m_name;
  bool m_deleteSelf;
};

class WindowTableTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log = &log; }
  void TearDown() override { g_log = nullptr; }
  std::vector<std::string> log;
};

TEST_F(WindowTableTest, DestroyRunsParentThenChildrenAndDetectsStaleHandles) {
  CFrameWnd frame;
  ASSERT_TRUE(frame.Create(nullptr, "frame"));
  auto* child = new LoggingWnd("child", true);
  ASSERT_TRUE(child->Create(nullptr, "c", WS_VISIBLE, RECT{0, 0, 10, 10}, &frame, 7));
  LoggingWnd parent("parent", false);
  ASSERT_TRUE(parent.CreateEx(0, nullptr, "p", 0, 0, 0, 5, 5, nullptr, nullptr));
  // Copied now, because the child deletes itself with its window and child->m_hWnd cannot be read
  // later.
  HWND childHandle = child->m_hWnd;
  EXPECT_EQ(::GetDlgItem(frame.m_hWnd, 7), childHandle);
  EXPECT_EQ(::GetWindow(frame.m_hWnd, GW_CHILD), childHandle);
  EXPECT_TRUE(::DestroyWindow(childHandle));
  EXPECT_EQ(log, (std::vector<std::string>{"child:destroy", "child:ncdestroy", "child:post"}));
  EXPECT_FALSE(::IsWindow(childHandle));
  // A message to a destroyed window is answered with 0 and reaches no window procedure; the next
  // line expects a second destruction to fail.
  EXPECT_EQ(::SendMessageA(childHandle, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("x")), 0);
  EXPECT_FALSE(::DestroyWindow(childHandle));
  EXPECT_EQ(::GetWindow(frame.m_hWnd, GW_CHILD), nullptr);

  auto* grandChild = new LoggingWnd("inner", true);
  ASSERT_TRUE(grandChild->Create(nullptr, "i", 0, RECT{}, &parent, 1));
  log.clear();
  parent.DestroyWindow();
  // WM_DESTROY goes from the parent down, WM_NCDESTROY from the children up. The parent's object
  // is therefore still attached while its child is being deleted.
  EXPECT_EQ(log, (std::vector<std::string>{"parent:destroy", "inner:destroy", "inner:ncdestroy", "inner:post",
                                           "parent:ncdestroy", "parent:post"}));
  EXPECT_EQ(parent.m_hWnd, nullptr);
}

TEST_F(WindowTableTest, HandlesAreNeverReused) {
  CWnd first;
  ASSERT_TRUE(first.CreateEx(0, nullptr, "a", 0, 0, 0, 1, 1, nullptr, nullptr));
  HWND old = first.m_hWnd;
  first.DestroyWindow();
  CWnd second;
  ASSERT_TRUE(second.CreateEx(0, nullptr, "b", 0, 0, 0, 1, 1, nullptr, nullptr));
  // With reuse, a handle kept from the first window would silently name the second one.
  EXPECT_NE(second.m_hWnd, old);
  EXPECT_EQ(CWnd::FromHandlePermanent(old), nullptr);
}

TEST_F(WindowTableTest, TextStyleAndVisibility) {
  CFrameWnd frame;
  ASSERT_TRUE(frame.Create(nullptr, "title", WS_OVERLAPPEDWINDOW));
  CString text;
  frame.GetWindowText(text);
  EXPECT_EQ(text, "title");
  CWnd child;
  ASSERT_TRUE(child.Create(nullptr, nullptr, WS_VISIBLE, RECT{1, 2, 11, 22}, &frame, 3));
  // IsWindowVisible looks at the ancestors too, so the child's own WS_VISIBLE is not enough.
  EXPECT_FALSE(child.IsWindowVisible()) << "the frame is hidden";
  frame.ShowWindow(SW_SHOW);
  EXPECT_TRUE(child.IsWindowVisible());
  child.EnableWindow(FALSE);
  EXPECT_FALSE(child.IsWindowEnabled());
  EXPECT_TRUE(child.ModifyStyleEx(0, WS_EX_CLIENTEDGE));
  EXPECT_EQ(child.GetExStyle() & WS_EX_CLIENTEDGE, WS_EX_CLIENTEDGE);
  RECT client{};
  child.GetClientRect(&client);
  // The client area is the whole rectangle, 11 - 1 = 10 by 22 - 2 = 20, although the child has
  // just been given a client edge.
  EXPECT_EQ(client.right, 10);
  EXPECT_EQ(client.bottom, 20);
  EXPECT_EQ(CWnd::FromHandle(child.m_hWnd), &child);
  EXPECT_NE(CWnd::FromHandle(frame.m_hWnd), nullptr);
}

// ---- Class states ------------------------------------------------------------

int g_liveStates = 0;

// The constructor and destructor keep the count of living states. The byte array gives each type
// its size, and a write to its last byte shows that the whole object has storage.
template <size_t Size>
struct SizedState final : tavwin::WindowClassState {
  SizedState() { ++g_liveStates; }
  ~SizedState() override { --g_liveStates; }
  unsigned char bytes[Size] = {};
};

using SmallState = SizedState<8>;
using LargeState = SizedState<512>;

template <typename State>
LRESULT SizedStateProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // WM_NCCREATE comes before WM_CREATE, so the state is there for the messages that follow it.
  if (message == WM_NCCREATE) tavwin::InstallWindowState<State>(window);
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND CreateTopLevel(const char* className) {
  return CreateWindowExA(0, className, "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
}

TEST_F(WindowTableTest, ClassStatesOfAnySizeLiveAndDieWithTheirWindows) {
  tavwin::RegisterWindowClass("TestSmallState", &SizedStateProc<SmallState>);
  tavwin::RegisterWindowClass("TestLargeState", &SizedStateProc<LargeState>);
  HWND small = CreateTopLevel("TestSmallState");
  HWND large = CreateTopLevel("TestLargeState");
  ASSERT_TRUE(small && large);
  EXPECT_EQ(g_liveStates, 2);
  ASSERT_NE(tavwin::WindowState<SmallState>(small), nullptr);
  ASSERT_NE(tavwin::WindowState<LargeState>(large), nullptr);
  EXPECT_EQ(tavwin::WindowState<LargeState>(small), nullptr) << "a state is found by its exact type only";
  tavwin::WindowState<LargeState>(large)->bytes[511] = 1;

  // A state installed again replaces the one there, of either size.
  tavwin::InstallWindowState<LargeState>(small).bytes[511] = 2;
  // Each window now holds the type the other one had. The count stays at 2, so both replaced
  // states were destroyed.
  tavwin::InstallWindowState<SmallState>(large).bytes[7] = 3;
  EXPECT_EQ(g_liveStates, 2);
  EXPECT_EQ(tavwin::WindowState<SmallState>(small), nullptr);
  EXPECT_EQ(tavwin::WindowState<LargeState>(small)->bytes[511], 2);
  EXPECT_EQ(tavwin::WindowState<SmallState>(large)->bytes[7], 3);

  EXPECT_TRUE(DestroyWindow(small));
  EXPECT_TRUE(DestroyWindow(large));
  EXPECT_EQ(g_liveStates, 0);
}

}  // namespace
