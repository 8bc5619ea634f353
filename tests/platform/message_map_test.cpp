// Message maps: the entry macros, the routing through OnCmdMsg and the
// chaining of a derived class's map to its base's.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tavwin/control_messages.h>
#include <tavwin/frame_wnd.h>
#include <tavwin/user_actions.h>
#include <tavwin/view.h>

#include "tests/platform/ui_test_support.h"

namespace {

// The handlers write what they were called with into the log, so a test can compare which entry
// ran and in what order. OnApp is the exception: it answers with the sum of its parameters and
// logs nothing.
class Target : public CWnd {
 public:
  std::vector<std::string> log;

 protected:
  afx_msg void OnClicked() { log.push_back("clicked"); }
  afx_msg void OnButtonRange(UINT id) { log.push_back("button " + std::to_string(id)); }
  afx_msg void OnEditRange(UINT id) { log.push_back("edit " + std::to_string(id)); }
  afx_msg void OnSelChange() { log.push_back("selchange"); }
  afx_msg void OnEditChange() { log.push_back("change"); }
  afx_msg void OnDoubleClick(NMHDR* header, LRESULT* result) {
    log.push_back("dblclk " + std::to_string(header->idFrom));
    *result = 7;
  }
  afx_msg void OnWindowPosChanging(WINDOWPOS* pos) {
    log.push_back("poschanging " + std::to_string(pos->cx));
    // The base handler still gets the structure, so the default treatment of the size change is
    // kept.
    CWnd::OnWindowPosChanging(pos);
  }
  afx_msg LRESULT OnApp(WPARAM wParam, LPARAM lParam) { return static_cast<LRESULT>(wParam) + lParam; }

  DECLARE_MESSAGE_MAP()
};

// The two ranges cover the same ids, 20 to 22, and differ in the notification code alone. Id 21
// gives "button 21" for BN_CLICKED and "edit 21" for EN_CHANGE, so a lookup by id alone would pick
// the wrong handler.
BEGIN_MESSAGE_MAP(Target, CWnd)
  ON_BN_CLICKED(10, &Target::OnClicked)
  ON_CONTROL_RANGE(BN_CLICKED, 20, 22, &Target::OnButtonRange)
  ON_CONTROL_RANGE(EN_CHANGE, 20, 22, &Target::OnEditRange)
  ON_CBN_SELCHANGE(30, &Target::OnSelChange)
  ON_EN_CHANGE(40, &Target::OnEditChange)
  ON_NOTIFY(NM_DBLCLK, 50, &Target::OnDoubleClick)
  ON_WM_WINDOWPOSCHANGING()
  ON_MESSAGE(WM_APP + 1, &Target::OnApp)
END_MESSAGE_MAP()

class Derived : public Target {
 protected:
  // Claims id 10, which the base map also has, so that the order of the two maps can be observed.
  afx_msg void OnOwnClick() { log.push_back("derived clicked"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Derived, Target)
  ON_BN_CLICKED(10, &Derived::OnOwnClick)
END_MESSAGE_MAP()

int NotifyCode(UINT code) { return MAKELONG(code, WM_NOTIFY); }

TEST(MessageMapTest, OnCmdMsgMatchesMessageCodeAndIdRange) {
  // NotifyCode puts WM_NOTIFY in the high word and the low 16 bits of the code in the low word.
  // NM_DBLCLK is -3, so 0xFFFD is kept and the high word tells a notification from a command.
  NMHDR header{nullptr, 50, NM_DBLCLK};
  LRESULT result = 0;
  // Bundles the header with the place for the answer; the handler's 7 reaches result through this
  // pointer.
  AFX_NOTIFY notify{&result, &header};
  // A null logged means that the log must stay empty. Ids 19 and 23 lie just outside the range 20
  // to 22, whose ends 20 and 22 both belong to it.
  const struct {
    UINT id;
    int code;
    void* extra;
    bool handled;
    const char* logged;
  } cases[] = {
      {10, BN_CLICKED, nullptr, true, "clicked"},
      {10, EN_CHANGE, nullptr, false, nullptr},
      {10, CN_UPDATE_COMMAND_UI, nullptr, false, nullptr},
      {19, BN_CLICKED, nullptr, false, nullptr},
      {20, BN_CLICKED, nullptr, true, "button 20"},
      {22, BN_CLICKED, nullptr, true, "button 22"},
      {23, BN_CLICKED, nullptr, false, nullptr},
      {21, EN_CHANGE, nullptr, true, "edit 21"},
      {30, CBN_SELCHANGE, nullptr, true, "selchange"},
      {30, BN_CLICKED, nullptr, false, nullptr},
      {40, EN_CHANGE, nullptr, true, "change"},
      {50, NotifyCode(NM_DBLCLK), &notify, true, "dblclk 50"},
      {50, NotifyCode(NM_DBLCLK), nullptr, false, nullptr},  // a notification without its record
      {50, NotifyCode(NM_CLICK), &notify, false, nullptr},
      {50, static_cast<int>(NM_DBLCLK), &notify, false, nullptr},  // not as WM_COMMAND
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " code " + std::to_string(c.code));
    // A new target for each case keeps earlier entries out of the log. It has no window: the
    // routing works on the object and its map.
    Target target;
    EXPECT_EQ(target.OnCmdMsg(c.id, c.code, c.extra, nullptr), c.handled ? TRUE : FALSE);
    EXPECT_EQ(target.log, c.logged ? std::vector<std::string>{c.logged} : std::vector<std::string>{});
  }
  EXPECT_EQ(result, 7);
}

TEST(MessageMapTest, DerivedMapComesFirstAndChainsToItsBase) {
  // Id 10 is in both maps: the derived entry runs and the base's does not run after it. Id 21 is
  // found in the base map alone.
  Derived derived;
  EXPECT_TRUE(derived.OnCmdMsg(10, BN_CLICKED, nullptr, nullptr));
  EXPECT_TRUE(derived.OnCmdMsg(21, BN_CLICKED, nullptr, nullptr));
  EXPECT_EQ(derived.log, (std::vector<std::string>{"derived clicked", "button 21"}));
}

TEST(MessageMapTest, HandlerInformationReportsTheEntryWithoutCallingIt) {
  Derived derived;
  // Passing this record turns the call into a question: the entry is looked up and filled in but
  // not run. The target is the derived object although the entry, 20 to 22, stands in its base's
  // map.
  AFX_CMDHANDLERINFO info{nullptr, nullptr};
  EXPECT_TRUE(derived.OnCmdMsg(22, BN_CLICKED, nullptr, &info));
  EXPECT_EQ(info.pTarget, &derived);
  ASSERT_NE(info.pEntry, nullptr);
  EXPECT_EQ(info.pEntry->nID, 20u);
  EXPECT_EQ(info.pEntry->nLastID, 22u);
  EXPECT_TRUE(derived.log.empty());
}

TEST(MessageMapTest, WindowMessagesAndControlNotificationsReachTheMap) {
  Target target;
  ASSERT_TRUE(target.CreateEx(0, nullptr, "target", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
  // For a child window the menu parameter carries the control id, by which the map and GetDlgItem
  // find it.
  const auto child = [&](const char* className, int id, DWORD style) {
    return CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 50, 20, target.m_hWnd,
                           reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
  };
  child(WC_BUTTONA, 10, BS_PUSHBUTTON);
  child(WC_BUTTONA, 21, BS_AUTOCHECKBOX);
  HWND edit = child(WC_EDITA, 40, 0);
  child(WC_COMBOBOXA, 30, CBS_DROPDOWNLIST);
  HWND list = child(WC_LISTVIEWA, 50, LVS_REPORT);
  // The combo box and the list each need an item before the user actions below can select or
  // double-click index 0.
  SendMessageA(GetDlgItem(target.m_hWnd, 30), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("item"));
  LVITEMA row{};
  row.mask = LVIF_TEXT;
  row.pszText = const_cast<char*>("row");
  SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&row));

  tavwin::UserActions ui(target.m_hWnd);
  EXPECT_TRUE(ui.Click(10));
  EXPECT_TRUE(ui.Click(21));
  // Setting an edit's text from code raises EN_CHANGE as typing does, which accounts for "change"
  // in the log.
  SetWindowTextA(edit, "programmatic");
  EXPECT_TRUE(ui.Select(30, 0));
  EXPECT_TRUE(ui.DoubleClickRow(50, 0));
  // Without SWP_NOSIZE the new width, 123, is passed to the handler before the size is applied.
  target.SetWindowPos(nullptr, 0, 0, 123, 45, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(target.SendMessage(WM_APP + 1, 2, 3), 5);
  EXPECT_EQ(target.log,
            (std::vector<std::string>{"clicked", "button 21", "change", "selchange", "dblclk 50", "poschanging 123"}));
}

class CommandView : public CView {
 public:
  // Counts how often command 7 arrives, which separates a routed command from one that was merely
  // answered.
  int clicks = 0;

 protected:
  afx_msg void OnCommand7() { ++clicks; }
  void PostNcDestroy() override {}  // lives on the test's stack
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CommandView, CView)
  ON_COMMAND(7, &CommandView::OnCommand7)
END_MESSAGE_MAP()

TEST(MessageMapTest, AFrameRoutesCommandsToItsActiveViewFirst) {
  CFrameWnd frame;
  ASSERT_TRUE(frame.Create(nullptr, "frame"));
  CommandView view;
  ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD, RECT{0, 0, 10, 10}, &frame, AFX_IDW_PANE_FIRST));
  // Being a child of the frame is not enough: until the view is made active, the frame does not
  // offer it the command.
  EXPECT_FALSE(frame.OnCmdMsg(7, CN_COMMAND, nullptr, nullptr));
  frame.SetActiveView(&view);
  EXPECT_TRUE(frame.OnCmdMsg(7, CN_COMMAND, nullptr, nullptr));
  EXPECT_EQ(view.clicks, 1);
  // The frame has to forget the view as its window goes, because the view object is destroyed
  // before the frame and the pointer would be left dangling.
  view.DestroyWindow();
  EXPECT_EQ(frame.GetActiveView(), nullptr);
}

}  // namespace
