// The control classes: what each message does, and which changes notify the
// parent. Programmatic changes stay silent (except WM_SETTEXT on an edit);
// the user's actions notify.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tavwin/control_messages.h>
#include <tavwin/user_actions.h>
#include <tavwin/wnd.h>

#include "tests/platform/ui_test_support.h"

namespace {

// Drives buttons, edits, combo boxes, up-downs, tabs and list views by sent messages and by
// simulated user actions, and checks both their answers and what their parent hears. The fixture
// creates the parent window first, then the tests add controls as its children. A control's
// WM_COMMAND, WM_NOTIFY or WM_VSCROLL reaches the parent, which turns it into a line of text in
// notes. Tests compare the whole list, so a missing, extra or misplaced notification fails. Notes
// pile up through a test, so they must be cleared before a step that is to be judged alone.
std::string CommandName(UINT code) {
  switch (code) {
    case BN_CLICKED: return "BN_CLICKED";
    case CBN_SELCHANGE: return "CBN_SELCHANGE";
    case EN_CHANGE: return "EN_CHANGE";
    default: return "command " + std::to_string(code);
  }
}

// The common control codes are negative numbers held in an unsigned type. The cast in the default
// case prints such a code as, for example, -8 and not as 4294967288.
std::string NotifyName(UINT code) {
  switch (code) {
    case NM_CLICK: return "NM_CLICK";
    case NM_DBLCLK: return "NM_DBLCLK";
    case TCN_SELCHANGING: return "TCN_SELCHANGING";
    case TCN_SELCHANGE: return "TCN_SELCHANGE";
    case UDN_DELTAPOS: return "UDN_DELTAPOS";
    default: return "notify " + std::to_string(static_cast<int>(code));
  }
}

// The parent of the controls under test: records what they tell it and
// answers notifications as told.
class Recorder : public CWnd {
 public:
  std::vector<std::string> notes;
  // A code with an entry gets that value as the reply; others get the reply of CWnd::WindowProc.
  std::map<UINT, LRESULT> answers;  // by notification code

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // The high word of wParam holds the notification code and the low word the control's id,
    // giving a note such as "BN_CLICKED 101".
    if (message == WM_COMMAND) notes.push_back(CommandName(HIWORD(wParam)) + " " + std::to_string(LOWORD(wParam)));
    // The low word is the scroll code and the high word a 16-bit position. The cast to short keeps
    // the sign, so 0xFFFF is noted as -1.
    if (message == WM_VSCROLL)
      notes.push_back("WM_VSCROLL " + std::to_string(LOWORD(wParam)) + " " +
                      std::to_string(static_cast<short>(HIWORD(wParam))));
    if (message == WM_NOTIFY) {
      // The notification structures begin with an NMHDR, so the code can be read first. Only then
      // is it known which larger structure lParam points to, and the casts below depend on that
      // check.
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      std::string note = NotifyName(header->code) + " " + std::to_string(header->idFrom);
      if (header->code == NM_CLICK || header->code == NM_DBLCLK) {
        note += " row " + std::to_string(reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem);
      }
      // Notes the position before the step and the proposed change: "4+1" for a step up from 4,
      // "5+-1" for a step down from 5.
      if (header->code == UDN_DELTAPOS) {
        const auto* change = reinterpret_cast<const NMUPDOWN*>(lParam);
        note += " " + std::to_string(change->iPos) + "+" + std::to_string(change->iDelta);
      }
      notes.push_back(note);
      // The answer is looked up after the note is stored, so a refused notification still appears
      // in notes.
      const auto answer = answers.find(header->code);
      if (answer != answers.end()) return answer->second;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must succeed before Add is used, since the controls take parent.m_hWnd as their parent
    // window. A fatal failure in SetUp keeps the test body from running.
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "controls", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400, nullptr, nullptr));
  }

  // For a child window CreateWindowEx takes the control id in the menu parameter, hence the cast
  // from int through UINT_PTR to HMENU. Controls are added in z-order, which the radio group and
  // buddy tests rely on.
  HWND Add(const char* className, int id, DWORD style, const char* text = "") {
    return CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 80, 20, parent.m_hWnd,
                           reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
  }

  std::string Text(HWND window) {
    char buffer[256] = "";
    GetWindowTextA(window, buffer, sizeof buffer);
    return buffer;
  }

  LRESULT Send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageA(window, message, wParam, lParam);
  }

  // Overload for message arguments: it passes the string's address as an LPARAM, while the
  // overload above reads a window's text. SendMessage returns only after the message is handled,
  // so a temporary string lives long enough.
  static LPARAM Text(const char* text) { return reinterpret_cast<LPARAM>(text); }

  Recorder parent;
  // Holds a null window until SetUpActions, because the parent's handle does not exist when the
  // members are constructed. Tests must call SetUpActions before using ui.
  tavwin::UserActions ui{nullptr};
  void SetUpActions() { ui = tavwin::UserActions(parent.m_hWnd); }
};

// Kinds without AUTO keep their state on a click and leave the change to the program. An automatic
// check box toggles, the three-state one goes 0, 1, 2 and back to 0, and an automatic radio button
// goes to 1 and stays there when clicked again.
TEST_F(ControlsTest, ButtonKindsOnAClick) {
  const struct {
    DWORD kind;
    int before;
    int after;
  } cases[] = {
      {BS_PUSHBUTTON, 0, 0},      {BS_DEFPUSHBUTTON, 0, 0}, {BS_CHECKBOX, 0, 0},    {BS_CHECKBOX, 1, 1},
      {BS_AUTOCHECKBOX, 0, 1},    {BS_AUTOCHECKBOX, 1, 0},  {BS_3STATE, 2, 2},      {BS_AUTO3STATE, 0, 1},
      {BS_AUTO3STATE, 1, 2},      {BS_AUTO3STATE, 2, 0},    {BS_RADIOBUTTON, 0, 0}, {BS_AUTORADIOBUTTON, 0, 1},
      {BS_AUTORADIOBUTTON, 1, 1},
  };
  SetUpActions();
  // Buttons of earlier cases stay alive, so each case takes a fresh id, from 101 on, for the click
  // to find the right one.
  int id = 100;
  for (const auto& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " from " + std::to_string(c.before));
    HWND button = Add(WC_BUTTONA, ++id, c.kind);
    Send(button, BM_SETCHECK, static_cast<WPARAM>(c.before));
    // Notes are emptied at the end of a case, so one found here could only come from creating the
    // button or setting its check.
    EXPECT_TRUE(parent.notes.empty()) << "BM_SETCHECK notifies nobody";
    EXPECT_TRUE(ui.Click(id));
    EXPECT_EQ(Send(button, BM_GETCHECK), c.after);
    EXPECT_EQ(parent.notes, std::vector<std::string>{"BN_CLICKED " + std::to_string(id)});
    EXPECT_EQ(GetFocus(), button);
    parent.notes.clear();
  }
}

// A push button and a group box keep no check, so they answer 0. A two-state box turns the
// indeterminate value 2 into 1, a radio button turns 5 into 1, and only the three-state box keeps
// 2.
TEST_F(ControlsTest, CheckStatesAreClampedToWhatTheKindKeeps) {
  const struct {
    DWORD kind;
    WPARAM set;
    int got;
  } cases[] = {
      {BS_PUSHBUTTON, BST_CHECKED, 0}, {BS_AUTOCHECKBOX, BST_INDETERMINATE, 1}, {BS_AUTO3STATE, BST_INDETERMINATE, 2},
      {BS_AUTORADIOBUTTON, 5, 1},      {BS_GROUPBOX, BST_CHECKED, 0},
  };
  for (const auto& c : cases) {
    HWND button = Add(WC_BUTTONA, 1, c.kind);
    Send(button, BM_SETCHECK, c.set);
    EXPECT_EQ(Send(button, BM_GETCHECK), c.got) << "kind " << c.kind;
    DestroyWindow(button);
  }
}

TEST_F(ControlsTest, AnAutoRadioClickUnchecksTheOtherAutoRadiosOfItsGroupOnly) {
  // z-order: a group of a, b, c (hidden), d (a plain radio), e (a check box),
  // then a group of f and g started by f.
  HWND a = Add(WC_BUTTONA, 1, BS_AUTORADIOBUTTON | WS_GROUP);
  HWND b = Add(WC_BUTTONA, 2, BS_AUTORADIOBUTTON);
  HWND c = Add(WC_BUTTONA, 3, BS_AUTORADIOBUTTON);
  HWND d = Add(WC_BUTTONA, 4, BS_RADIOBUTTON);
  HWND e = Add(WC_BUTTONA, 5, BS_AUTOCHECKBOX);
  HWND f = Add(WC_BUTTONA, 6, BS_AUTORADIOBUTTON | WS_GROUP);
  HWND g = Add(WC_BUTTONA, 7, BS_AUTORADIOBUTTON);
  // A hidden button stays a member of its group: c must still lose its check when a or b is
  // clicked.
  ShowWindow(c, SW_HIDE);
  const std::vector<HWND> all{a, b, c, d, e, f, g};
  const auto checks = [&] {
    std::string states;
    for (HWND button : all) states += Send(button, BM_GETCHECK) ? '1' : '0';
    return states;
  };
  // Digits stand for a to g in order. Clicking b turns "1011111" into "0101111": a and c are
  // cleared, d and e stay because they are not automatic radio buttons, and f and g belong to the
  // next group. Clicking g clears only f.
  const struct {
    int click;
    const char* before;
    const char* after;
  } cases[] = {
      {2, "1011111", "0101111"},
      {7, "1111111", "1111101"},
      {1, "0111110", "1001110"},
  };
  SetUpActions();
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.click);
    // BM_SETCHECK does not clear the rest of a group, so states with several checked radio buttons
    // can be prepared, such as the "1111111" of the second case.
    for (size_t i = 0; i < all.size(); ++i) Send(all[i], BM_SETCHECK, cs.before[i] == '1');
    parent.notes.clear();
    EXPECT_TRUE(ui.Click(cs.click));
    EXPECT_EQ(checks(), cs.after);
    EXPECT_EQ(parent.notes, std::vector<std::string>{"BN_CLICKED " + std::to_string(cs.click)});
  }
}

TEST_F(ControlsTest, RadioButtonsWithoutAGroupStartFormOneGroup) {
  // The static control comes first in z-order and no window here has WS_GROUP, so the search for
  // the start of the group must cope with reaching the first sibling, which is no button.
  HWND label = Add(WC_STATICA, 9, 0);
  HWND first = Add(WC_BUTTONA, 1, BS_AUTORADIOBUTTON);
  HWND second = Add(WC_BUTTONA, 2, BS_AUTORADIOBUTTON);
  static_cast<void>(label);
  Send(first, BM_SETCHECK, BST_CHECKED);
  SetUpActions();
  EXPECT_TRUE(ui.Click(2));
  EXPECT_EQ(Send(first, BM_GETCHECK), 0);
  EXPECT_EQ(Send(second, BM_GETCHECK), 1);
}

// Typing replaces the initial text: "old" becomes "abc", and "too long" makes room for "ab" under
// a limit of 3. A refused key notifies nobody, so "1a2-3 " in a number field gives three changes.
TEST_F(ControlsTest, TypingHonoursNumberReadOnlyAndTheLimit) {
  const struct {
    DWORD style;
    WPARAM limit;  // 0: the default
    const char* initial;
    const char* typed;
    const char* expected;
    // Expected number of EN_CHANGE notes. "ab\bc" gives 4, since the texts are a, ab, a and ac,
    // while a backspace in an empty edit changes nothing. A two-byte character uses two units of
    // the limit but notifies once: with a limit of 4, two of the three fit and give 2 changes.
    size_t changes;
  } cases[] = {
      {0, 0, "old", "abc", "abc", 3},
      {ES_NUMBER, 0, "", "1a2-3 ", "123", 3},
      {ES_READONLY, 0, "keep", "xyz", "keep", 0},
      {0, 3, "", "12345", "123", 3},
      {0, 3, "too long", "ab", "ab", 2},
      {0, 0, "", "ab\bc", "ac", 4},
      {0, 0, "", "\b", "", 0},
      {0, 4, "", "\x83\x41\x83\x42\x83\x43", "\x83\x41\x83\x42", 2},
      {ES_NUMBER, 0, "", "\x82\x4f", "", 0},
  };
  SetUpActions();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("typed ") + c.typed);
    HWND edit = Add(WC_EDITA, 40, c.style);
    // A limit of 0 is skipped and not sent, because EM_LIMITTEXT with 0 is itself a request that
    // sets the largest limit.
    if (c.limit) Send(edit, EM_LIMITTEXT, c.limit);
    SetWindowTextA(edit, c.initial);
    // Setting the initial text notifies as well, so its note is removed before the typing is
    // counted.
    parent.notes.clear();
    EXPECT_TRUE(ui.Type(40, c.typed));
    EXPECT_EQ(Text(edit), c.expected);
    EXPECT_EQ(parent.notes, std::vector<std::string>(c.changes, "EN_CHANGE 40"));
    // The next case creates its edit under the same id, so this one must go first or the id would
    // be ambiguous.
    DestroyWindow(edit);
  }
}

// The number style filters typed keys only, so "12abc" is pasted whole. Text beyond the limit is
// cut: "abcdef" keeps 4 bytes, and in the last case 1 + 2 = 3 bytes fill the limit, so the second
// two-byte character stays out.
TEST_F(ControlsTest, PastingHonoursReadOnlyAndTheLimitButNotNumber) {
  const struct {
    DWORD style;
    WPARAM limit;
    const char* initial;
    const char* pasted;
    const char* expected;
  } cases[] = {
      {ES_NUMBER, 0, "1", "12abc", "12abc"},
      {ES_READONLY, 0, "keep", "x", "keep"},
      {0, 4, "", "abcdef", "abcd"},
      {0, 3, "", "a\x83\x41\x83\x42", "a\x83\x41"},
  };
  SetUpActions();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("pasted ") + c.pasted);
    HWND edit = Add(WC_EDITA, 41, c.style);
    if (c.limit) Send(edit, EM_LIMITTEXT, c.limit);
    SetWindowTextA(edit, c.initial);
    EXPECT_TRUE(ui.Paste(41, c.pasted));
    EXPECT_EQ(Text(edit), c.expected);
    DestroyWindow(edit);
  }
}

TEST_F(ControlsTest, SetTextNotifiesAndIgnoresTheLimit) {
  HWND edit = Add(WC_EDITA, 42, ES_NUMBER);
  // The limit of 2 binds the user, not the program: the eight characters set below are kept whole,
  // letters included, despite the number style.
  Send(edit, EM_LIMITTEXT, 2);
  EXPECT_EQ(Send(edit, EM_GETLIMITTEXT), 2);
  SetWindowTextA(edit, "longer x");
  EXPECT_EQ(Text(edit), "longer x");
  EXPECT_EQ(parent.notes, std::vector<std::string>{"EN_CHANGE 42"});
  // A limit of 0 stands for the largest one, which reads back as 0x7FFFFFFE.
  Send(edit, EM_LIMITTEXT, 0);
  EXPECT_EQ(Send(edit, EM_GETLIMITTEXT), 0x7FFFFFFE);
}

TEST_F(ControlsTest, ComboBoxMessagesAnswerAsADropDownList) {
  HWND combo = Add(WC_COMBOBOXA, 30, CBS_DROPDOWNLIST);
  const char* const items[] = {"Alpha", "beta", "Beta2", "\x83\x61", "gamma"};
  for (const char* item : items) Send(combo, CB_ADDSTRING, 0, Text(item));
  // The steps share one combo box, so a row depends on those before it and cannot be moved alone.
  // CB_ERR is -1, which makes two answers ambiguous: item data of -1 reads like an error, and
  // CB_SETCURSEL with -1 returns CB_ERR although it clears the selection as asked.
  const struct {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result;
    // A failed CB_SETCURSEL clears the selection, but a failed CB_SELECTSTRING keeps it. Searches
    // match a prefix without regard to case, begin after the given index and wrap: "beta" from 1
    // finds Beta2 at 2, and from 2 comes round to 1. Inserting at 0 moves the selection from 0 to
    // 1; deleting item 3 leaves it there, and deleting the selected item itself gives -1.
    int selection;  // after the message
  } steps[] = {
      {CB_GETCOUNT, 0, 0, 5, -1},
      {CB_GETCURSEL, 0, 0, CB_ERR, -1},
      {CB_SETITEMDATA, 1, 20, CB_OKAY, -1},
      {CB_SETITEMDATA, 4, -1, CB_OKAY, -1},
      {CB_SETITEMDATA, 5, 9, CB_ERR, -1},
      {CB_GETITEMDATA, 1, 0, 20, -1},
      {CB_GETITEMDATA, 4, 0, -1, -1},
      {CB_GETITEMDATA, 5, 0, CB_ERR, -1},
      {CB_GETITEMDATA, static_cast<WPARAM>(-1), 0, CB_ERR, -1},
      {CB_SETCURSEL, 2, 0, 2, 2},
      {CB_SETCURSEL, 7, 0, CB_ERR, -1},
      {CB_SETCURSEL, 1, 0, 1, 1},
      {CB_SETCURSEL, static_cast<WPARAM>(-1), 0, CB_ERR, -1},
      {CB_SELECTSTRING, static_cast<WPARAM>(-1), Text("BETA"), 1, 1},
      {CB_SELECTSTRING, 1, Text("beta"), 2, 2},
      {CB_SELECTSTRING, 2, Text("beta"), 1, 1},
      {CB_SELECTSTRING, static_cast<WPARAM>(-1), Text("delta"), CB_ERR, 1},
      {CB_SELECTSTRING, static_cast<WPARAM>(-1), Text("\x83\x41"), CB_ERR, 1},  // trail bytes are not folded
      {CB_SELECTSTRING, static_cast<WPARAM>(-1), Text("\x83\x61"), 3, 3},
      {CB_SELECTSTRING, static_cast<WPARAM>(-1), Text(""), 0, 0},
      {CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), Text("BETA"), 1, 0},
      {CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), Text("bet"), CB_ERR, 0},
      {CB_FINDSTRING, static_cast<WPARAM>(-1), Text("G"), 4, 0},
      {CB_GETLBTEXTLEN, 2, 0, 5, 0},
      {CB_GETLBTEXTLEN, 9, 0, CB_ERR, 0},
      {CB_INSERTSTRING, 0, Text("first"), 0, 1},
      {CB_DELETESTRING, 3, 0, 5, 1},
      {CB_DELETESTRING, 1, 0, 4, -1},
      {CB_RESETCONTENT, 0, 0, CB_OKAY, -1},
      {CB_GETCOUNT, 0, 0, 0, -1},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE("step " + std::to_string(i));
    EXPECT_EQ(Send(combo, steps[i].message, steps[i].wParam, steps[i].lParam), steps[i].result);
    // The selection is read after every step, so a message that moves it as a side effect fails at
    // that step and not later.
    EXPECT_EQ(Send(combo, CB_GETCURSEL), steps[i].selection);
  }
  EXPECT_TRUE(parent.notes.empty()) << "no message of the program notifies";
}

TEST_F(ControlsTest, ComboBoxTextIsTheSelectedItemAndAUserChoiceNotifies) {
  HWND combo = Add(WC_COMBOBOXA, 31, CBS_DROPDOWNLIST);
  for (const char* item : {"2mA", "4mA", "8mA"}) Send(combo, CB_ADDSTRING, 0, Text(item));
  // Without a selection the text is empty, even though the list has items.
  EXPECT_EQ(Text(combo), "");
  Send(combo, CB_SETCURSEL, 2);
  EXPECT_EQ(Text(combo), "8mA");
  EXPECT_EQ(GetWindowTextLengthA(combo), 3);
  // Setting the text of a drop-down list selects the matching item, again without regard to case:
  // "4MA" picks "4mA" at index 1. As a change made by the program it stays silent.
  EXPECT_TRUE(SetWindowTextA(combo, "4MA"));
  EXPECT_EQ(Send(combo, CB_GETCURSEL), 1);
  EXPECT_TRUE(parent.notes.empty());
  SetUpActions();
  // The same kind of change made through the user's actions notifies the parent once per choice.
  EXPECT_TRUE(ui.Select(31, 0));
  EXPECT_TRUE(ui.SelectText(31, "8mA"));
  EXPECT_EQ(Text(combo), "8mA");
  EXPECT_EQ(parent.notes, (std::vector<std::string>{"CBN_SELCHANGE 31", "CBN_SELCHANGE 31"}));
}

class UpDownTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    // The edit must be added just before the up-down, because UDS_AUTOBUDDY takes the previous
    // window in z-order as the buddy.
    edit = Add(WC_EDITA, 1, ES_NUMBER);
    upDown = Add(UPDOWN_CLASSA, 2, UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS);
    SetUpActions();
  }
  HWND edit = nullptr;
  HWND upDown = nullptr;
};

TEST_F(UpDownTest, TakesThePreviousSiblingAsBuddyAndStartsWithTheDefaultRange) {
  EXPECT_EQ(reinterpret_cast<HWND>(Send(upDown, UDM_GETBUDDY)), edit);
  int low = 0;
  int high = 0;
  // The two limits come back through the pointers passed in wParam and lParam, not in the return
  // value.
  Send(upDown, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
  // The default minimum lies above the maximum, so until a range is set the up arrow counts down.
  EXPECT_EQ(low, 100);
  EXPECT_EQ(high, 0);
  EXPECT_EQ(Text(edit), "") << "creation writes no buddy text";
}

TEST_F(UpDownTest, SetPositionClampsAndRewritesTheBuddy) {
  Send(upDown, UDM_SETRANGE32, 0, 15);
  const struct {
    int position;
    int stored;
    const char* text;
  } cases[] = {{7, 7, "7"}, {16, 15, "15"}, {-3, 0, "0"}};
  // UDM_SETPOS32 returns the position held before, after clamping. Setting 16 in the range 0 to 15
  // stores 15, so the next call, which sets -3, must return 15 and not 16.
  int previous = 0;
  for (const auto& c : cases) {
    parent.notes.clear();
    EXPECT_EQ(Send(upDown, UDM_SETPOS32, 0, c.position), previous);
    previous = c.stored;
    EXPECT_EQ(Text(edit), c.text);
    // Rewriting the buddy goes through its window text, so the parent hears an EN_CHANGE from the
    // edit although the program made the change.
    EXPECT_EQ(parent.notes, std::vector<std::string>{"EN_CHANGE 1"});
  }
  SetWindowTextA(edit, "12");
  // Starts as TRUE, so the check for FALSE proves that the message wrote the flag.
  BOOL error = TRUE;
  EXPECT_EQ(Send(upDown, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&error)), 12) << "the buddy is read";
  EXPECT_FALSE(error);
  SetWindowTextA(edit, "x");
  // An unreadable buddy does not reset the position: the last one read, 12, is returned and only
  // the error flag tells the difference.
  EXPECT_EQ(Send(upDown, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&error)), 12);
  EXPECT_TRUE(error);
}

TEST_F(UpDownTest, TheBuddyShowsThePositionInDecimalOrAsFourHexDigitsAtLeast) {
  // The full 32-bit range keeps clamping out of this test, so the extreme values reach the
  // formatting unchanged.
  Send(upDown, UDM_SETRANGE32, static_cast<WPARAM>(INT32_MIN), INT32_MAX);
  const struct {
    WPARAM base;
    int position;
    const char* text;
  } cases[] = {
      {10, 0, "0"},
      {10, -42, "-42"},
      {10, INT32_MAX, "2147483647"},
      {10, INT32_MIN, "-2147483648"},
      {16, 0, "0x0000"},
      {16, 0xAB, "0x00AB"},
      {16, 0xBEEF, "0xBEEF"},
      {16, 0x12345, "0x12345"},
      {16, -1, "0xFFFFFFFF"},
      {16, INT32_MIN, "0x80000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.base) + ": " + std::to_string(c.position));
    // The base is set before the position, so the buddy text written by UDM_SETPOS32 is already in
    // that base.
    Send(upDown, UDM_SETBASE, c.base);
    Send(upDown, UDM_SETPOS32, 0, c.position);
    EXPECT_EQ(Text(edit), c.text);
  }
}

// A step starts from the buddy's number if that is readable and in range, otherwise from the
// stored position. With an increment of 5, two clicks take 10 to 20, and one click takes 98 to
// 103, which is clamped to 100. In base 16 the buddy is read and written in hexadecimal.
TEST_F(UpDownTest, AUserStepReadsTheBuddyStepsClampsAndRewritesIt) {
  const struct {
    int low;
    int high;
    WPARAM base;
    UINT increment;
    const char* buddy;
    int clicks;
    const char* expected;
  } cases[] = {
      {0, 10, 10, 1, "5", 1, "6"},
      {0, 10, 10, 1, "10", 1, "10"},
      {0, 10, 10, 1, "0", -1, "0"},
      {0, 10, 10, 1, "abc", 1, "4"},  // an unreadable buddy leaves the position at 3
      {0, 10, 10, 1, "99", 1, "4"},   // so does a number outside the range
      {0, 100, 10, 5, "10", 2, "20"},
      {0, 100, 10, 5, "98", 1, "100"},
      {10, 0, 10, 1, "5", 1, "4"},  // with the minimum above the maximum, up goes down
      {0, 255, 16, 1, "0x000A", 1, "0x000B"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.buddy) + " clicked " + std::to_string(c.clicks));
    Send(upDown, UDM_SETRANGE32, static_cast<WPARAM>(c.low), c.high);
    Send(upDown, UDM_SETBASE, c.base);
    // One entry with a time of 0 seconds makes the increment apply from the first step.
    UDACCEL accel{0, c.increment};
    Send(upDown, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&accel));
    // Setting the position also writes "3" into the buddy, so the case's own text has to be set
    // afterwards.
    Send(upDown, UDM_SETPOS32, 0, 3);
    SetWindowTextA(edit, c.buddy);
    EXPECT_TRUE(ui.Spin(2, c.clicks));
    EXPECT_EQ(Text(edit), c.expected);
  }
}

TEST_F(UpDownTest, TheParentHearsEachStepAndMayRefuseIt) {
  Send(upDown, UDM_SETRANGE32, 0, 10);
  Send(upDown, UDM_SETPOS32, 0, 4);
  parent.notes.clear();
  EXPECT_TRUE(ui.Spin(2, 1));
  // The order matters to a parent: it is asked first, with the old position 4 and the change 1,
  // then the buddy's text changes, and then WM_VSCROLL reports the new position 5 twice, with code
  // 4 for the position and code 8 for the end of scrolling.
  EXPECT_EQ(parent.notes,
            (std::vector<std::string>{"UDN_DELTAPOS 2 4+1", "EN_CHANGE 1", "WM_VSCROLL 4 5", "WM_VSCROLL 8 5"}));
  // A non-zero reply to UDN_DELTAPOS refuses the step. The buddy is then not rewritten, so
  // EN_CHANGE is missing, but both WM_VSCROLL messages still come and carry the unchanged position
  // 5.
  parent.answers[UDN_DELTAPOS] = 1;
  parent.notes.clear();
  EXPECT_TRUE(ui.Spin(2, -1));
  EXPECT_EQ(Text(edit), "5");
  EXPECT_EQ(parent.notes, (std::vector<std::string>{"UDN_DELTAPOS 2 5+-1", "WM_VSCROLL 4 5", "WM_VSCROLL 8 5"}));
}

TEST_F(UpDownTest, UpAndDownInTheBuddyStepAsClicksOnTheArrowsDo) {
  Send(upDown, UDM_SETRANGE32, 0, 10);
  const struct {
    UINT key;
    int clicks;
    const char* buddy;
  } cases[] = {{VK_UP, 1, "5"}, {VK_DOWN, -1, "5"}, {VK_UP, 1, "10"}, {VK_DOWN, -1, "x"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("key ") + std::to_string(c.key) + " on " + c.buddy);
    // Both runs need the same start, so this puts back the stored position and the text after the
    // click has changed them. Notes are cleared last because both of these writes notify.
    const auto prepare = [&] {
      Send(upDown, UDM_SETPOS32, 0, 3);
      SetWindowTextA(edit, c.buddy);
      parent.notes.clear();
    };
    prepare();
    EXPECT_TRUE(ui.Spin(2, c.clicks));
    const std::vector<std::string> clicked = parent.notes;
    const std::string clickedText = Text(edit);
    prepare();
    // The key goes to the edit, id 1, while the click above went to the up-down, id 2. Equal notes
    // and equal text show that both take the same path, also at the upper limit and with an
    // unreadable buddy.
    EXPECT_TRUE(ui.PressKey(1, c.key));
    EXPECT_EQ(parent.notes, clicked);
    EXPECT_EQ(Text(edit), clickedText);
  }
}

TEST_F(ControlsTest, WithoutArrowKeysOrOnceTheUpDownIsGoneTheKeysStayTheBuddys) {
  HWND plainEdit = Add(WC_EDITA, 3, 0, "7");
  // Read before an up-down exists, as the edit's own window procedure. Both edits are of the same
  // class, so this value serves as the reference for keyedEdit too.
  const auto editProc = GetWindowLongPtrA(plainEdit, GWLP_WNDPROC);
  HWND plain = Add(UPDOWN_CLASSA, 4, UDS_SETBUDDYINT | UDS_AUTOBUDDY);
  HWND keyedEdit = Add(WC_EDITA, 5, 0, "7");
  HWND keyed = Add(UPDOWN_CLASSA, 6, UDS_SETBUDDYINT | UDS_AUTOBUDDY | UDS_ARROWKEYS);
  for (HWND upDown : {plain, keyed}) Send(upDown, UDM_SETRANGE32, 0, 10);
  EXPECT_EQ(GetWindowLongPtrA(plainEdit, GWLP_WNDPROC), editProc);
  // UDS_ARROWKEYS works by replacing the buddy's window procedure. The old one must be put back
  // when the up-down is destroyed, or the edit would go on calling into a control that is gone.
  EXPECT_NE(GetWindowLongPtrA(keyedEdit, GWLP_WNDPROC), editProc) << "the up-down takes its buddy's keys";
  DestroyWindow(keyed);
  EXPECT_EQ(GetWindowLongPtrA(keyedEdit, GWLP_WNDPROC), editProc) << "and gives them back";
  SetUpActions();
  parent.notes.clear();
  // Neither edit has an up-down taking its keys now: the first never had one, and the second lost
  // it above. The arrow keys must therefore leave both texts at "7" and notify nobody.
  for (int id : {3, 5}) {
    EXPECT_TRUE(ui.PressKey(id, VK_UP));
    EXPECT_TRUE(ui.PressKey(id, VK_DOWN));
  }
  EXPECT_EQ(Text(plainEdit), "7");
  EXPECT_EQ(Text(keyedEdit), "7");
  EXPECT_TRUE(parent.notes.empty());
  // Typing still reaches the edit after its procedure was restored.
  EXPECT_TRUE(ui.Type(5, "3"));
  EXPECT_EQ(Text(keyedEdit), "3");
}

TEST_F(ControlsTest, AnAlignedUpDownSitsInsideItsBuddysRectangle) {
  const RECT buddy{10, 20, 110, 41};
  const struct {
    const char* name;
    DWORD align;
    bool setLater;  // UDM_SETBUDDY instead of UDS_AUTOBUDDY
    RECT buddyAfter;
    // An aligned up-down keeps its width of 16 and takes the buddy's height, here from 20 to 41 in
    // place of its own 30. On the right the buddy ends at 110 - 16 = 94; on the left it starts at
    // 10 + 16 = 26. Without alignment both rectangles stay as created.
    RECT upDownAfter;
  } cases[] = {
      {"right", UDS_ALIGNRIGHT, false, {10, 20, 94, 41}, {94, 20, 110, 41}},
      {"left", UDS_ALIGNLEFT, false, {26, 20, 110, 41}, {10, 20, 26, 41}},
      {"right, buddy set later", UDS_ALIGNRIGHT, true, {10, 20, 94, 41}, {94, 20, 110, 41}},
      {"not aligned", 0, false, buddy, {200, 5, 216, 35}},
  };
  const auto rectOf = [](HWND window) {
    RECT rect{};
    // Gives screen coordinates, which can be compared with the creation values because the parent
    // is a popup without a border at 0, 0.
    GetWindowRect(window, &rect);
    return std::vector<LONG>{rect.left, rect.top, rect.right, rect.bottom};
  };
  const auto values = [](const RECT& rect) { return std::vector<LONG>{rect.left, rect.top, rect.right, rect.bottom}; };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HWND edit = CreateWindowExA(0, WC_EDITA, "", WS_CHILD | WS_VISIBLE, buddy.left, buddy.top, buddy.right - buddy.left,
                                buddy.bottom - buddy.top, parent.m_hWnd, nullptr, nullptr, nullptr);
    HWND upDown =
        CreateWindowExA(0, UPDOWN_CLASSA, "", WS_CHILD | WS_VISIBLE | c.align | (c.setLater ? 0 : UDS_AUTOBUDDY), 200,
                        5, 16, 30, parent.m_hWnd, nullptr, nullptr, nullptr);
    if (c.setLater) Send(upDown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit));
    EXPECT_EQ(rectOf(edit), values(c.buddyAfter));
    EXPECT_EQ(rectOf(upDown), values(c.upDownAfter));
    DestroyWindow(upDown);
    DestroyWindow(edit);
  }
}

// Without UDS_SETBUDDYINT the position lives in the control alone: the step goes from 4 to 5,
// while "text" is neither read nor overwritten.
TEST_F(ControlsTest, AnUpDownWithoutSetBuddyIntLeavesTheBuddyAlone) {
  HWND edit = Add(WC_EDITA, 1, 0, "text");
  HWND upDown = Add(UPDOWN_CLASSA, 2, UDS_AUTOBUDDY);
  Send(upDown, UDM_SETRANGE32, 0, 10);
  Send(upDown, UDM_SETPOS32, 0, 4);
  SetUpActions();
  EXPECT_TRUE(ui.Spin(2, 1));
  EXPECT_EQ(Text(edit), "text");
  EXPECT_EQ(Send(upDown, UDM_GETPOS32), 5);
}

TEST_F(ControlsTest, TabItemsSelectionAndWidths) {
  HWND tab = Add(WC_TABCONTROLA, 60, 0);
  const auto insert = [&](int index, const char* text) {
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    // TCITEMA uses the same non-const pointer for setting and reading text, hence the cast;
    // inserting an item only reads the string.
    item.pszText = const_cast<char*>(text);
    return Send(tab, TCM_INSERTITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
  };
  const auto width = [&](int index) {
    RECT rect{};
    Send(tab, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
    return rect.right - rect.left;
  };
  EXPECT_EQ(Send(tab, TCM_GETCURSEL), -1);
  EXPECT_EQ(insert(0, ""), 0);
  EXPECT_EQ(Send(tab, TCM_GETCURSEL), 0) << "the first tab is selected";
  // An index past the end appends, so 5 becomes 1. The next insertion at 1 goes in front of that
  // tab, which makes three in total, with 0 to 2 as valid indexes.
  EXPECT_EQ(insert(5, ""), 1);
  EXPECT_EQ(insert(1, ""), 1);
  TCITEMA text{};
  text.mask = TCIF_TEXT;
  text.pszText = const_cast<char*>("A");
  EXPECT_TRUE(Send(tab, TCM_SETITEMA, 0, reinterpret_cast<LPARAM>(&text)));
  text.pszText = const_cast<char*>("ABCDEF");
  EXPECT_TRUE(Send(tab, TCM_SETITEMA, 2, reinterpret_cast<LPARAM>(&text)));
  EXPECT_FALSE(Send(tab, TCM_SETITEMA, 3, reinterpret_cast<LPARAM>(&text)));
  char buffer[16] = "";
  TCITEMA read{};
  read.mask = TCIF_TEXT;
  read.pszText = buffer;
  read.cchTextMax = sizeof buffer;
  EXPECT_TRUE(Send(tab, TCM_GETITEMA, 2, reinterpret_cast<LPARAM>(&read)));
  EXPECT_STREQ(buffer, "ABCDEF");
  EXPECT_EQ(width(0), 54) << "the default minimum width";
  // The message returns the previous minimum, where -1 stands for the default. With 24 as the new
  // minimum, "A" shrinks from 54 to 24, while "ABCDEF" needs 48 and keeps it.
  EXPECT_EQ(Send(tab, TCM_SETMINTABWIDTH, 0, 24), -1);
  EXPECT_EQ(width(0), 24);
  EXPECT_EQ(width(2), 48) << "a longer text widens its tab";
  // Returns the tab selected before, here 0. An index out of range returns -1 and leaves the
  // selection at 2.
  EXPECT_EQ(Send(tab, TCM_SETCURSEL, 2), 0);
  EXPECT_EQ(Send(tab, TCM_SETCURSEL, 9), -1);
  EXPECT_EQ(Send(tab, TCM_GETCURSEL), 2);
  EXPECT_TRUE(parent.notes.empty());
}

TEST_F(ControlsTest, ATabClickAsksTheParentFirst) {
  HWND tab = Add(WC_TABCONTROLA, 61, 0);
  TCITEMA item{};
  for (int i = 0; i < 3; ++i) Send(tab, TCM_INSERTITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
  SetUpActions();
  EXPECT_TRUE(ui.ClickTab(61, 2));
  EXPECT_EQ(Send(tab, TCM_GETCURSEL), 2);
  // A click on the current tab sends nothing, so it adds no line to the notes compared at the end.
  EXPECT_TRUE(ui.ClickTab(61, 2)) << "the current tab";
  // TRUE as the reply to TCN_SELCHANGING forbids the change. The selection stays at 2, and
  // TCN_SELCHANGE, which reports a completed change, does not follow.
  parent.answers[TCN_SELCHANGING] = TRUE;
  EXPECT_TRUE(ui.ClickTab(61, 0));
  EXPECT_EQ(Send(tab, TCM_GETCURSEL), 2);
  EXPECT_EQ(parent.notes, (std::vector<std::string>{"TCN_SELCHANGING 61", "TCN_SELCHANGE 61", "TCN_SELCHANGING 61"}));
}

class ListViewTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    list = Add(WC_LISTVIEWA, 50, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS);
  }
  // Returns the index that the list really used, which differs from the one asked for when that
  // lies past the end.
  int InsertColumn(int index, const char* text, int width) {
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
    column.pszText = const_cast<char*>(text);
    column.cx = width;
    return static_cast<int>(
        Send(list, LVM_INSERTCOLUMNA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column)));
  }
  int InsertRow(int index, const char* text) {
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = index;
    item.pszText = const_cast<char*>(text);
    return static_cast<int>(Send(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
  }
  // The row travels in wParam and only the column is taken from the item, so iItem is left at 0.
  BOOL SetText(int row, int subItem, const char* text) {
    LVITEMA item{};
    item.iSubItem = subItem;
    item.pszText = const_cast<char*>(text);
    return static_cast<BOOL>(Send(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)));
  }
  std::string GetText(int row, int subItem) {
    // Starts as "?", so a message that writes nothing is told apart from an empty cell.
    char buffer[64] = "?";
    LVITEMA item{};
    item.iSubItem = subItem;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    Send(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return buffer;
  }
  void Select(int row) {
    LVITEMA state{};
    state.state = LVIS_SELECTED;
    // The mask names the bits to change; without it the state above would be ignored.
    state.stateMask = LVIS_SELECTED;
    Send(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&state));
  }
  // A start of -1 means before the first row, so row 0 is included in the search.
  int FirstSelected() { return static_cast<int>(Send(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED)); }

  HWND list = nullptr;
};

TEST_F(ListViewTest, ColumnsLiveInTheHeaderAndRowsHoldSubItemTexts) {
  HWND header = reinterpret_cast<HWND>(Send(list, LVM_GETHEADER));
  ASSERT_TRUE(IsWindow(header));
  EXPECT_EQ(GetParent(header), list);
  EXPECT_EQ(InsertColumn(0, "zero", 50), 0);
  EXPECT_EQ(InsertColumn(1, "one", 150), 1);
  // The index lies past the last column, so the column is appended as 2.
  EXPECT_EQ(InsertColumn(9, "two", 200), 2);
  EXPECT_EQ(Send(header, HDM_GETITEMCOUNT), 3);
  char heading[16] = "";
  LVCOLUMNA column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.pszText = heading;
  column.cchTextMax = sizeof heading;
  EXPECT_TRUE(Send(list, LVM_GETCOLUMNA, 1, reinterpret_cast<LPARAM>(&column)));
  EXPECT_STREQ(heading, "one");
  EXPECT_EQ(column.cx, 150);

  EXPECT_EQ(InsertRow(0, "12"), 0);
  EXPECT_EQ(InsertRow(7, "13"), 1);
  EXPECT_TRUE(SetText(0, 2, "handler"));
  // A sub-item needs a column: with three columns the valid ones are 0 to 2. A row that does not
  // exist is refused as well, and neither call creates what is missing.
  EXPECT_FALSE(SetText(0, 3, "no column"));
  EXPECT_FALSE(SetText(2, 0, "no row"));
  EXPECT_EQ(GetText(0, 0), "12");
  EXPECT_EQ(GetText(0, 1), "");
  EXPECT_EQ(GetText(0, 2), "handler");
  EXPECT_EQ(Send(list, LVM_GETITEMCOUNT), 2);

  EXPECT_TRUE(Send(list, LVM_DELETECOLUMN, 0));
  EXPECT_EQ(Send(header, HDM_GETITEMCOUNT), 2);
  // Deleting column 0 moves the texts along with their columns, so what was sub-item 2 is now
  // sub-item 1.
  EXPECT_EQ(GetText(0, 1), "handler");
  EXPECT_TRUE(Send(list, LVM_DELETEALLITEMS));
  EXPECT_EQ(Send(list, LVM_GETITEMCOUNT), 0);

  // Returns the previous extended style, 0 here. A mask of 0 in wParam means that the whole new
  // style applies.
  EXPECT_EQ(Send(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT), 0);
  EXPECT_EQ(Send(list, LVM_GETEXTENDEDLISTVIEWSTYLE), LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
}

TEST_F(ListViewTest, SingleSelectionAndClicks) {
  for (int i = 0; i < 3; ++i) InsertRow(i, "row");
  EXPECT_EQ(FirstSelected(), -1);
  Select(1);
  // Selecting row 2 has to clear row 1 first, as the list was created with LVS_SINGLESEL.
  Select(2);
  EXPECT_EQ(FirstSelected(), 2) << "a single-selection list keeps one";
  EXPECT_EQ(Send(list, LVM_GETSELECTEDCOUNT), 1);
  EXPECT_TRUE(parent.notes.empty());

  SetUpActions();
  EXPECT_TRUE(ui.ClickRow(50, 0));
  EXPECT_EQ(FirstSelected(), 0);
  EXPECT_EQ(Send(list, LVM_GETITEMSTATE, 0, LVIS_FOCUSED), LVIS_FOCUSED);
  EXPECT_TRUE(ui.DoubleClickRow(50, 1));
  EXPECT_EQ(FirstSelected(), 1);
  // Row 3 does not exist, since the rows are 0 to 2, so the notification carries row -1. A handler
  // must check for that before using the row as an index. A double click is heard as NM_CLICK
  // followed by NM_DBLCLK, both for the same row.
  EXPECT_TRUE(ui.DoubleClickRow(50, 3));
  EXPECT_EQ(FirstSelected(), -1) << "a click below the rows clears the selection";
  EXPECT_EQ(parent.notes, (std::vector<std::string>{"NM_CLICK 50 row 0", "NM_CLICK 50 row 1", "NM_DBLCLK 50 row 1",
                                                    "NM_CLICK 50 row -1", "NM_DBLCLK 50 row -1"}));
}

TEST_F(ControlsTest, AMultipleSelectionListKeepsEveryRowSelected) {
  HWND list = Add(WC_LISTVIEWA, 51, LVS_REPORT);
  LVITEMA item{};
  // LVIF_STATE makes the insertion honour the state fields, so the rows arrive already selected.
  item.mask = LVIF_TEXT | LVIF_STATE;
  item.state = LVIS_SELECTED;
  item.stateMask = LVIS_SELECTED;
  item.pszText = const_cast<char*>("row");
  // Both rows are inserted at index 0, so the second pushes the first, still selected, down to row
  // 1.
  for (int i = 0; i < 2; ++i) Send(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  EXPECT_EQ(Send(list, LVM_GETSELECTEDCOUNT), 2);
  // The search begins after the given row, so from 0 it finds row 1 and does not return row 0
  // again.
  EXPECT_EQ(Send(list, LVM_GETNEXTITEM, 0, LVNI_SELECTED), 1);
}

}  // namespace
