// The user-action driver: what it refuses (and that a refusal changes
// nothing and is reported with the window tree), and the window dump.
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <tavwin/control_messages.h>
#include <tavwin/user_actions.h>
#include <tavwin/window_dump.h>
#include <tavwin/wnd.h>

#include "tests/platform/ui_test_support.h"

namespace {

// One window tree holds a control for each way an action can be refused. Id 1 occurs three times,
// once under top and once in each panel, so a case picks its target by the window it hands to
// UserActions as well as by the id.
class UserActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no case runs against a null
    // parent.
    ASSERT_TRUE(top.CreateEx(0, nullptr, "top", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
    Add(top.m_hWnd, WC_BUTTONA, 1, BS_AUTOCHECKBOX | WS_VISIBLE, "visible");
    Add(top.m_hWnd, WC_BUTTONA, 2, BS_AUTOCHECKBOX, "hidden");
    Add(top.m_hWnd, WC_BUTTONA, 3, BS_AUTOCHECKBOX | WS_VISIBLE | WS_DISABLED, "disabled");
    Add(top.m_hWnd, WC_EDITA, 4, WS_VISIBLE, "edit");
    // A group box is a window of class Button too, so a check of the class alone would let a click
    // on it pass.
    Add(top.m_hWnd, WC_BUTTONA, 5, BS_GROUPBOX | WS_VISIBLE, "frame");
    Add(top.m_hWnd, WC_COMBOBOXA, 6, CBS_DROPDOWNLIST | WS_VISIBLE, "");
    Add(top.m_hWnd, WC_TABCONTROLA, 7, WS_VISIBLE, "");
    // The panels are made from the class name without a CWnd object. That is why the dump expects
    // "(CWnd)" on the top window's line and not on the line of id 8.
    disabledPanel = Add(top.m_hWnd, kTavMfcWindowClass, 8, WS_VISIBLE | WS_DISABLED, "disabled panel");
    hiddenPanel = Add(top.m_hWnd, kTavMfcWindowClass, 9, 0, "hidden panel");
    // Both inner check boxes are visible and enabled by their own styles, so a refusal to click
    // them can come only from the panel around them.
    Add(disabledPanel, WC_BUTTONA, 1, BS_AUTOCHECKBOX | WS_VISIBLE, "inside");
    Add(hiddenPanel, WC_BUTTONA, 1, BS_AUTOCHECKBOX | WS_VISIBLE, "inside");
  }

  // For a child window the menu argument of CreateWindowExA carries the control id. The cast
  // through UINT_PTR widens the int to pointer size first.
  static HWND Add(HWND parent, const char* className, int id, DWORD style, const char* text) {
    return CreateWindowExA(0, className, text, WS_CHILD | style, 0, 0, 50, 20, parent,
                           reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
  }

 public:  // reached by the cases' lambdas
  // The lambdas reach these through a UserActionsTest reference, which C++ does not allow for
  // protected members, even from the derived class that TEST_F makes.
  CWnd top;
  HWND disabledPanel = nullptr;
  HWND hiddenPanel = nullptr;
};

TEST_F(UserActionsTest, ActionsAUserCouldNotTakeAreRefusedReportedAndChangeNothing) {
  // The cases run in order on one window tree, so what a case changes stays for the later ones.
  // Edit 4 is hidden near the end, after "wrong class" has clicked it while it was visible.
  const struct {
    const char* name;
    std::function<bool(UserActionsTest&)> act;
    const char* reason;
  } cases[] = {
      {"missing control", [](UserActionsTest& t) { return tavwin::UserActions(t.top.m_hWnd).Click(99); },
       "it has no such control"},
      {"wrong class", [](UserActionsTest& t) { return tavwin::UserActions(t.top.m_hWnd).Click(4); },
       "it is not a Button"},
      {"hidden", [](UserActionsTest& t) { return tavwin::UserActions(t.top.m_hWnd).Click(2); }, "it is hidden"},
      {"disabled", [](UserActionsTest& t) { return tavwin::UserActions(t.top.m_hWnd).Click(3); }, "it is disabled"},
      {"group box", [](UserActionsTest& t) { return tavwin::UserActions(t.top.m_hWnd).Click(5); },
       "a group box takes no clicks"},
      {"inside a disabled window", [](UserActionsTest& t) { return tavwin::UserActions(t.disabledPanel).Click(1); },
       "a window around it is disabled"},
      {"inside a hidden window", [](UserActionsTest& t) { return tavwin::UserActions(t.hiddenPanel).Click(1); },
       "it is hidden"},
      {"no such item", [](UserActionsTest& t) { return tavwin::UserActions(t.top.m_hWnd).Select(6, 0); },
       "the list has no such item"},
      {"no such text", [](UserActionsTest& t) { return tavwin::UserActions(t.top.m_hWnd).SelectText(6, "x"); },
       "the list has no such item"},
      {"no such tab", [](UserActionsTest& t) { return tavwin::UserActions(t.top.m_hWnd).ClickTab(7, 0); },
       "there is no such tab"},
      {"typing into a hidden edit",
       [](UserActionsTest& t) {
         ::ShowWindow(::GetDlgItem(t.top.m_hWnd, 4), SW_HIDE);
         return tavwin::UserActions(t.top.m_hWnd).Type(4, "typed");
       },
       "it is hidden"},
      {"a key without focus",
       [](UserActionsTest&) {
         ::SetFocus(nullptr);
         // No root window is given, since a key goes to the window with the focus, which the line
         // before has taken away.
         return tavwin::UserActions(nullptr).PressKey(VK_RETURN);
       },
       "no window has the focus"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new collector for each case makes the count of one below belong to that case alone.
    tavtest::ActionFailureCollector refused;
    EXPECT_FALSE(c.act(*this));
    // This has to be an ASSERT, because the next line indexes the first report.
    ASSERT_EQ(refused.Reports().size(), 1u);
    EXPECT_NE(refused.Reports()[0].find(c.reason), std::string::npos) << refused.Reports()[0];
  }
  // An auto check box flips when it is clicked, so a click that got through would read 1 here
  // instead of 0.
  for (int id : {2, 3}) EXPECT_EQ(::SendDlgItemMessageA(top.m_hWnd, id, BM_GETCHECK, 0, 0), 0);
  EXPECT_EQ(::SendMessageA(::GetDlgItem(disabledPanel, 1), BM_GETCHECK, 0, 0), 0);
  char text[16] = "";
  ::GetDlgItemTextA(top.m_hWnd, 4, text, sizeof text);
  EXPECT_STREQ(text, "edit");
}

TEST_F(UserActionsTest, ARefusalReportNamesTheActionTheControlAndTheWindowTree) {
  tavtest::ActionFailureCollector refused;
  tavwin::UserActions(top.m_hWnd).Click(3);
  ASSERT_EQ(refused.Reports().size(), 1u);
  const std::string& report = refused.Reports()[0];
  // rfind with position 0 can match only at the start, so this tests a prefix: the reason comes
  // first and the window tree follows it.
  EXPECT_EQ(report.rfind("Click (control 3) refused on Button \"disabled\" id=3: it is disabled\n", 0), 0u) << report;
  EXPECT_NE(report.find("TavMfcWnd (CWnd) \"top\"\n"), std::string::npos) << report;
}

TEST_F(UserActionsTest, TheDumpShowsEachWindowWithItsState) {
  ::SendDlgItemMessageA(top.m_hWnd, 1, BM_SETCHECK, BST_CHECKED, 0);
  ::SendDlgItemMessageA(top.m_hWnd, 6, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("\x83\x41"));
  ::SendDlgItemMessageA(top.m_hWnd, 6, CB_SETCURSEL, 0, 0);
  ::SendDlgItemMessageA(top.m_hWnd, 4, EM_LIMITTEXT, 5, 0);
  const std::string dump = tavwin::DumpWindowTree(top.m_hWnd);
  // A leading line break and the indentation pin a line's start and its depth: two blanks for a
  // child of the top window, four for the button inside the panel. The combo box text goes in as
  // the bytes 83 41 and is expected as "ア", so the dump does not pass the bytes through unchanged.
  for (const char* line : {
           "TavMfcWnd (CWnd) \"top\"\n",
           "\n  Button id=1 \"visible\" auto check box checked\n",
           "\n  Button id=2 \"hidden\" hidden auto check box\n",
           "\n  Button id=3 \"disabled\" disabled auto check box\n",
           "\n  Edit id=4 \"edit\" limit=5\n",
           "\n  ComboBox id=6 \"ア\" items=[\"ア\"] sel=0\n",
           "\n  TavMfcWnd id=8 \"disabled panel\" disabled\n    Button id=1 \"inside\" auto check box\n",
       }) {
    EXPECT_NE(dump.find(line), std::string::npos) << line << "\nin\n" << dump;
  }
  EXPECT_EQ(tavwin::DumpWindowTree(nullptr), "(no window)\n");
}

}  // namespace
