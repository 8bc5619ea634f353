// Dialogs from templates: DoModal through the modal driver, the dialog
// manager's Enter and Escape, the close box, data exchange.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tavwin/button.h>
#include <tavwin/control_messages.h>
#include <tavwin/data_exchange.h>
#include <tavwin/dialog.h>
#include <tavwin/dialog_manager.h>
#include <tavwin/edit.h>
#include <tavwin/fonts.h>
#include <tavwin/message_box.h>
#include <tavwin/modal_driver.h>
#include <tavwin/user_actions.h>

#include "tests/platform/ui_test_support.h"

namespace {

using tavtest::Control;

constexpr UINT kOuterTemplate = 7001;
constexpr UINT kInnerTemplate = 7002;
// Left out of SetUpTestSuite, so no template is registered under this number.
constexpr UINT kMissingTemplate = 7099;
constexpr int kEdit = 10;
constexpr int kOpenInner = 12;
constexpr int kCheck = 13;

// An edit wrapper that counts how often it is bound.
class CountingEdit : public CEdit {
 public:
  int bindings = 0;
  void PreSubclassWindow() override { ++bindings; }
};

// Records the order of its callbacks in log. A run ended with OK gives init, load, ok, save:
// OnInitDialog logs before its base class loads the data, and OnOK logs before its base class
// saves it.
class TestDialog : public CDialog {
 public:
  explicit TestDialog(CWnd* parent = nullptr, UINT templateId = kOuterTemplate) : CDialog(templateId, parent) {}

  std::vector<std::string> log;
  CountingEdit edit;
  CButton check;
  CString stored;

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    // Runs on every exchange, in both directions. The first one attaches the wrapper and later
    // ones must leave it attached, which is what the bindings count checks.
    DDX_Control(dx, kEdit, edit);
    DDX_Control(dx, kCheck, check);
    log.push_back(dx->m_bSaveAndValidate ? "save" : "load");
  }
  BOOL OnInitDialog() override {
    log.push_back("init");
    return CDialog::OnInitDialog();
  }
  void OnOK() override {
    // Copies the text while the control still exists; once DoModal has returned, the wrapper has
    // no window to read from.
    edit.GetWindowText(stored);
    log.push_back("ok");
    CDialog::OnOK();
  }
  void OnCancel() override {
    log.push_back("cancel");
    CDialog::OnCancel();
  }
  afx_msg void OnOpenInner() {
    // The inner dialog lives on the stack, which is enough because DoModal returns only after it
    // has ended. Its log is separate, so only its result reaches the outer log.
    TestDialog inner(this, kInnerTemplate);
    log.push_back("inner " + std::to_string(inner.DoModal()));
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TestDialog, CDialog)
  ON_BN_CLICKED(kOpenInner, &TestDialog::OnOpenInner)
END_MESSAGE_MAP()

class DialogTest : public ::testing::Test {
 protected:
  // Both templates hold the same controls and differ only in title. The order matters for the
  // initial focus: the label is no tab stop and edit 11 is disabled, so kEdit is the first control
  // that can take it.
  static void SetUpTestSuite() {
    const std::vector<tavwin::DialogItemTemplate> controls = {
        Control(WC_STATICA, -1, "Label", SS_LEFT | WS_VISIBLE),
        Control(WC_EDITA, 11, "", WS_VISIBLE | WS_DISABLED | WS_TABSTOP),
        Control(WC_EDITA, kEdit, "", WS_VISIBLE | WS_TABSTOP | WS_BORDER),
        Control(WC_BUTTONA, IDOK, "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON),
        Control(WC_BUTTONA, IDCANCEL, "Cancel", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON),
        Control(WC_BUTTONA, kOpenInner, "Inner", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON),
        Control(WC_BUTTONA, kCheck, "Check", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX),
    };
    tavtest::RegisterTestDialog(kOuterTemplate, tavtest::PopupDialog("Outer", controls));
    tavtest::RegisterTestDialog(kInnerTemplate, tavtest::PopupDialog("Inner", controls));
  }

  void SetUp() override {
    ASSERT_TRUE(owner.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
    // Counted after the owner is created, so the owner is part of the baseline. It is still alive
    // in TearDown, because members are destroyed later, and any surplus there is a window a test
    // left behind.
    windowsBefore = tavwin::LiveWindowCount();
  }
  void TearDown() override { EXPECT_EQ(tavwin::LiveWindowCount(), windowsBefore) << "every dialog is destroyed"; }

  CWnd owner;
  size_t windowsBefore = 0;
};

TEST_F(DialogTest, WithoutADriverTheDialogEndsWithCancelAfterItsInitialisation) {
  TestDialog dialog(&owner);
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  // No "cancel" entry: the result is IDCANCEL, yet OnCancel was not called.
  EXPECT_EQ(dialog.log, (std::vector<std::string>{"init", "load"}));
  EXPECT_EQ(dialog.m_hWnd, nullptr);
  EXPECT_EQ(dialog.edit.m_hWnd, nullptr) << "the wrapper lets go of the destroyed control";
}

TEST_F(DialogTest, TheDriverGetsTheOpenDialogWithTheFocusOnItsFirstTabStop) {
  TestDialog dialog(&owner);
  // Gives the owner the focus first, so that the check after DoModal has a known window to return
  // to.
  HWND focusBefore = ::SetFocus(owner.m_hWnd);
  static_cast<void>(focusBefore);
  bool driven = false;
  // The driver is only queued here and runs inside DoModal, so it may capture locals by reference
  // and read m_hWnd, which is set by then.
  tavwin::QueueModalDriver([&](HWND open) {
    driven = true;
    EXPECT_EQ(open, dialog.m_hWnd);
    EXPECT_TRUE(IsWindowVisible(open));
    EXPECT_FALSE(owner.IsWindowEnabled()) << "the owner is disabled while the dialog is open";
    EXPECT_EQ(GetParent(open), owner.m_hWnd);
    EXPECT_EQ(GetFocus(), GetDlgItem(open, kEdit));
    EXPECT_EQ(tavwin::OpenModalDialogs(), std::vector<HWND>{open});
    tavwin::UserActions ui(open);
    EXPECT_TRUE(ui.Type(kEdit, "typed"));
    EXPECT_TRUE(ui.Click(IDOK));
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(driven);
  EXPECT_EQ(dialog.stored, "typed");
  EXPECT_EQ(dialog.log, (std::vector<std::string>{"init", "load", "ok", "save"}));
  EXPECT_EQ(dialog.edit.bindings, 1) << "bound once, though exchanged twice";
  EXPECT_TRUE(owner.IsWindowEnabled());
  EXPECT_EQ(GetFocus(), owner.m_hWnd) << "the focus goes back";
  EXPECT_TRUE(tavwin::OpenModalDialogs().empty());
}

// Each row performs one act on a fresh dialog and checks both the result and which handler
// produced it. The result alone is not enough: in the row with the disabled button, Enter does
// nothing and IDCANCEL comes from the driver's own fallback click.
TEST_F(DialogTest, EnterEscapeAndTheCloseBox) {
  enum Act { kEnter, kEscape, kClose };
  const struct {
    const char* name;
    // The control that receives the key; the close box row does not use it.
    int focus;
    bool disableDefault;
    Act act;
    INT_PTR result;
    const char* handler;  // what ended the dialog, or null when the act did not
  } cases[] = {
      {"Enter in an edit presses the default button", kEdit, false, kEnter, IDOK, "ok"},
      {"Enter on a push button presses it", IDCANCEL, false, kEnter, IDCANCEL, "cancel"},
      {"Enter with the default button disabled does nothing", kEdit, true, kEnter, IDCANCEL, nullptr},
      {"Escape cancels", kEdit, false, kEscape, IDCANCEL, "cancel"},
      {"the close box cancels", kCheck, false, kClose, IDCANCEL, "cancel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestDialog dialog(&owner);
    bool endedByTheAct = false;
    tavwin::QueueModalDriver([&](HWND open) {
      tavwin::UserActions ui(open);
      if (c.disableDefault) EnableWindow(GetDlgItem(open, IDOK), FALSE);
      if (c.act == kClose) {
        EXPECT_TRUE(ui.Close());
      } else {
        EXPECT_TRUE(ui.PressKey(c.focus, c.act == kEnter ? VK_RETURN : VK_ESCAPE));
      }
      // Tested while the driver is still running, before DoModal returns: a dialog that has been
      // ended is no longer visible. One that is still open gets a Cancel click, so that it does
      // not count as left open by its driver.
      endedByTheAct = !IsWindowVisible(open);
      if (!endedByTheAct) {
        EXPECT_TRUE(ui.Click(IDCANCEL));
      }
    });
    EXPECT_EQ(dialog.DoModal(), c.result);
    EXPECT_EQ(endedByTheAct, c.handler != nullptr);
    if (c.handler) {
      // Entries 0 and 1 are "init" and "load", so entry 2 is the first thing the act caused.
      EXPECT_EQ(dialog.log[2], c.handler);
    }
  }
}

TEST_F(DialogTest, NestedModalDialogsTakeTheQueuedDriversInTheOrderTheyOpen) {
  TestDialog outer(&owner);
  std::vector<std::string> order;
  tavwin::QueueModalDriver([&](HWND open) {
    order.push_back("outer");
    tavwin::UserActions ui(open);
    // Does not return until the inner dialog is over: the click runs OnOpenInner, whose DoModal
    // takes the second queued driver. The next line therefore sees the state after the inner
    // dialog.
    EXPECT_TRUE(ui.Click(kOpenInner));
    EXPECT_TRUE(IsWindowEnabled(open)) << "enabled again after the inner dialog";
    EXPECT_TRUE(ui.Click(IDOK));
  });
  tavwin::QueueModalDriver([&](HWND open) {
    order.push_back("inner");
    EXPECT_EQ(tavwin::OpenModalDialogs().size(), 2u);
    EXPECT_EQ(GetParent(open), outer.m_hWnd);
    {
      // Gathers the report of the refused click so that the test can inspect it. The braces end
      // its life before the clicks that are expected to succeed.
      tavtest::ActionFailureCollector refused;
      EXPECT_FALSE(tavwin::UserActions(outer.m_hWnd).Click(kCheck));
      ASSERT_EQ(refused.Reports().size(), 1u);
      EXPECT_NE(refused.Reports()[0].find("outside the open modal dialog"), std::string::npos);
    }
    EXPECT_EQ(outer.check.GetCheck(), 0);
    EXPECT_TRUE(tavwin::UserActions(open).Click(IDOK));
  });
  EXPECT_EQ(outer.DoModal(), IDOK);
  EXPECT_EQ(order, (std::vector<std::string>{"outer", "inner"}));
  // "inner 1" holds the inner DoModal's result, as IDOK is 1. It comes before "ok" because the
  // inner dialog closes before the outer one is confirmed.
  EXPECT_EQ(outer.log, (std::vector<std::string>{"init", "load", "inner 1", "ok", "save"}));
}

TEST_F(DialogTest, ADialogLeftOpenByItsDriverFailsAndEndsWithCancel) {
  TestDialog dialog(&owner);
  tavtest::ActionFailureCollector failures;
  // Returns without ending the dialog, which is reported as a failure instead of leaving DoModal
  // waiting.
  tavwin::QueueModalDriver([](HWND) {});
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  ASSERT_EQ(failures.Reports().size(), 1u);
  EXPECT_NE(failures.Reports()[0].find("\"Outer\" (template 7001) left it open"), std::string::npos);
  EXPECT_NE(failures.Reports()[0].find("  Button id=1 \"OK\" default push\n"), std::string::npos)
      << failures.Reports()[0];
}

TEST_F(DialogTest, TheStandingDriverAnswersWhatTheQueueDoesNot) {
  int standing = 0;
  tavwin::SetModalDriver([&](HWND open) {
    ++standing;
    tavwin::UserActions(open).Click(IDOK);
  });
  // The queued driver is used first although the standing one was set earlier. It serves a single
  // dialog, so the first gets Cancel and the second falls through to the standing driver, which
  // runs once.
  tavwin::QueueModalDriver([](HWND open) { tavwin::UserActions(open).Click(IDCANCEL); });
  TestDialog first(&owner);
  TestDialog second(&owner);
  EXPECT_EQ(first.DoModal(), IDCANCEL);
  EXPECT_EQ(second.DoModal(), IDOK);
  EXPECT_EQ(standing, 1);
}

TEST_F(DialogTest, AMissingTemplateAnswersMinusOne) {
  TestDialog dialog(&owner, kMissingTemplate);
  EXPECT_EQ(dialog.DoModal(), -1);
  // The failure comes before any window exists, so not even OnInitDialog has run.
  EXPECT_TRUE(dialog.log.empty());
}

// Binds to id 99, which the template does not contain, so each exchange fails.
class MissingControlDialog : public CDialog {
 public:
  MissingControlDialog() : CDialog(kOuterTemplate) {}
  CEdit missing;

 protected:
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, 99, missing); }
};

TEST_F(DialogTest, BindingAMissingControlFailsTheExchangeWithAMessage) {
  MissingControlDialog dialog;
  // The failed exchange during initialisation does not close the dialog, so the driver still runs
  // and triggers the second message. EndDialog then sets the result directly, without OnOK or
  // OnCancel.
  tavwin::QueueModalDriver([&](HWND) {
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    dialog.EndDialog(IDABORT);
  });
  EXPECT_EQ(dialog.DoModal(), IDABORT);
  ASSERT_EQ(tavwin::RecordedMessageBoxes().size(), 2u) << "the initialisation and the explicit exchange";
  EXPECT_EQ(tavwin::RecordedMessageBoxes()[0].text, "An unsupported operation was attempted.");
  EXPECT_EQ(tavwin::RecordedMessageBoxes()[0].style, MB_ICONEXCLAMATION);
}

TEST_F(DialogTest, AModelessDialogLivesUntilItsWindowIsDestroyed) {
  TestDialog dialog;
  // The parent is given here, since the constructor was called without one. Create runs the same
  // initialisation as DoModal but returns with the window still open.
  ASSERT_TRUE(dialog.Create(kOuterTemplate, &owner));
  EXPECT_EQ(dialog.log, (std::vector<std::string>{"init", "load"}));
  EXPECT_FALSE(dialog.IsWindowVisible()) << "the template is not visible";
  dialog.ShowWindow(SW_SHOW);
  EXPECT_TRUE(tavwin::UserActions(dialog.m_hWnd).Click(kCheck)) << "no modal dialog is open";
  EXPECT_EQ(dialog.check.GetCheck(), 1);
  // Needed before the test ends, as TearDown would otherwise count the window as left over.
  dialog.DestroyWindow();
}

// A horizontal unit is a quarter of the font's base width and a vertical unit an eighth of its
// base height. With a base of 6 by 12 pixels, 100 x 80 units give 100*6/4 = 150 and 80*12/8 = 120;
// the system font's 8 by 16 gives 200 and 160.
TEST_F(DialogTest, ATemplatesRectanglesAreInTheBaseUnitsOfItsFont) {
  const struct {
    const char* name;
    DWORD style;
    const char* face;
    int points;
    int weight;
    BYTE charSet;
    // Negative values are character heights, points*96/72 rounded: 9 points give -12, 8 give -11
    // and 10 give -13. DS_SHELLFONT contains the DS_SETFONT bit, so that row has a font, while
    // DS_FIXEDSYS alone does not.
    LONG fontHeight;  // 0: no font
    SIZE pixels;      // of 100 x 80 dialog units
  } cases[] = {
      {"9-point Gothic", DS_SETFONT, "MS UI Gothic", 9, FW_NORMAL, SHIFTJIS_CHARSET, -12, {150, 120}},
      {"8-point shell font",
       DS_SHELLFONT | DS_MODALFRAME,
       "MS Shell Dlg",
       8,
       FW_NORMAL,
       DEFAULT_CHARSET,
       -11,
       {150, 110}},
      {"bold 10 points", DS_SETFONT, "MS UI Gothic", 10, FW_BOLD, ANSI_CHARSET, -13, {175, 130}},
      {"a font without DS_SETFONT", 0, "MS UI Gothic", 9, FW_NORMAL, DEFAULT_CHARSET, 0, {200, 160}},
      {"DS_FIXEDSYS alone", DS_FIXEDSYS, "MS UI Gothic", 9, FW_NORMAL, DEFAULT_CHARSET, 0, {200, 160}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tavwin::DialogTemplate dialog;
    dialog.style = WS_POPUP | c.style;
    dialog.rect = tavwin::DialogRect(0, 0, 100, 80);
    dialog.fontName = c.face;
    dialog.fontSize = c.points;
    dialog.fontWeight = c.weight;
    dialog.fontCharSet = c.charSet;
    // Has the dialog's own size, so both must measure the same in pixels. Without a border, the
    // edit's client area is its whole rectangle.
    dialog.items = {Control(WC_EDITA, 1, "", WS_VISIBLE, 4, 8, 100, 80)};
    HWND window = CreateDialogIndirectParamA(nullptr, &dialog, owner.m_hWnd, nullptr, 0);
    ASSERT_NE(window, nullptr);
    HWND edit = GetDlgItem(window, 1);
    RECT rect{};
    GetClientRect(window, &rect);
    EXPECT_EQ(rect.right, c.pixels.cx);
    EXPECT_EQ(rect.bottom, c.pixels.cy);
    GetClientRect(edit, &rect);
    EXPECT_EQ(rect.right, c.pixels.cx) << "the controls use the same units";
    RECT mapped = tavwin::DialogRect(0, 0, 100, 80);
    EXPECT_TRUE(MapDialogRect(window, &mapped));
    EXPECT_EQ(mapped.right, c.pixels.cx);
    EXPECT_EQ(mapped.bottom, c.pixels.cy);
    for (HWND each : {window, edit}) {
      const auto font = reinterpret_cast<HFONT>(SendMessageA(each, WM_GETFONT, 0, 0));
      LOGFONTA description{};
      // Without a font, WM_GETFONT answers null and GetObjectA returns 0, so there is no
      // description to compare and the loop moves on.
      EXPECT_EQ(GetObjectA(font, sizeof description, &description), c.fontHeight ? int{sizeof description} : 0);
      if (!c.fontHeight) continue;
      EXPECT_EQ(description.lfHeight, c.fontHeight);
      EXPECT_EQ(description.lfWeight, c.weight);
      EXPECT_EQ(description.lfCharSet, c.charSet);
      EXPECT_STREQ(description.lfFaceName, c.face);
    }
    // The window is modeless and has no wrapper to destroy it; the edit goes with it as its child.
    DestroyWindow(window);
  }
}

TEST_F(DialogTest, EqualFontsShareAHandleThatOutlivesDeleteObject) {
  LOGFONTA description{};
  description.lfHeight = -12;
  std::strcpy(description.lfFaceName, "MS UI Gothic");
  const HFONT font = CreateFontIndirectA(&description);
  EXPECT_EQ(CreateFontIndirectA(&description), font);
  EXPECT_TRUE(DeleteObject(font));
  // Changes the weight only, which is enough to need a different handle.
  description.lfWeight = FW_BOLD;
  EXPECT_NE(CreateFontIndirectA(&description), font);
  // A null buffer asks just for the size of the description, which is answered only if the handle
  // still refers to a font.
  EXPECT_EQ(GetObjectA(font, 0, nullptr), int{sizeof description}) << "still there";
}

TEST_F(DialogTest, ADialogWithDsControlIsAControlParent) {
  tavwin::DialogTemplate dialog = tavtest::ChildDialog({});
  // Cleared first, so that WS_EX_CONTROLPARENT can come only from DS_CONTROL.
  dialog.exStyle = 0;
  dialog.style |= DS_CONTROL;
  HWND window = CreateDialogIndirectParamA(nullptr, &dialog, owner.m_hWnd, nullptr, 0);
  EXPECT_TRUE(GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
  DestroyWindow(window);
}

}  // namespace
