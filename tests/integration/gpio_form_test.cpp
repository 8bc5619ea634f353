// The GPIO form and its port pages on the real module with the example
// projects, driven as a user would: the host shows the form, the user clicks
// tabs and chooses modes, functions and levels, the host stores the form
// with 0x8107 and asks the port parameters with 0x800C; the project and its
// export show the pad values.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <tavwin/control_messages.h>
#include <tavwin/window_table.h>

#include "tests/integration/gpio_form_fixture.h"

namespace {

using namespace gpio_ids;

// The items of the example chips' mode lists.
constexpr int kModeUnused = 0;      // 0x00
// These constants are positions in the mode list, as Select takes them, not pad values. The byte
// behind an item is its item data, which SelectedData reads: item 7 gives 0x82.
constexpr int kModeOutput = 4;      // 0x81
constexpr int kModeFunction = 7;    // 0x82
constexpr int kModePullUpFn = 8;    // 0x92
constexpr int kModePullDownFn = 9;  // 0xA2

// Ports count from 0 in PinIndex, and on these boards A and B are also tabs 0 and 1, so the same
// constants serve as tab indexes.
constexpr int kPortA = 0;
constexpr int kPortB = 1;

std::vector<std::string> Letters(const std::string& letters) {
  std::vector<std::string> texts;
  for (char letter : letters) texts.emplace_back(1, letter);
  return texts;
}

// Lets a loop visit all six controls of a pin. The index must stay within 0 to 5, and a control
// added here also needs a higher limit in the loop of PinsTheChipDoesNotHaveAreHidden.
int PinControlOf(int pin, int which) {
  const int ids[] = {Label(pin), Mode(pin), Function(pin), Detail(pin), Level0(pin), Level1(pin)};
  return ids[which];
}

TEST_F(GpioFormTest, OneTabPerExistingPortEachWithItsOwnLetter) {
  const struct {
    ExampleBoard board;
    std::string letters;
  } boards[] = {
      {kTm4c123Board, "ABCDEF"}, {kTm4c129Board, "ABCDEFGHJKLMNPQ"},  // I and O do not exist
  };
  for (const auto& expected : boards) {
    SCOPED_TRACE(expected.board.board);
    HWND form = OpenGpioForm(expected.board);
    ASSERT_NE(SheetOf(form), nullptr);
    EXPECT_EQ(TabTexts(form), Letters(expected.letters));
    HWND tabs = TabsOf(form);
    EXPECT_EQ(::SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 0) << "the first tab is active";
    // Read before any click: showing the form already makes the page of the first tab.
    EXPECT_EQ(TextOf(ActivePage(form), Label(0)), "PA0");
    for (int tab = 0; tab < static_cast<int>(expected.letters.size()); ++tab) {
      RECT rect{};
      ASSERT_TRUE(::SendMessageA(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&rect)));
      EXPECT_GE(rect.right - rect.left, 24) << "tab " << tab;
      HWND page = OpenTab(form, tab);
      // Pin 7 is hidden on some of these pages, such as PE of the first board, but its label still
      // carries the name, so the text can be compared on every page.
      EXPECT_EQ(TextOf(page, Label(7)), std::string("P") + expected.letters[static_cast<size_t>(tab)] + "7");
    }
    // Ends this board's session before the loop opens the form for the next board.
    host.Finish();
  }
}

TEST_F(GpioFormTest, TheSheetTakesThePlaceOfTheTemplatesFrameAsAControlParent) {
  HWND form = OpenGpioForm(kTm4c123Board);
  HWND sheet = SheetOf(form);
  HWND place = ::GetDlgItem(form, kSheetPlace);
  EXPECT_FALSE(::IsWindowVisible(place));
  RECT placeRect{};
  RECT sheetRect{};
  ::GetWindowRect(place, &placeRect);
  ::GetWindowRect(sheet, &sheetRect);
  // The sheet keeps the size and top of the hidden frame but starts 7 pixels further left: a frame
  // at x = 107 gives a sheet at x = 100.
  EXPECT_EQ(sheetRect.left, placeRect.left - 7);
  EXPECT_EQ(sheetRect.top, placeRect.top);
  EXPECT_EQ(sheetRect.right - sheetRect.left, placeRect.right - placeRect.left);
  EXPECT_EQ(sheetRect.bottom - sheetRect.top, placeRect.bottom - placeRect.top);
  // Dialog navigation enters the children of a window only if it has this style. Without it the
  // Tab key could not reach the controls of the pages.
  EXPECT_TRUE(::GetWindowLongPtrA(sheet, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
  EXPECT_TRUE(::GetWindowLongPtrA(sheet, GWL_STYLE) & WS_TABSTOP);
  for (int letter = 0; letter < 26; ++letter) {
    // The ids of the legend are not regular. A has its box first (6075, text 6076); from B on the
    // text comes first (6077, box 6078), up to Z with text 6125 and box 6126.
    const int box = letter == 0 ? 6075 : 6078 + 2 * (letter - 1);
    const int text = letter == 0 ? 6076 : 6077 + 2 * (letter - 1);
    EXPECT_FALSE(IsShown(form, box)) << "the legend stays hidden";
    EXPECT_EQ(TextOf(form, text), std::string(1, static_cast<char>('A' + letter)));
  }
}

TEST_F(GpioFormTest, APageShowsItsRowsInsideTheSheetWithoutOverlaps) {
  const struct {
    ExampleBoard board;
    int tab;
  } pages[] = {{kTm4c123Board, 0}, {kTm4c123Board, 5}, {kTm4c129Board, 0}, {kTm4c129Board, 6}};
  for (const auto& shown : pages) {
    SCOPED_TRACE(std::string(shown.board.board) + " tab " + std::to_string(shown.tab));
    HWND form = OpenGpioForm(shown.board);
    HWND page = OpenTab(form, shown.tab);
    std::vector<int> labels;
    for (int pin = 0; pin < 8; ++pin) labels.push_back(Label(pin));
    // All eight labels are passed even for a page with hidden pins, such as tab 5 of the first
    // board, because only visible labels are checked.
    ExpectLaidOut(page, labels);
    RECT pageRect{};
    RECT sheetRect{};
    ::GetWindowRect(page, &pageRect);
    ::GetWindowRect(SheetOf(form), &sheetRect);
    EXPECT_GE(pageRect.left, sheetRect.left);
    EXPECT_GE(pageRect.top, sheetRect.top);
    EXPECT_LE(pageRect.right, sheetRect.right);
    EXPECT_LE(pageRect.bottom, sheetRect.bottom);
    host.Finish();
  }
}

TEST_F(GpioFormTest, PinsTheChipDoesNotHaveAreHidden) {
  const struct {
    ExampleBoard board;
    int tab;
    std::vector<int> hidden;
  } ports[] = {
      {kTm4c123Board, 0, {}},
      {kTm4c123Board, 4, {6, 7}},              // PE
      {kTm4c123Board, 5, {5, 6, 7}},           // PF
      {kTm4c129Board, 1, {6, 7}},              // PB
      {kTm4c129Board, 6, {2, 3, 4, 5, 6, 7}},  // PG
      {kTm4c129Board, 8, {2, 3, 4, 5, 6, 7}},  // PJ
  };
  const char* opened = nullptr;
  HWND form = nullptr;
  for (const auto& port : ports) {
    SCOPED_TRACE(std::string(port.board.board) + " tab " + std::to_string(port.tab));
    // Comparing pointers is enough, since the entries of one board copy the same pointer. With the
    // entries of a board kept together, six cases need only two openings of the form.
    if (opened != port.board.board) {
      if (opened) host.Finish();
      form = OpenGpioForm(port.board);
      opened = port.board.board;
    }
    // Tab 0 is read as the form shows it, without a click, so the hiding is also checked on the
    // page that was made with the sheet.
    HWND page = port.tab == 0 ? ActivePage(form) : OpenTab(form, port.tab);
    for (int pin = 0; pin < 8; ++pin) {
      const bool hidden = std::find(port.hidden.begin(), port.hidden.end(), pin) != port.hidden.end();
      // The six controls of a pin appear or vanish together; a label or radio button left behind
      // on a missing pin would fail here.
      for (int which = 0; which < 6; ++which) EXPECT_EQ(IsShown(page, PinControlOf(pin, which)), !hidden) << pin;
    }
  }
}

TEST_F(GpioFormTest, AHiddenPinIsStoredAsAnUnusedInput) {
  // The pads are chosen so that storing visibly changes them: PE6 has mode 0x81, an output, and
  // PF7 has function 0x10, the analog one. On this board port 4 is E and port 5 is F, matching
  // their tabs.
  HWND form =
      OpenGpioForm(kTm4c123Board, ProjectWithPads(kTm4c123Board, {{"PE6", "0x81018301"}, {"PF7", "0x92108201"}}));
  // No page of E or F exists yet, so the answers come straight from the loaded project, even for
  // pins the chip does not have.
  EXPECT_EQ(AskInteger("CFG_LM4F_PORT_DIR", PinIndex(4, 6)), 1);
  EXPECT_EQ(AskInteger("CFG_LM4F_PORT_AMSEL", PinIndex(5, 7)), 1);
  OpenTab(form, 4);
  OpenTab(form, 5);  // leaving E stores it
  EXPECT_EQ(AskInteger("CFG_LM4F_PORT_DIR", PinIndex(4, 6)), 0);
  EXPECT_EQ(AskInteger("CFG_LM4F_PORT_AMSEL", PinIndex(5, 7)), 1) << "F is not stored yet";
  // F is the active page and was never left, so only the form's store writes it.
  EXPECT_EQ(Store(), 1);
  EXPECT_EQ(AskInteger("CFG_LM4F_PORT_AMSEL", PinIndex(5, 7)), 0);
  const std::string saved = SaveProject();
  for (const char* pin : {"PE6", "PF7"}) {
    // The whole pad is replaced, not just its mode: 0x81018301 loses mode 0x81, function 1 and the
    // attribute bits 0x8300, and only 0x01 remains.
    EXPECT_NE(saved.find(std::string("<pad name=\"") + pin + "\">0x00000001</pad>"), std::string::npos) << pin;
  }
}

TEST_F(GpioFormTest, EachModeKindEnablesWhatItUses) {
  // PA6 offers GPIO (0), I2C1SCL (3) and M1PWM2 (5).
  const struct {
    int mode;
    int function;  // -1: left as it is
    bool functionEnabled;
    bool detailEnabled;
    bool levelsEnabled;
  } cases[] = {
      {kModeUnused, -1, false, false, false},
      {1, -1, false, false, false},  // input
      {2, -1, false, false, false},
      {3, -1, false, false, false},
      {kModeOutput, -1, false, true, true},
      {5, -1, false, true, true},  // output
      {6, -1, false, true, true},
      {kModeFunction, 0, true, false, false},
      {kModeFunction, 1, true, true, false},
      {kModePullUpFn, 2, true, true, false},
      {kModePullDownFn, 0, true, false, false},
  };
  HWND form = OpenGpioForm(kTm4c123Board);
  HWND page = ActivePage(form);
  tavwin::UserActions user(page);
  // The cases share one row without a reset, so a function item of -1 means the list still holds
  // what an earlier case left. The order of the table therefore matters.
  for (const auto& c : cases) {
    SCOPED_TRACE("mode item " + std::to_string(c.mode) + ", function item " + std::to_string(c.function));
    // The mode comes first because it decides whether the function list is enabled.
    ASSERT_TRUE(user.Select(Mode(6), c.mode));
    if (c.function >= 0) {
      ASSERT_TRUE(user.Select(Function(6), c.function));
    }
    EXPECT_TRUE(IsEnabled(page, Mode(6)));
    EXPECT_EQ(IsEnabled(page, Function(6)), c.functionEnabled);
    // In a function mode the detail button follows the function: item 0 (GPIO) disables it, items
    // 1 and 2 enable it. An output enables it whatever the function list shows.
    EXPECT_EQ(IsEnabled(page, Detail(6)), c.detailEnabled);
    EXPECT_EQ(IsEnabled(page, Level0(6)), c.levelsEnabled);
    EXPECT_EQ(IsEnabled(page, Level1(6)), c.levelsEnabled);
  }
}

TEST_F(GpioFormTest, AnOutputLevelReachesTheAnswersAndTheExportWhenTheTabIsLeft) {
  HWND form = OpenGpioForm(kTm4c123Board);
  HWND page = ActivePage(form);
  tavwin::UserActions user(page);
  ASSERT_TRUE(user.Select(Mode(6), kModeOutput));
  EXPECT_FALSE(IsEnabled(page, Function(6)));
  EXPECT_TRUE(IsEnabled(page, Detail(6)));
  ASSERT_TRUE(user.Click(Level1(6)));
  EXPECT_FALSE(IsChecked(page, Level0(6))) << "the row's radios exclude each other";
  EXPECT_TRUE(IsChecked(page, Level0(5))) << "and no other row's";
  // The new choice lives only in the controls so far, so the configuration still answers with the
  // old direction.
  EXPECT_EQ(AskInteger("CFG_LM4F_PORT_DIR", PinIndex(kPortA, 6)), 0);

  // Leaving the tab is what stores port A here; the form's own store is not called in this test.
  OpenTab(form, kPortB);
  EXPECT_EQ(AskInteger("CFG_LM4F_PORT_DIR", PinIndex(kPortA, 6)), 1);
  EXPECT_EQ(AskInteger("CFG_LM4F_PORT_DATA", PinIndex(kPortA, 6)), 1);
  // The pad reads from the top as mode 0x81, function 0x00 and attributes 0x8001. Level 1 is the
  // bit 0x8000: an output at level 0 would be 0x81000001. The export writes the same number in
  // decimal.
  EXPECT_EQ(ExportedPad("PA6"), "2164293633");  // 0x81008001
  EXPECT_EQ(SavedPad("PA6"), "0x81008001");

  page = OpenTab(form, kPortA);
  EXPECT_EQ(SelectedText(page, Mode(6)), "出力");
  EXPECT_TRUE(IsChecked(page, Level1(6)));
}

TEST_F(GpioFormTest, SwitchingBackToATabReloadsWhatItStored) {
  HWND form = OpenGpioForm(kTm4c123Board);
  HWND page = ActivePage(form);
  // PA2 is an input whose record still names function 2.
  EXPECT_EQ(SelectedText(page, Mode(2)), "未使用");
  // The list shows function 2 of the loaded pad 0x00020001 although an unused pin has no use for
  // it. Loading a page changes nothing; only storing it does.
  EXPECT_EQ(SelectedText(page, Function(2)), "SSI0Clk (2)");
  OpenTab(form, kPortB);
  EXPECT_EQ(ActivePage(form) == page, false);
  // The page window is kept when another tab is chosen, so handles taken earlier stay valid and
  // the click only loads it again.
  EXPECT_EQ(OpenTab(form, kPortA), page) << "made once";
  EXPECT_EQ(SelectedText(page, Function(2)), "GPIO") << "an input stores function 0";
  // Nothing was edited: leaving the tab alone turns 0x00020001 into 0x00000001. A test that
  // compares pads must allow for this on each page it opens.
  EXPECT_EQ(SavedPad("PA2"), "0x00000001");
}

TEST_F(GpioFormTest, AnAnalogFunctionTakesNoPullResistor) {
  // PB0 offers GPIO (0), USB0ID (analog, 0x10) and U1Rx (1).
  const struct {
    const char* what;
    std::vector<std::pair<bool, int>> selections;  // (mode list?, item)
    // The item data the mode list must end on. An analog function turns pull-up (0x92) or
    // pull-down (0xA2) into 0x82, whichever of the two lists was used last.
    DWORD_PTR mode;
    bool detailEnabled;
  } cases[] = {
      {"pull-up, then analog", {{true, kModePullUpFn}, {false, 1}}, 0x82, false},
      {"pull-down, then analog", {{true, kModePullDownFn}, {false, 1}}, 0x82, false},
      {"no pull, then analog", {{true, kModeFunction}, {false, 1}}, 0x82, false},
      {"analog, then pull-up", {{true, kModeFunction}, {false, 1}, {true, kModePullUpFn}}, 0x82, false},
      {"a digital function, then pull-up", {{false, 2}, {true, kModePullUpFn}}, 0x92, true},
  };
  HWND form = OpenGpioForm(kTm4c123Board);
  HWND page = OpenTab(form, kPortB);
  tavwin::UserActions user(page);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the row the previous one left. The last begins with mode 0x82 and
    // USB0ID, so it first picks U1Rx (item 2), and the pull-up then stays at 0x92.
    for (const auto& [modeList, item] : c.selections) ASSERT_TRUE(user.Select(modeList ? Mode(0) : Function(0), item));
    EXPECT_EQ(SelectedData(page, Mode(0)), c.mode);
    EXPECT_EQ(IsEnabled(page, Detail(0)), c.detailEnabled);
  }
}

TEST_F(GpioFormTest, APinMovedFromAnAnalogFunctionToOutputDrivesItsOutput) {
  HWND form = OpenGpioForm(kTm4c123Board);
  HWND page = OpenTab(form, kPortB);
  ASSERT_TRUE(tavwin::UserActions(page).Select(Mode(0), kModeFunction));
  ASSERT_TRUE(tavwin::UserActions(page).Select(Function(0), 1));
  OpenTab(form, kPortA);
  // Analog select and digital enable are opposites: the analog function sets the first and clears
  // the second, and the output below must swap both.
  EXPECT_EQ(AskInteger("CFG_LM4F_PORT_AMSEL", PinIndex(kPortB, 0)), 1);
  EXPECT_EQ(AskInteger("CFG_LM4F_PORT_DEN", PinIndex(kPortB, 0)), 0);

  page = OpenTab(form, kPortB);
  ASSERT_TRUE(tavwin::UserActions(page).Select(Mode(0), kModeOutput));
  EXPECT_EQ(SelectedText(page, Function(0)), "USB0ID (アナログ)") << "shown, disabled";
  OpenTab(form, kPortA);
  EXPECT_EQ(AskInteger("CFG_LM4F_PORT_DIR", PinIndex(kPortB, 0)), 1);
  EXPECT_EQ(AskInteger("CFG_LM4F_PORT_AMSEL", PinIndex(kPortB, 0)), 0);
  EXPECT_EQ(AskInteger("CFG_LM4F_PORT_DEN", PinIndex(kPortB, 0)), 1);
  // The function byte is 0x00, not the 0x10 that the disabled list still shows. If 0x10 were kept,
  // the pin would stay analog and its output buffer would not drive.
  EXPECT_EQ(SavedPad("PB0"), "0x81000001");
}

TEST_F(GpioFormTest, AListWithoutASelectionKeepsThePinsByte) {
  const struct {
    const char* pin;
    const char* pad;
    const char* stored;
    bool functionShown;
  } pins[] = {
      {"PA5", "0x85020001", "0x85000001", true},   // no such mode; an output has no function
      {"PA6", "0x86070001", "0x86070001", false},  // neither mode nor function listed
      {"PA7", "0x82090001", "0x82090001", false},  // no such function
  };
  std::map<std::string, std::string> pads;
  for (const auto& pin : pins) pads[pin.pin] = pin.pad;
  HWND form = OpenGpioForm(kTm4c123Board, ProjectWithPads(kTm4c123Board, pads));
  HWND page = ActivePage(form);
  for (const auto& pin : pins) {
    SCOPED_TRACE(pin.pin);
    // The third character of a name such as "PA5" is the pin's digit, which works because each
    // port name here has one letter and each pin one digit.
    const int number = pin.pin[2] - '0';
    EXPECT_EQ(SelectedIndex(page, Function(number)) >= 0, pin.functionShown);
    EXPECT_FALSE(IsEnabled(page, Detail(number))) << "no mode counts as input, no function as function 0";
  }
  // PA7 has a listed mode (0x82) but an unlisted function (9), so its function list is enabled
  // with nothing selected. PA6 has no listed mode, which counts as input and disables its function
  // list.
  EXPECT_EQ(SelectedIndex(page, Mode(7)), kModeFunction);
  EXPECT_TRUE(IsEnabled(page, Function(7)));
  EXPECT_FALSE(IsEnabled(page, Function(6)));
  // Storing must tell an empty selection from item 0. PA6 keeps both bytes, 0x86 and 0x07; PA5
  // keeps mode 0x85, but its function 2 becomes 0 because that mode uses none.
  EXPECT_EQ(Store(), 1);
  const std::string saved = SaveProject();
  for (const auto& pin : pins) {
    EXPECT_NE(saved.find(std::string("<pad name=\"") + pin.pin + "\">" + pin.stored + "</pad>"), std::string::npos)
        << pin.pin;
  }
}

TEST_F(GpioFormTest, TheStoreReachesOnlyThePagesThatWereOpened) {
  HWND form = OpenGpioForm(kTm4c123Board);
  // The tab is not left afterwards, so the store below is the only thing that can write this
  // choice.
  ASSERT_TRUE(tavwin::UserActions(ActivePage(form)).Select(Mode(6), kModeOutput));
  EXPECT_EQ(AskInteger("CFG_LM4F_PORT_DIR", PinIndex(kPortA, 6)), 0);
  EXPECT_EQ(Store(), 1);
  EXPECT_EQ(AskInteger("CFG_LM4F_PORT_DIR", PinIndex(kPortA, 6)), 1);
  // PA2 and PB2 both start as inputs with a function in their pad. PA2 loses its function because
  // page A was stored, while PB2 keeps function 3, which shows that page B was not made just to be
  // stored.
  const std::string saved = SaveProject();
  EXPECT_NE(saved.find("<pad name=\"PA2\">0x00000001</pad>"), std::string::npos) << "port A is stored";
  EXPECT_NE(saved.find("<pad name=\"PB2\">0x00030001</pad>"), std::string::npos) << "port B never opened";
}

TEST_F(GpioFormTest, ShowingTheFormAgainReloadsTheOpenedPagesWithoutASecondSheet) {
  HWND form = OpenGpioForm(kTm4c129Board);
  HWND sheet = SheetOf(form);
  HWND pageB = OpenTab(form, kPortB);
  HWND pageA = OpenTab(form, kPortA);
  ASSERT_TRUE(tavwin::UserActions(pageA).Select(Mode(7), kModeOutput));  // not stored
  // Counted after both pages exist, so showing the form again has no reason to make a window and
  // any increase is a duplicate.
  const size_t windows = tavwin::LiveWindowCount();
  EXPECT_EQ(ShowGpioForm(), form);
  EXPECT_EQ(tavwin::LiveWindowCount(), windows);
  EXPECT_EQ(SheetOf(form), sheet);
  // Filling the same tab control a second time would give 30 tabs.
  EXPECT_EQ(TabTexts(form).size(), 15u);
  EXPECT_EQ(ActivePage(form), pageA);
  // The output mode chosen above was neither stored nor left behind by a tab change, so showing
  // the form again drops it and loads the configuration.
  EXPECT_EQ(SelectedIndex(pageA, Mode(7)), kModeUnused) << "reloaded";
  EXPECT_TRUE(IsEnabled(pageA, Mode(7)));
  EXPECT_EQ(OpenTab(form, kPortB), pageB);
  EXPECT_TRUE(IsEnabled(pageB, Mode(0)));
}

TEST_F(GpioFormTest, PagesOfEveryFormSetReadTheSameConfiguration) {
  HWND first = OpenGpioForm(kTm4c123Board);
  // Opening a project again adds a second set of forms next to the first, and ShowGpioForm then
  // picks the last GPIO form listed.
  ASSERT_EQ(Api().OpenProjectFile(ProjectPath(kTm4c123Board).c_str()), 0);
  HWND second = ShowGpioForm();
  ASSERT_NE(second, first);
  ASSERT_TRUE(tavwin::UserActions(ActivePage(second)).Select(Mode(6), kModeOutput));
  EXPECT_EQ(Store(), 1);
  for (int32_t index = 0; index < static_cast<int32_t>(Forms().size()); ++index) {
    // The first form has to be found by its window, because ShowGpioForm would pick the second
    // one. Showing it loads its opened page again.
    if (Forms()[static_cast<size_t>(index)].window == first) Show(index);
  }
  // The mode was chosen and stored in the second form only. The first one shows it because both
  // sets read one configuration, not a copy for each form.
  EXPECT_EQ(SelectedIndex(ActivePage(first), Mode(6)), kModeOutput);
}

TEST_F(GpioFormTest, TheTabKeyMovesThroughTheActivePageAndTheTabs) {
  HWND form = OpenGpioForm(kTm4c123Board);
  HWND page = ActivePage(form);
  HWND tabs = TabsOf(form);
  // PA0 and PA1 are alternate-function pins; PA2 to PA7 inputs, their function lists disabled.
  const struct {
    HWND from;
    HWND to;
  } steps[] = {
      {::GetDlgItem(page, Mode(0)), ::GetDlgItem(page, Function(0))},
      {::GetDlgItem(page, Function(0)), ::GetDlgItem(page, Detail(0))},
      {::GetDlgItem(page, Detail(1)), ::GetDlgItem(page, Mode(2))},
      {::GetDlgItem(page, Mode(2)), ::GetDlgItem(page, Mode(3))},
      {::GetDlgItem(page, Mode(7)), tabs},  // the form's own controls are hidden
      {tabs, ::GetDlgItem(page, Mode(0))},
  };
  // Disabled controls are skipped. From the detail button of PA1 the focus goes to the mode of
  // PA2, as the level radios are disabled in a function mode, and from there straight to the mode
  // of PA3.
  for (const auto& step : steps) {
    ::SetFocus(step.from);
    EXPECT_TRUE(tavwin::UserActions(nullptr).PressKey(VK_TAB));
    // A failure prints the id of the control the key was pressed on: 6012, for example, is the
    // mode list of pin 2.
    EXPECT_EQ(::GetFocus(), step.to) << ::GetDlgCtrlID(step.from);
  }
}

// Port settings of a test's own: a mode list without the no-pull function
// item, default drive, open drain and slew rate, and a port A whose pins 1
// to 4 have no parameter, a control of another kind, a control of another
// name and a disabled function list. Ports B to F have no category.
std::string PortSettingsOfItsOwn(bool withPinMode) {
  const std::string pinMode =
      "<Category name=\"PinMode\">"
      "<Parameter symbol=\"CFG_PIN_DIR\"><ComboBox name=\"IDC_CMB_DIR\">"
      "<Item text=\"Unused\" data=\"0x00\"/><Item text=\"Out\" data=\"0x81\"/>"
      "<Item text=\"Fn pull-up\" data=\"0x92\"/><Item text=\"Fn pull-down\" data=\"0xA2\"/></ComboBox></Parameter>"
      "<Parameter symbol=\"CFG_PIN_DSE\"><ComboBox name=\"IDC_CMB_DSE\" selectedindex=\"1\">"
      "<Item text=\"2mA\" data=\"0x01\"/><Item text=\"8mA\" data=\"0x104\"/></ComboBox></Parameter>"
      "<Parameter symbol=\"CFG_PIN_ODE\"><CheckBox name=\"IDC_CHK_ODE\" checked=\"true\"/></Parameter>"
      "<Parameter symbol=\"CFG_PIN_SLE\"><CheckBox name=\"IDC_CHK_SLE\" checked=\"true\"/></Parameter>"
      "</Category>";
  std::string port =
      "<Category name=\"PA\">"
      "<Parameter symbol=\"CFG_PA0\"><ComboBox name=\"IDC_CMB_MUX0\"><Item text=\"GPIO\" data=\"0\"/>"
      "<Item text=\"Analog\" data=\"0x10\"/><Item text=\"Mux 1\" data=\"1\"/></ComboBox></Parameter>"
      "<Parameter symbol=\"CFG_PA2\"><CheckBox name=\"IDC_CMB_MUX2\"/></Parameter>"
      "<Parameter symbol=\"CFG_PA3\"><ComboBox name=\"IDC_CMB_MUX9\"/></Parameter>"
      "<Parameter symbol=\"CFG_PA4\"><ComboBox name=\"IDC_CMB_MUX4\" enable=\"false\"/></Parameter>";
  // Pins 5 to 7 get a usable function list, so together with PA0 four pins of the page are shown.
  for (int pin = 5; pin < 8; ++pin) {
    const std::string number = std::to_string(pin);
    port += "<Parameter symbol=\"CFG_PA" + number + "\"><ComboBox name=\"IDC_CMB_MUX" + number +
            "\"><Item text=\"GPIO\" data=\"0\"/><Item text=\"Mux 1\" data=\"1\"/></ComboBox></Parameter>";
  }
  // The closing tag belongs to the category PA; the pin-mode text closes its own, so the result is
  // well formed with or without it.
  return (withPinMode ? pinMode : std::string()) + port + "</Category>";
}

TEST_F(GpioFormTest, APinWithoutAnEnabledFunctionListIsHiddenAndAPortWithoutACategoryHasNoTab) {
  NewProjectWithPortSettings(PortSettingsOfItsOwn(true));
  // Mode 0, function 1 (fixed for PA0 and PA1 of the chip), drive 0x04 with open drain and slew rate.
  EXPECT_EQ(SavedPad("PA0"), "0x00010304");
  // PA1 has no parameter in these settings, yet it starts with the same defaults as PA0. Only
  // storing the page turns it into an unused input.
  EXPECT_EQ(SavedPad("PA1"), "0x00010304");
  HWND form = ShowGpioForm();
  EXPECT_EQ(TabTexts(form), Letters("A"));
  HWND page = ActivePage(form);
  const bool shown[] = {true, false, false, false, false, true, true, true};
  for (int pin = 0; pin < 8; ++pin) EXPECT_EQ(IsShown(page, Mode(pin)), shown[pin]) << pin;
  EXPECT_EQ(ItemTexts(page, Mode(0)), (std::vector<std::string>{"Unused", "Out", "Fn pull-up", "Fn pull-down"}));
  // The store treats the pins in two ways. The shown pin PA0 goes from 0x00010304 to 0x00000304,
  // losing the function but keeping drive, open drain and slew rate; the hidden PA1 is reset to
  // 0x00000001.
  EXPECT_EQ(Store(), 1);
  const std::string saved = SaveProject();
  const struct {
    const char* pin;
    const char* pad;
  } stored[] = {
      {"PA0", "0x00000304"}, {"PA1", "0x00000001"}, {"PA2", "0x00000001"},
      {"PA3", "0x00000001"}, {"PA4", "0x00000001"}, {"PA5", "0x00000304"},
  };
  EXPECT_EQ(saved.find("PORTB"), std::string::npos) << "a port that does not exist is not written";
  for (const auto& pin : stored) {
    EXPECT_NE(saved.find(std::string("<pad name=\"") + pin.pin + "\">" + pin.pad + "</pad>"), std::string::npos)
        << pin.pin;
  }
}

TEST_F(GpioFormTest, AnAnalogFunctionWithAPullResistorAndNoNoPullItemClearsTheMode) {
  NewProjectWithPortSettings(PortSettingsOfItsOwn(true));
  HWND form = ShowGpioForm();
  HWND page = ActivePage(form);
  tavwin::UserActions user(page);
  ASSERT_TRUE(user.Select(Mode(0), 2));      // Fn pull-up
  ASSERT_TRUE(user.Select(Function(0), 1));  // Analog
  // With the example chips the mode would move to the 0x82 item. This list has none, so the
  // selection is cleared rather than left on a pull-up.
  EXPECT_EQ(SelectedIndex(page, Mode(0)), -1);
  EXPECT_EQ(Store(), 1);
  // The pull-up was never stored, so the mode that is kept is the 0x00 the project began with, not
  // 0x92.
  EXPECT_EQ(SavedPad("PA0"), "0x00000304") << "the pin keeps its mode and, as an input, takes function 0";
}

TEST_F(GpioFormTest, WithoutAPinModeDefinitionTheModeListsAreEmptyAndTheModesStay) {
  NewProjectWithPortSettings(PortSettingsOfItsOwn(false));
  EXPECT_EQ(SavedPad("PA5"), "0x00020000") << "no default attribute bits";
  HWND form = ShowGpioForm();
  HWND page = ActivePage(form);
  EXPECT_TRUE(ItemTexts(page, Mode(5)).empty());
  EXPECT_EQ(ItemTexts(page, Function(5)), (std::vector<std::string>{"GPIO", "Mux 1"}));
  // An empty mode list has no selection, which counts as input, so the function list is disabled
  // although it has items.
  EXPECT_FALSE(IsEnabled(page, Function(5)));
  EXPECT_EQ(Store(), 1);
  // The mode byte stays 0x00 for want of a selection, and as an input the pin loses its function
  // 2: 0x00020000 becomes 0.
  EXPECT_EQ(SavedPad("PA5"), "0x00000000");
}

// A tab control class whose windows cannot be made.
LRESULT RefusingTabProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_NCCREATE ? FALSE : 0; }

TEST_F(GpioFormTest, ASheetThatCannotBeMadeIsTriedAgainAtTheNextShowing) {
  ASSERT_EQ(Start(Options(kTm4c123Board.chip, kTm4c123Board.board)), 0);
  const WNDPROC tabControl = tavwin::FindWindowClass(WC_TABCONTROLA);
  // Returning FALSE for WM_NCCREATE makes window creation fail, so the form comes up while its
  // sheet cannot.
  tavwin::RegisterWindowClass(WC_TABCONTROLA, RefusingTabProc);
  EXPECT_EQ(Api().OpenProjectFile(ProjectPath(kTm4c123Board).c_str()), 0);
  HWND form = ShowGpioForm();
  // The real class is restored before the first ASSERT that follows, since a failing ASSERT leaves
  // the test at once and later tests would then find no working tab control.
  tavwin::RegisterWindowClass(WC_TABCONTROLA, tabControl);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(SheetOf(form), nullptr);
  EXPECT_EQ(Store(), 1) << "nothing to store";
  // PA2 still has its function 2. Had a page been stored, it would read 0x00000001.
  EXPECT_EQ(SavedPad("PA2"), "0x00020001");

  // The same form window is shown again, and this time the missing sheet and its first page are
  // made.
  EXPECT_EQ(ShowGpioForm(), form);
  ASSERT_NE(SheetOf(form), nullptr);
  EXPECT_EQ(TabTexts(form), Letters("ABCDEF"));
  EXPECT_EQ(TextOf(ActivePage(form), Label(0)), "PA0");
}

}  // namespace
