// Property sheets: pages created on their first activation, the order of
// leaving, creating and activating, tab clicks, and removing pages.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tavwin/control_messages.h>
#include <tavwin/property_sheet.h>
#include <tavwin/user_actions.h>

#include "tests/platform/ui_test_support.h"

namespace {

using tavtest::Control;

constexpr UINT kSmallPage = 7201;
constexpr UINT kLargePage = 7202;
// The id by which the sheet's tab control is looked up for clicks.
constexpr int kTabControl = 0x3020;

// All pages of a test write to one log held by reference, so the order of calls across pages can
// be compared. The log must outlive the pages.
class LoggingPage : public CPropertyPage {
 public:
  LoggingPage(const char* name, std::vector<std::string>& log, UINT templateId = kSmallPage)
      : CPropertyPage(templateId), m_name(name), m_log(log) {}

  bool refuseToLeave = false;

  BOOL OnInitDialog() override {
    m_log.push_back(m_name + ":init");
    return CPropertyPage::OnInitDialog();
  }
  BOOL OnSetActive() override {
    m_log.push_back(m_name + ":setactive");
    return CPropertyPage::OnSetActive();
  }
  BOOL OnKillActive() override {
    m_log.push_back(m_name + ":killactive");
    // The attempt is logged before the refusal, so a page that stays still shows that it was
    // asked.
    return refuseToLeave ? FALSE : CPropertyPage::OnKillActive();
  }

 private:
  std::string m_name;
  std::vector<std::string>& m_log;
};

// Notes the handle and the extended style at the moment of subclassing, since looking after Create
// could not show whether they were already in place then.
class LoggingSheet : public CPropertySheet {
 public:
  HWND subclassedAs = nullptr;
  DWORD exStyleThen = 0;

 protected:
  void PreSubclassWindow() override {
    subclassedAs = m_hWnd;
    exStyleThen = GetExStyle();
    CPropertySheet::PreSubclassWindow();
  }
};

class PropertySheetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Two sizes, 100 by 50 and 200 by 100 dialog units, so that a test can see which of them
    // determines the sheet.
    tavtest::RegisterTestDialog(kSmallPage, tavtest::ChildDialog({Control(WC_EDITA, 1, "", WS_VISIBLE)}, 100, 50));
    auto large = tavtest::ChildDialog({Control(WC_EDITA, 1, "", WS_VISIBLE)}, 200, 100);
    large.caption = "Large";
    tavtest::RegisterTestDialog(kLargePage, large);
  }
  void SetUp() override {
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400, nullptr, nullptr));
    // The pages take the indexes 0, 1 and 2 in this order; b is the large one.
    for (auto* page : {&a, &b, &c}) sheet.AddPage(page);
  }
  // The sheet is a child of this window, so its window and those of the pages go too, while their
  // objects still exist.
  void TearDown() override { parent.DestroyWindow(); }

  void CreateSheet() {
    ASSERT_TRUE(sheet.Create(&parent, WS_CHILD | WS_VISIBLE, WS_EX_CONTROLPARENT));
    // Drops what creation logged, "A:init" and "A:setactive", so that a test sees just the effect
    // of its own steps.
    log.clear();
  }
  bool ClickTab(int index) { return tavwin::UserActions(sheet.m_hWnd).ClickTab(kTabControl, index); }
  int TabCount() { return sheet.GetTabControl()->GetItemCount(); }

  // The order of these members matters: they are destroyed in reverse, so the sheet goes before
  // the pages it points to, and the pages before the log they write to.
  std::vector<std::string> log;
  LoggingPage a{"A", log};
  LoggingPage b{"B", log, kLargePage};
  LoggingPage c{"C", log};
  LoggingSheet sheet;
  CWnd parent;
};

TEST_F(PropertySheetTest, CreationSubclassesTheSheetAndActivatesTheFirstPageOnly) {
  ASSERT_TRUE(sheet.Create(&parent, WS_CHILD | WS_VISIBLE, WS_EX_CONTROLPARENT));
  EXPECT_EQ(log, (std::vector<std::string>{"A:init", "A:setactive"}));
  EXPECT_EQ(sheet.subclassedAs, sheet.m_hWnd) << "PreSubclassWindow runs as the window is made";
  EXPECT_TRUE(sheet.exStyleThen & WS_EX_CONTROLPARENT);
  EXPECT_NE(a.m_hWnd, nullptr);
  EXPECT_EQ(b.m_hWnd, nullptr) << "a page is made when it is first activated";
  EXPECT_EQ(c.m_hWnd, nullptr);
  EXPECT_EQ(a.GetParent(), &sheet);
  EXPECT_TRUE(a.IsWindowVisible());
  EXPECT_EQ(sheet.GetActiveIndex(), 0);
  EXPECT_EQ(TabCount(), 3);
  EXPECT_EQ(sheet.GetTabControl()->GetCurSel(), 0);
  char caption[16] = "";
  // The text is copied into the caller's buffer, so both the pointer and its capacity have to be
  // given. Item 1 is page b, with the caption of the large template.
  TCITEM item{};
  item.mask = TCIF_TEXT;
  item.pszText = caption;
  item.cchTextMax = sizeof caption;
  sheet.GetTabControl()->GetItem(1, &item);
  EXPECT_STREQ(caption, "Large") << "a tab shows its page's caption";

  RECT sheetRect{};
  RECT pageRect{};
  sheet.GetClientRect(&sheetRect);
  a.GetClientRect(&pageRect);
  EXPECT_GE(sheetRect.right, 300) << "the sheet holds the largest page";
  // Page a has the small template but is stretched to the space of the largest: 200 by 100 units
  // come to 300 by 150 pixels, where its own size would give 150 by 75.
  EXPECT_EQ(pageRect.right, 300);
  EXPECT_EQ(pageRect.bottom, 150);
}

TEST_F(PropertySheetTest, SwitchingLeavesTheOldPageBeforeTheNewOneIsMadeAndActivated) {
  CreateSheet();
  EXPECT_TRUE(ClickTab(2));
  // The old page is asked before the new one is made, so a refusal costs no needless window.
  EXPECT_EQ(log, (std::vector<std::string>{"A:killactive", "C:init", "C:setactive"}));
  EXPECT_FALSE(a.IsWindowVisible());
  EXPECT_TRUE(c.IsWindowVisible());
  EXPECT_EQ(sheet.GetActivePage(), &c);
  log.clear();
  EXPECT_TRUE(sheet.SetActivePage(0));
  EXPECT_EQ(log, (std::vector<std::string>{"C:killactive", "A:setactive"})) << "made once";
  EXPECT_EQ(sheet.GetTabControl()->GetCurSel(), 0);
}

TEST_F(PropertySheetTest, APageThatRefusesToBeLeftStaysActive) {
  CreateSheet();
  a.refuseToLeave = true;
  // The click itself succeeds even though the page stays, so the result of ClickTab does not tell
  // whether the page changed. SetActivePage does tell, with FALSE.
  EXPECT_TRUE(ClickTab(1));
  EXPECT_FALSE(sheet.SetActivePage(2));
  EXPECT_EQ(log, (std::vector<std::string>{"A:killactive", "A:killactive"}));
  EXPECT_EQ(sheet.GetActiveIndex(), 0);
  // The tab selection must agree with the page still shown, although another tab was clicked.
  EXPECT_EQ(sheet.GetTabControl()->GetCurSel(), 0);
  EXPECT_EQ(b.m_hWnd, nullptr);
}

TEST_F(PropertySheetTest, RemovingTheActivePageActivatesItsNeighbourAndDestroysOnlyTheWindow) {
  CreateSheet();
  EXPECT_TRUE(ClickTab(2));
  log.clear();
  // Page c is the last, so the active place falls to index 1. Page b has never been shown, hence
  // its "init" here.
  sheet.RemovePage(2);
  EXPECT_EQ(log, (std::vector<std::string>{"C:killactive", "B:init", "B:setactive"})) << "the page before it";
  EXPECT_EQ(c.m_hWnd, nullptr) << "its window is gone, the object stays";
  EXPECT_EQ(sheet.GetPageCount(), 2);
  EXPECT_EQ(TabCount(), 2);
  EXPECT_EQ(sheet.GetActivePage(), &b);
  EXPECT_EQ(sheet.GetTabControl()->GetCurSel(), 1);

  EXPECT_TRUE(sheet.SetActivePage(0));
  log.clear();
  // With index 0 removed there is no page before it, so b takes over and moves from index 1 to 0.
  // Its window exists already, so no "init" is logged.
  sheet.RemovePage(&a);
  EXPECT_EQ(log, (std::vector<std::string>{"A:killactive", "B:setactive"})) << "the first page hands over to the next";
  EXPECT_EQ(sheet.GetActiveIndex(), 0);
  EXPECT_EQ(sheet.GetActivePage(), &b);
  EXPECT_EQ(a.m_hWnd, nullptr);

  log.clear();
  // The last remaining page is removed without being asked to leave, and no page is active
  // afterwards: index -1 and a null pointer.
  sheet.RemovePage(0);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(sheet.GetActiveIndex(), -1);
  EXPECT_EQ(sheet.GetActivePage(), nullptr);
  EXPECT_EQ(TabCount(), 0);
}

TEST_F(PropertySheetTest, RemovingAPageBeforeTheActiveOneKeepsTheActivePage) {
  CreateSheet();
  EXPECT_TRUE(ClickTab(2));
  log.clear();
  // The active page c moves from index 2 to 1, and the tab selection has to follow. No page is
  // left or activated, so the log stays empty.
  sheet.RemovePage(0);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(a.m_hWnd, nullptr);
  EXPECT_EQ(sheet.GetActivePage(), &c);
  EXPECT_EQ(sheet.GetActiveIndex(), 1);
  EXPECT_EQ(sheet.GetTabControl()->GetCurSel(), 1);
}

TEST_F(PropertySheetTest, PagesAddedOrRemovedBeforeCreationShapeTheSheet) {
  LoggingPage d{"D", log};
  sheet.AddPage(&d);
  sheet.RemovePage(&b);
  // The list is now a, c, d, so index 2 is d. Without a window the choice is just remembered;
  // creation then opens on d and never makes a.
  EXPECT_TRUE(sheet.SetActivePage(2));
  CreateSheet();
  EXPECT_EQ(sheet.GetActivePage(), &d);
  EXPECT_EQ(TabCount(), 3);
  EXPECT_EQ(a.m_hWnd, nullptr);
  LoggingPage e{"E", log};
  sheet.AddPage(&e);
  EXPECT_EQ(TabCount(), 4);
  EXPECT_EQ(e.m_hWnd, nullptr);
  sheet.DestroyWindow();  // before the pages of this test go
}

TEST_F(PropertySheetTest, TheTabControlClipsItsSiblingsSoThatThePagesOverItShow) {
  CreateSheet();
  // Page and tab control are siblings that overlap. With this style the tab control leaves the
  // page's area out when it paints, instead of covering it.
  EXPECT_TRUE(sheet.GetTabControl()->GetStyle() & WS_CLIPSIBLINGS);
  EXPECT_FALSE(a.GetStyle() & WS_CLIPSIBLINGS);
}

}  // namespace
