// Tab and Shift+Tab in the dialog manager: the focus moves through the
// visible, enabled tab stops in z-order, wrapping round, and into the
// controls of a control parent such as a property sheet inside a form view
// and its active page.
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <tavwin/control_messages.h>
#include <tavwin/dialog.h>
#include <tavwin/form_view.h>
#include <tavwin/frame_wnd.h>
#include <tavwin/property_sheet.h>
#include <tavwin/user_actions.h>

#include "tests/platform/ui_test_support.h"

namespace {

using tavtest::Control;

constexpr UINT kDialogTemplate = 7401;
constexpr UINT kViewTemplate = 7402;
constexpr UINT kPageTemplate = 7403;
constexpr int kTabControl = 0x3020;

// One press of Tab: the window that has the focus before it, and the name of the one expected to
// have it after.
struct Step {
  const char* from;
  bool shift;
  const char* to;
};

// Presses Tab (with Shift held when asked) in the window that has the focus.
void PressTab(bool shift) {
  if (shift) {
    // Shift stays down for as long as this object lives, so it is released at the end of the block
    // and cannot affect the next step.
    tavwin::HeldKey held(VK_SHIFT);
    EXPECT_TRUE(tavwin::UserActions(nullptr).PressKey(VK_TAB));
  } else {
    EXPECT_TRUE(tavwin::UserActions(nullptr).PressKey(VK_TAB));
  }
}

std::string NameOf(const std::map<std::string, HWND>& windows, HWND window) {
  for (const auto& [name, handle] : windows) {
    if (handle == window) return name;
  }
  // A readable answer for a focus outside the map, so a failed step names its kind instead of
  // showing a bare handle.
  return "(another window)";
}

void RunSteps(const std::map<std::string, HWND>& windows, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.shift ? "Shift+Tab" : "Tab") + " from " + step.from);
    // The focus is set anew for every step, so one wrong move does not upset the steps after it. A
    // name missing from the map makes at() throw.
    SetFocus(windows.at(step.from));
    PressTab(step.shift);
    EXPECT_EQ(NameOf(windows, GetFocus()), step.to);
  }
}

class TabOrderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Just three items can be reached by Tab: 10, 14 and 15. The label and the check box 13 lack
    // WS_TABSTOP, edit 11 is disabled and edit 12 is not visible, so each reason for being passed
    // over occurs.
    tavtest::RegisterTestDialog(
        kDialogTemplate,
        tavtest::PopupDialog(
            "Tabs",
            {Control(WC_STATICA, -1, "Label", WS_VISIBLE), Control(WC_EDITA, 10, "abc", WS_VISIBLE | WS_TABSTOP),
             Control(WC_EDITA, 11, "", WS_VISIBLE | WS_TABSTOP | WS_DISABLED), Control(WC_EDITA, 12, "", WS_TABSTOP),
             Control(WC_BUTTONA, 13, "no stop", WS_VISIBLE | BS_AUTOCHECKBOX),
             Control(WC_BUTTONA, 14, "Go", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON),
             Control(WC_BUTTONA, 15, "radio", WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON)}));
    tavtest::RegisterTestDialog(
        kViewTemplate, tavtest::ChildDialog({Control(WC_EDITA, 1, "", WS_VISIBLE | WS_TABSTOP),
                                             Control(WC_BUTTONA, 2, "Go", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON)},
                                            300, 200));
    // Of these, edit 20 is the one stop; edit 21 is disabled and check box 22 has no WS_TABSTOP.
    tavtest::RegisterTestDialog(kPageTemplate,
                                tavtest::ChildDialog({Control(WC_EDITA, 20, "", WS_VISIBLE | WS_TABSTOP),
                                                      Control(WC_EDITA, 21, "", WS_VISIBLE | WS_TABSTOP | WS_DISABLED),
                                                      Control(WC_BUTTONA, 22, "no stop", WS_VISIBLE | BS_AUTOCHECKBOX)},
                                                     200, 100));
  }
};

TEST_F(TabOrderTest, TabAndShiftTabMoveThroughTheVisibleEnabledTabStopsOfADialog) {
  CDialog dialog(kDialogTemplate);
  ASSERT_TRUE(dialog.Create(kDialogTemplate));
  dialog.ShowWindow(SW_SHOW);
  // The disabled and the hidden edit are left out, so a focus that landed on either would be
  // reported as another window.
  const std::map<std::string, HWND> windows = {
      {"edit", GetDlgItem(dialog.m_hWnd, 10)},
      {"check", GetDlgItem(dialog.m_hWnd, 13)},
      {"button", GetDlgItem(dialog.m_hWnd, 14)},
      {"radio", GetDlgItem(dialog.m_hWnd, 15)},
      {"dialog", dialog.m_hWnd},
  };
  // A window that is no stop still has a place in the order: from the check box, Tab finds the
  // button after it and Shift+Tab the edit before it. From the dialog itself the search begins at
  // the first or the last stop.
  RunSteps(windows, {
                        {"edit", false, "button"},
                        {"button", false, "radio"},
                        {"radio", false, "edit"},  // round again, past the disabled and the hidden edit
                        {"edit", true, "radio"},
                        {"radio", true, "button"},
                        {"check", false, "button"},  // from a control that is no stop itself
                        {"check", true, "edit"},
                        {"dialog", false, "edit"},
                        {"dialog", true, "radio"},
                    });
  // From the radio button Tab goes round to the edit holding "abc". Its text is then selected, so
  // the typed x replaces it; with no selection the x would be added to "abc".
  SetFocus(windows.at("radio"));
  PressTab(false);
  SendMessageA(windows.at("edit"), WM_CHAR, 'x', 0);
  char text[8] = "";
  GetWindowTextA(windows.at("edit"), text, sizeof text);
  EXPECT_STREQ(text, "x") << "Tab into an edit selects its text";
  dialog.DestroyWindow();
}

class PlainFormView : public CFormView {
 public:
  PlainFormView() : CFormView(kViewTemplate) {}
};

TEST_F(TabOrderTest, TabGoesIntoAPropertySheetOfAFormViewAndItsActivePageAndBack) {
  CFrameWnd frame;
  ASSERT_TRUE(frame.Create(nullptr, "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, RECT{0, 0, 800, 600}));
  // On the heap and never deleted here, because a view deletes itself when its window is
  // destroyed.
  auto* view = new PlainFormView;
  ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, RECT{0, 0, 600, 400}, &frame, AFX_IDW_PANE_FIRST));
  CPropertyPage first(kPageTemplate);
  CPropertyPage second(kPageTemplate);
  CPropertySheet sheet;
  sheet.AddPage(&first);
  sheet.AddPage(&second);
  // WS_EX_CONTROLPARENT is what lets the search go down into the sheet's controls rather than
  // treat the sheet as a single stop.
  ASSERT_TRUE(sheet.Create(view, WS_CHILD | WS_VISIBLE | WS_TABSTOP, WS_EX_CONTROLPARENT));
  // The second page has no window yet, since it has not been activated, so its edit cannot be
  // listed here.
  std::map<std::string, HWND> windows = {
      {"view edit", GetDlgItem(view->m_hWnd, 1)},      {"view button", GetDlgItem(view->m_hWnd, 2)},
      {"tabs", GetDlgItem(sheet.m_hWnd, kTabControl)}, {"first edit", GetDlgItem(first.m_hWnd, 20)},
      {"first check", GetDlgItem(first.m_hWnd, 22)},
  };
  // The whole round is view edit, view button, tabs, first edit and back. The sheet was made last,
  // so its stops follow those of the view.
  RunSteps(windows, {
                        {"view edit", false, "view button"},
                        {"view button", false, "tabs"},
                        {"tabs", false, "first edit"},
                        {"first edit", false, "view edit"},  // out of the sheet, round to the view's first
                        {"first check", false, "view edit"},
                        {"view edit", true, "first edit"},
                        {"first edit", true, "tabs"},
                        {"tabs", true, "view button"},
                    });
  // Makes the second page's window and hides the first page, which changes where the round leads.
  ASSERT_TRUE(tavwin::UserActions(sheet.m_hWnd).ClickTab(kTabControl, 1));
  windows["second edit"] = GetDlgItem(second.m_hWnd, 20);
  // Shift+Tab from the view's edit goes to the last stop of the round, now on the second page.
  RunSteps(windows, {
                        {"tabs", false, "second edit"},  // the hidden first page has no stops
                        {"view edit", true, "second edit"},
                    });
  // Takes the view, the sheet and the page windows with it while the page and sheet objects on the
  // stack still exist.
  frame.DestroyWindow();
}

}  // namespace
