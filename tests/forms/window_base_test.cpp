// The window bases of the plug-in: the dialog's keys and OK, the form
// view's shared initial update, the property page's enabling and the sheet's
// page operations, and the two helpers.
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tavwin/control_messages.h>
#include <tavwin/data_exchange.h>
#include <tavwin/edit.h>
#include <tavwin/modal_driver.h>
#include <tavwin/user_actions.h>

#include "core/zovap_document.h"
#include "forms/window_helpers.h"
#include "forms/zovap_dialog.h"
#include "forms/zovap_property_page.h"
#include "forms/zovap_property_sheet.h"
#include "tests/forms/test_form_view.h"
#include "tests/platform/ui_test_support.h"

namespace {

using tavtest::Control;

constexpr UINT kDialogTemplate = 7311;
constexpr UINT kPageTemplate = 7312;
constexpr int kHandlerEdit = 6003;

// An edit that records the keys that reach it.
class KeyEdit : public CEdit {
 public:
  std::vector<UINT> keys;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Key presses are noted before the edit handles them. Characters arrive as other messages, so
    // text that is typed in does not have to show up here.
    if (message == WM_KEYDOWN) keys.push_back(static_cast<UINT>(wParam));
    return CEdit::WindowProc(message, wParam, lParam);
  }
};

// Binds its edit to a recording control and notes when its text is stored. The handler text is
// copied into a member, so a test can still read it after DoModal has returned and the window is
// gone.
class HandlerDialog : public GUI::CZOVApDialog {
 public:
  explicit HandlerDialog(CWnd* parent) : CZOVApDialog(kDialogTemplate, parent) {}

  std::vector<std::string> log;
  CString handler;
  KeyEdit edit;

  void StoreControls() override {
    // Visibility tells the two moments apart: a store made while OK is being handled still finds
    // the window on screen, one made after the dialog has ended does not.
    log.push_back(IsWindowVisible() ? "store while open" : "store after the end");
    edit.GetWindowText(handler);
  }

 protected:
  // DDX_Control subclasses the template's edit, which is what routes its messages through
  // KeyEdit::WindowProc. Without it the key list would stay empty.
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, kHandlerEdit, edit); }
};

class WindowBaseTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tavtest::RegisterTestDialog(
        kDialogTemplate,
        tavtest::PopupDialog("例外ハンドラ",
                             {Control(WC_EDITA, kHandlerEdit, "", WS_VISIBLE | WS_TABSTOP | WS_BORDER),
                              Control(WC_BUTTONA, IDOK, "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON),
                              Control(WC_BUTTONA, IDCANCEL, "キャンセル", WS_VISIBLE | WS_TABSTOP)}));
    // Ids 1, 2 and 3 are the ones EnablingPage::Enabled reads, in that order. The third is a plain
    // window, so a test can put a child of its own into it.
    tavtest::RegisterTestDialog(kPageTemplate,
                                tavtest::ChildDialog({Control(WC_EDITA, 1, "", WS_VISIBLE),
                                                      Control(WC_BUTTONA, 2, "...", WS_VISIBLE | BS_PUSHBUTTON),
                                                      Control(kTavMfcWindowClass, 3, "panel", WS_VISIBLE)}));
    tavtest::TestFormView::RegisterTemplate();
  }
  void SetUp() override {
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr));
  }

  CWnd owner;
};

TEST_F(WindowBaseTest, EnterAndEscapeReachTheFocusedControlAndCloseNothing) {
  HandlerDialog dialog(&owner);
  // Queued before DoModal, because that call does not return until the dialog closes. The driver
  // runs inside it and captures the dialog by reference, so the dialog must outlive the call.
  tavwin::QueueModalDriver([&](HWND open) {
    tavwin::UserActions ui(open);
    EXPECT_TRUE(ui.Type(kHandlerEdit, "my_handler"));
    EXPECT_TRUE(ui.PressKey(kHandlerEdit, VK_RETURN));
    EXPECT_TRUE(ui.PressKey(kHandlerEdit, VK_ESCAPE));
    EXPECT_TRUE(ui.PressKey(IDOK, VK_RETURN)) << "not even on the OK button";
    EXPECT_TRUE(IsWindowVisible(open));
    EXPECT_TRUE(dialog.log.empty()) << "nothing stored";
    // Three keys were pressed but two are listed: the last Enter went to the OK button, not to the
    // edit.
    EXPECT_EQ(dialog.edit.keys, (std::vector<UINT>{VK_RETURN, VK_ESCAPE}));
    EXPECT_TRUE(ui.Click(IDOK));
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.log, std::vector<std::string>{"store while open"});
  EXPECT_EQ(dialog.handler, "my_handler");
}

TEST_F(WindowBaseTest, CancelAndTheCloseBoxStoreNothing) {
  // Both ways out must give the same result, so each gets a fresh dialog with an empty log.
  for (bool closeBox : {false, true}) {
    HandlerDialog dialog(&owner);
    tavwin::QueueModalDriver([&](HWND open) {
      tavwin::UserActions ui(open);
      EXPECT_TRUE(ui.Type(kHandlerEdit, "typed"));
      EXPECT_TRUE(closeBox ? ui.Close() : ui.Click(IDCANCEL));
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(dialog.log.empty());
  }
}

TEST_F(WindowBaseTest, TheBasesCannotBeCreatedFromTheirRunTimeClassesTheFormsCan) {
  EXPECT_STREQ(RUNTIME_CLASS(GUI::CZOVApDialog)->m_lpszClassName, "CZOVApDialog");
  EXPECT_STREQ(RUNTIME_CLASS(GUI::CZOVApFormView)->m_lpszClassName, "CZOVApFormView");
  EXPECT_STREQ(RUNTIME_CLASS(GUI::CZOVApPropertyPage)->m_lpszClassName, "CZOVApPropertyPage");
  EXPECT_STREQ(RUNTIME_CLASS(GUI::CZOVApPropertySheet)->m_lpszClassName, "CZOVApPropertySheet");
  // A class that is declared dynamic but not dynamically creatable has run-time type information
  // and no factory, so CreateObject answers null. The test form declares a factory and can be made
  // this way.
  EXPECT_EQ(RUNTIME_CLASS(GUI::CZOVApFormView)->CreateObject(), nullptr);
  CObject* view = RUNTIME_CLASS(tavtest::TestFormView)->CreateObject();
  EXPECT_NE(DYNAMIC_DOWNCAST(GUI::CZOVApFormView, view), nullptr);
  EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(CFormView)));
  delete view;
}

TEST_F(WindowBaseTest, TheSharedInitialUpdateInitialisesBeforeItLoadsWithTheReadyFlagBetween) {
  // Allocated with new and not deleted here, because the view deletes itself when its window is
  // destroyed. The count of living views at the end checks that.
  auto* view = new tavtest::TestFormView;
  ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD, RECT{}, &owner, 1));
  GUI::FormParam param{nullptr, 3};
  view->SetFormParam(&param);
  view->OnInitialUpdate();
  view->OnInitialUpdate();
  // The second initial update logs ready=0 again before its load, so the flag is cleared at the
  // start of each run and not just left set by the first one.
  EXPECT_EQ(view->log,
            (std::vector<std::string>{"param 3", "init ready=0", "load ready=1", "init ready=0", "load ready=1"}));
  view->log.clear();
  // Setting the text makes the edit send EN_CHANGE to its parent. The message map passes that to
  // the shared handler, which calls UpdateControlStates and so logs one update.
  SetWindowTextA(::GetDlgItem(view->m_hWnd, tavtest::kLevelEdit), "5");
  EXPECT_EQ(view->log, std::vector<std::string>{"update"}) << "the shared state-change handler";
  view->SetWindowPos(nullptr, 1, 2, 30, 40, SWP_NOZORDER);
  RECT rect{};
  view->GetClientRect(&rect);
  // The view was created without a border, so its client width equals the 30 asked for in
  // SetWindowPos.
  EXPECT_EQ(rect.right, 30) << "WM_WINDOWPOSCHANGING passes unchanged";
  view->DestroyWindow();
  EXPECT_EQ(tavtest::TestFormView::alive, 0) << "without a manager the view still deletes itself";
}

// A page that writes its calls into a log shared with other pages. Each entry carries the page's
// name, so one list shows both which page was called and in what order.
class EnablingPage : public GUI::CZOVApPropertyPage {
 public:
  EnablingPage(const char* name, std::vector<std::string>& log)
      : CZOVApPropertyPage(kPageTemplate), m_name(name), m_log(log) {}

  // The button depends on another control: it stays disabled.
  void UpdateControlStates() override {
    m_log.push_back(m_name + ":update");
    ::EnableWindow(::GetDlgItem(m_hWnd, 2), FALSE);
  }
  void StoreControls() override { m_log.push_back(m_name + ":store"); }
  void LoadControls() override { m_log.push_back(m_name + ":load"); }

  // Gives one digit for each control, in the order 1, 2, 3. For example, "101" means that the edit
  // and the panel are enabled and the button is disabled.
  std::string Enabled() const {
    std::string states;
    for (int id : {1, 2, 3}) states += ::IsWindowEnabled(::GetDlgItem(m_hWnd, id)) ? '1' : '0';
    return states;
  }

 private:
  std::string m_name;
  std::vector<std::string>& m_log;
};

// Puts a plain MFC page between two plug-in pages, so the sheet has to tell them apart. The
// foreign page takes index 1, which makes b page 2.
class PageTest : public WindowBaseTest {
 protected:
  void SetUp() override {
    WindowBaseTest::SetUp();
    sheet.AddPage(&a);
    sheet.AddPage(&foreign);
    sheet.AddPage(&b);
  }
  // Destroys the sheet's window while the pages and the owner are still alive.
  void TearDown() override { sheet.DestroyWindow(); }

  // Kept out of SetUp, because some checks concern pages that have no window yet.
  void CreateSheet() { ASSERT_TRUE(sheet.Create(&owner, WS_CHILD | WS_VISIBLE, 0)); }

  // Declared before the pages, since they take a reference to it when they are constructed.
  std::vector<std::string> log;
  EnablingPage a{"A", log};
  CPropertyPage foreign{kPageTemplate};
  EnablingPage b{"B", log};
  GUI::CZOVApPropertySheet sheet;
};

TEST_F(PageTest, TheSheetTakesTabStopAndControlParentAsItIsMade) {
  CreateSheet();
  EXPECT_TRUE(sheet.GetExStyle() & WS_EX_CONTROLPARENT);
  EXPECT_TRUE(sheet.GetStyle() & WS_TABSTOP);
}

TEST_F(PageTest, APageActivatedBeforeAnyEnablingHasItsControlsDisabled) {
  EXPECT_FALSE(a.IsInitialised());
  a.EnableChildControls(TRUE);  // no window yet: nothing
  CreateSheet();
  EXPECT_TRUE(a.IsInitialised());
  EXPECT_EQ(a.Enabled(), "000");
  EXPECT_TRUE(log.empty()) << "disabling does not ask UpdateControlStates";
}

TEST_F(PageTest, SetEnableEnablesEveryDirectChildThenLetsTheDependentOnesGo) {
  CreateSheet();
  HWND panel = ::GetDlgItem(a.m_hWnd, 3);
  // Starts disabled, so it would turn enabled if the page went deeper than its own children. Its
  // id 1 repeats the edit's id but belongs to the panel, so looking up 1 in the page still finds
  // the edit.
  HWND inner = CreateWindowExA(0, WC_BUTTONA, "inner", WS_CHILD | WS_VISIBLE | WS_DISABLED, 0, 0, 10, 10, panel,
                               reinterpret_cast<HMENU>(1), nullptr, nullptr);
  a.SetEnable(TRUE);
  // All three children are enabled first, then UpdateControlStates disables the button again. In
  // the opposite order the result would be "111".
  EXPECT_EQ(a.Enabled(), "101");
  EXPECT_EQ(log, std::vector<std::string>{"A:update"});
  EXPECT_FALSE(::IsWindowEnabled(inner)) << "children of children are not visited";
  log.clear();
  a.SetEnable(FALSE);
  EXPECT_EQ(a.Enabled(), "000");
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(a.GetEnable());
}

TEST_F(PageTest, ActivationAppliesTheStoredEnableState) {
  CreateSheet();
  b.SetEnable(TRUE);  // before b's window exists
  log.clear();
  EXPECT_TRUE(sheet.SetActivePage(2));
  EXPECT_EQ(b.Enabled(), "101");
  EXPECT_EQ(log, std::vector<std::string>{"B:update"});
  // The page is enabled while another one is active, and its edit is then disabled directly.
  // Coming back must undo that from the stored state.
  a.SetEnable(TRUE);
  ::EnableWindow(::GetDlgItem(a.m_hWnd, 1), FALSE);
  log.clear();
  EXPECT_TRUE(sheet.SetActivePage(0));
  EXPECT_EQ(a.Enabled(), "101") << "re-applied, the stored state unchanged";
  EXPECT_EQ(log, std::vector<std::string>{"A:update"});
}

TEST_F(PageTest, ThePageOperationsOfTheSheetSkipForeignPages) {
  CreateSheet();
  sheet.StoreAllPages();
  sheet.LoadAllPages();
  sheet.EnableAllPages();
  // Each operation runs over all pages before the next begins, in page order, and the foreign page
  // in the middle adds no entry.
  EXPECT_EQ(log, (std::vector<std::string>{"A:store", "B:store", "A:load", "B:load", "A:update", "B:update"}));
  EXPECT_TRUE(b.GetEnable());
  // A sheet with no pages and no window: each operation has to end without doing anything.
  GUI::CZOVApPropertySheet empty;
  empty.StoreAllPages();
  empty.LoadAllPages();
  empty.EnableAllPages();
}

TEST(WindowHelpersTest, IntToDecimalString) {
  const struct {
    int32_t value;
    const char* text;
  } cases[] = {
      {0, "0"}, {7, "7"}, {-7, "-7"}, {1000000, "1000000"}, {INT32_MAX, "2147483647"}, {INT32_MIN, "-2147483648"}};
  // INT32_MIN is the critical case: its positive counterpart does not fit in 32 bits, so a
  // conversion that negates first would overflow.
  for (const auto& c : cases) EXPECT_EQ(GUI::IntToDecimalString(c.value), c.text) << c.value;
}

TEST(WindowHelpersTest, FindComboItemByDataFindsTheFirstAsA32BitValue) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
  CComboBox combo;
  ASSERT_TRUE(combo.CreateEx(0, WC_COMBOBOXA, "", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 50, 20, parent.m_hWnd,
                             reinterpret_cast<HMENU>(1)));
  EXPECT_EQ(GUI::FindComboItemByData(combo, 0), -1) << "an empty list";
  // 5 occurs twice, so index 0 must win over index 2. 0xFFFFFFFF is -1 when read as a signed
  // 32-bit value, and the last entry equals 9 once its upper half is dropped.
  const DWORD_PTR data[] = {5, 7, 5, 0xFFFFFFFFu, (DWORD_PTR{1} << 32) | 9};
  // The list is not sorted, so each item's index is its position in the array, which the expected
  // indices below rely on.
  for (DWORD_PTR each : data) combo.SetItemData(combo.AddString("item"), each);
  const struct {
    int32_t value;
    int index;
  } cases[] = {{5, 0}, {7, 1}, {8, -1}, {-1, 3}, {9, 4}};
  for (const auto& c : cases) EXPECT_EQ(GUI::FindComboItemByData(combo, c.value), c.index) << c.value;
}

}  // namespace
