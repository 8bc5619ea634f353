// The control elements: attributes with their defaults and rules, item and
// acceleration lists, item lookups and conversions, and the messages with
// which they are put onto controls.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tavwin/control_messages.h>
#include <tavwin/wnd.h>

#include "model/zova_vemo_check_box.h"
#include "model/zova_vemo_combo_box.h"
#include "model/zova_vemo_radio_button.h"
#include "model/zova_vemo_range.h"
#include "model/zova_vemo_spin_box.h"
#include "model/zova_vemo_text_box.h"
#include "tests/model/model_test_support.h"
#include "tests/support/test_support.h"

namespace {

using namespace VEMO;

// Returns an owning pointer, so a test can pass the dereferenced result straight to a function:
// the temporary lives until that call ends.
template <typename Element>
std::unique_ptr<Element> ReadControl(const std::string& xml) {
  auto element = std::make_unique<Element>();
  element->Read(modeltest::ReadElement(xml), nullptr);
  return element;
}

TEST(VemoControlsTest, SpinBoxAttributesAndSteps) {
  using Steps = std::vector<std::pair<uint32_t, uint32_t>>;
  // An absent enable means true, but a given one counts only as exactly true, so True and 1
  // disable the control. Numbers must be whole signed decimals that fit 32 bits, with blanks and a
  // plus sign allowed; otherwise the default applies: 12abc gives 100 for upper and 2147483648,
  // one too many, gives 10 for base. A missing name becomes SpinBox1, an empty one stays empty.
  const struct {
    const char* xml;
    const char* name;
    bool enable;
    int32_t lower, upper, pos, base;
    Steps steps;
  } cases[] = {
      {"<SpinBox/>", "SpinBox1", true, 0, 100, 0, 10, {{1000, 1}}},
      {R"(<SpinBox name="IDC_ED" enable="false" lower="-5" upper=" 20 " pos="+7" base="16"/>)",
       "IDC_ED",
       false,
       -5,
       20,
       7,
       16,
       {{1000, 1}}},
      {R"(<SpinBox enable="True" lower="0x10" upper="12abc" pos="" base="2147483648"/>)",
       "SpinBox1",
       false,
       0,
       100,
       0,
       10,
       {{1000, 1}}},
      {R"(<SpinBox enable="1" name=""/>)", "", false, 0, 100, 0, 10, {{1000, 1}}},
      {R"(<SpinBox enable="true"><Accel sec="0" inc="5"/><Accel sec="2"/><accel sec="9" inc="9"/>)"
       R"(<Accel inc="0x10"/><Accel sec="-1" inc="3"/></SpinBox>)",
       "SpinBox1",
       true,
       0,
       100,
       0,
       10,
       {{0, 5}, {2, 1}, {1000, 1}, {4294967295u, 3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xml);
    const auto spin = ReadControl<CZOVAVemoSpinBox>(c.xml);
    EXPECT_EQ(spin->GetName(), c.name);
    EXPECT_EQ(spin->m_enable, c.enable);
    EXPECT_EQ(spin->m_lower, c.lower);
    EXPECT_EQ(spin->m_upper, c.upper);
    EXPECT_EQ(spin->m_pos, c.pos);
    EXPECT_EQ(spin->m_base, c.base);
    // An Accel without a usable value takes 1000 for sec or 1 for inc, so an inc of 0x10 alone
    // gives 1000 and 1, and a sec of -1 wraps to 4294967295. The last case has four steps because
    // the lower-case accel is skipped and no default step is added beside given ones.
    Steps steps;
    for (const VemoSpinAccel& accel : spin->m_accelerators) steps.emplace_back(accel.sec, accel.inc);
    EXPECT_EQ(steps, c.steps);
  }
  EXPECT_TRUE(CZOVAVemoSpinBox().m_accelerators.empty()) << "the default step comes with Read";
}

TEST(VemoControlsTest, TextBoxAndRangeAttributes) {
  const auto plainText = ReadControl<CZOVAVemoTextBox>("<TextBox/>");
  EXPECT_EQ(plainText->GetName(), "TextBox1");
  EXPECT_TRUE(plainText->m_enable);
  EXPECT_EQ(plainText->m_text, "");
  const auto text = ReadControl<CZOVAVemoTextBox>(R"(<TextBox name="IDC_T" enable="false" text="a b"/>)");
  EXPECT_EQ(text->GetName(), "IDC_T");
  EXPECT_FALSE(text->m_enable);
  EXPECT_EQ(text->m_text, "a b");

  const auto plainRange = ReadControl<CZOVAVemoRange>("<Range/>");
  // A range has no default name, and its upper default is 0, not the 100 of a spin box.
  EXPECT_EQ(plainRange->GetName(), "");
  EXPECT_EQ(plainRange->m_lower, 0);
  EXPECT_EQ(plainRange->m_upper, 0);
  const auto range = ReadControl<CZOVAVemoRange>(R"(<Range name="PLL" lower="-1" upper="0x5"/>)");
  EXPECT_EQ(range->GetName(), "PLL");
  EXPECT_EQ(range->m_lower, -1);
  EXPECT_EQ(range->m_upper, 0);
}

TEST(VemoControlsTest, ButtonAttributesAndTheirDataDefaults) {
  // A missing data attribute gives a check box 0 but a radio button an empty text; a check box
  // with an empty data attribute keeps it empty. checked is true only for the exact text true, so
  // TRUE and a leading blank leave it unset. value keeps the text as written, and number is what
  // it converts to, 0x20 giving 32.
  const struct {
    bool checkBox;
    const char* xml;
    const char* name;
    bool enable;
    const char* text;
    bool checked;
    const char* value;
    int32_t number;
  } cases[] = {
      {false, "<RadioButton/>", "Radio1", true, "", false, "", 0},
      {true, "<CheckBox/>", "CheckBox1", true, "", false, "0", 0},
      {false, R"(<RadioButton name="IDC_R" checked="true" data="0x20" text="t"/>)", "IDC_R", true, "t", true, "0x20",
       32},
      {true, R"(<CheckBox checked="TRUE" enable="yes" data="7"/>)", "CheckBox1", false, "", false, "7", 7},
      {true, R"(<CheckBox checked=" true" data=""/>)", "CheckBox1", true, "", false, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xml);
    CZOVAVemoCheckBox check;
    CZOVAVemoRadioButton radio;
    CZOVAVemoButton& button = c.checkBox ? static_cast<CZOVAVemoButton&>(check) : radio;
    button.Read(modeltest::ReadElement(c.xml), nullptr);
    EXPECT_EQ(button.GetName(), c.name);
    EXPECT_EQ(button.m_enable, c.enable);
    EXPECT_EQ(button.m_text, c.text);
    EXPECT_EQ(button.m_checked, c.checked);
    EXPECT_EQ(button.m_value, c.value);
    EXPECT_EQ(ElementValueToInt(button), c.number);
    EXPECT_EQ(ElementValueToUInt(button), static_cast<uint32_t>(c.number));
  }
  EXPECT_EQ(CZOVAVemoCheckBox().m_value, "") << "the data default comes with Read";
}

TEST(VemoControlsTest, ComboBoxItemsInCp932) {
  const auto plain = ReadControl<CZOVAVemoComboBox>("<ComboBox/>");
  EXPECT_EQ(plain->GetName(), "ComboBox1");
  EXPECT_TRUE(plain->m_enable);
  EXPECT_EQ(plain->m_selectedIndex, 0);
  // Without any Item the box gets one default entry, empty text with data 0.
  ASSERT_EQ(plain->m_items.size(), 1u);
  EXPECT_EQ(plain->m_items[0].text, "");
  EXPECT_EQ(plain->m_items[0].data, "0");
  EXPECT_TRUE(CZOVAVemoComboBox().m_items.empty());

  // The items cover the defaults of a missing text or data, a lower-case item that is skipped and
  // an entity that is decoded. Texts end up in code page 932; the euro sign has no place there and
  // becomes a question mark.
  const auto combo = ReadControl<CZOVAVemoComboBox>(
      R"(<ComboBox name="IDC_CMB" selectedindex=" 2" enable="false">)"
      R"(<Item text="クロック" data="0x20"/><Item data="5"/><item text="x"/><Item text="A &amp; B"/>)"
      R"(<Item text="a€b"/></ComboBox>)");
  EXPECT_EQ(combo->GetName(), "IDC_CMB");
  EXPECT_FALSE(combo->m_enable);
  EXPECT_EQ(combo->m_selectedIndex, 2);
  std::vector<std::pair<std::string, std::string>> items;
  for (const VemoComboItem& item : combo->m_items) items.emplace_back(item.text.str(), item.data.str());
  EXPECT_EQ(items, (std::vector<std::pair<std::string, std::string>>{
                       {tavtest::Cp932("クロック"), "0x20"}, {"", "5"}, {"A & B", "0"}, {"a?b", "0"}}));
  EXPECT_EQ(ReadControl<CZOVAVemoComboBox>(R"(<ComboBox selectedindex="1.5"/>)")->m_selectedIndex, 0);
}

TEST(VemoControlsTest, AttributesSharingALengthEachKeepTheirOwnText) {
  // name, text and data have one length; enable and lower, upper and pos
  // neither share their first character nor are absent.
  const auto radio = ReadControl<CZOVAVemoRadioButton>(R"(<RadioButton data="d" text="t" name="n" nam="x"/>)");
  EXPECT_EQ(radio->GetName(), "n");
  EXPECT_EQ(radio->m_text, "t");
  EXPECT_EQ(radio->m_value, "d");
  const auto spin = ReadControl<CZOVAVemoSpinBox>(R"(<SpinBox upper="9" pos="3" base="16" lower="1" uppe="7"/>)");
  EXPECT_EQ(spin->m_lower, 1);
  EXPECT_EQ(spin->m_upper, 9);
  EXPECT_EQ(spin->m_pos, 3);
  EXPECT_EQ(spin->m_base, 16);
}

TEST(VemoControlsTest, ItemLookupsFindTheFirstMatch) {
  const auto combo = ReadControl<CZOVAVemoComboBox>(
      R"(<ComboBox><Item text="Hex" data="0x20"/><Item text="Dec" data="32"/><Item text="Word" data="abc"/>)"
      R"(<Item text="Seven" data="7"/><Item text="Again" data="7"/></ComboBox>)");
  auto position = [&combo](CZOVAVemoComboBox::ItemList::const_iterator it) {
    return it == combo->m_items.end() ? -1 : static_cast<int>(it - combo->m_items.begin());
  };
  // A lookup by number compares converted data: 32 finds the 0x20 at 0 before the 32 at 1, and 0
  // finds the abc at 2, which converts to 0.
  EXPECT_EQ(position(combo->FindItemByData(32)), 0);
  EXPECT_EQ(position(combo->FindItemByData(0)), 2);
  EXPECT_EQ(position(combo->FindItemByData(7)), 3);
  EXPECT_EQ(position(combo->FindItemByData(99)), -1);
  // A lookup by text compares the data as written, case and blanks included, so 32 now finds index
  // 1 and passes over 0x20.
  EXPECT_EQ(position(combo->FindItemByText("32")), 1);
  EXPECT_EQ(position(combo->FindItemByText("7")), 3);
  EXPECT_EQ(position(combo->FindItemByText("0X20")), -1);
  EXPECT_EQ(position(combo->FindItemByText("Seven")), -1) << "display texts are not compared";
  EXPECT_EQ(position(combo->FindItemByText("7 ")), -1);
}

TEST(VemoControlsTest, ItemDataConversions) {
  // Item data converts more loosely than attributes: 2.5 gives 2, where an attribute would fall
  // back to its default. The integers accept 0x and keep the 32-bit pattern, so 0xFFFFFFFF is -1
  // signed and -1 is 4294967295 unsigned. The float conversion takes no hexadecimal and gives 0
  // for 0x20.
  const struct {
    const char* data;
    int32_t asInt;
    uint32_t asULong;
    float asFloat;
  } cases[] = {
      {"0x20", 32, 32, 0.0f},
      {"2.5", 2, 2, 2.5f},
      {"-1", -1, 4294967295u, -1.0f},
      {"abc", 0, 0, 0.0f},
      {"0xFFFFFFFF", -1, 4294967295u, 0.0f},
      {"", 0, 0, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data);
    const VemoComboItem item{"", c.data};
    EXPECT_EQ(ItemDataToInt(item), c.asInt);
    EXPECT_EQ(ItemDataToULong(item), c.asULong);
    EXPECT_FLOAT_EQ(ItemDataToFloat(item), c.asFloat);
  }
}

// Windows of a class that records the control messages sent to them and
// counts the strings of a combo box.
std::vector<std::string> g_sent;
// Labels for the recorded lines, since window handles differ from run to run.
std::map<HWND, std::string> g_names;
// Takes the place of a combo box's list, because the recording windows have no real one: only the
// number of strings is kept.
std::map<HWND, LRESULT> g_itemCounts;

// WPARAM is unsigned; without the cast a lower limit of -5 or a selection of -1 would print as a
// huge number.
std::string SignedText(WPARAM value) { return std::to_string(static_cast<INT_PTR>(value)); }

// Gives one line per message of interest and an empty text for the rest, which the caller leaves
// out of the record. Pointers in lParam are read here, while the message is being handled, because
// the sender's text or steps may be gone later.
std::string Describe(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ENABLE: return "WM_ENABLE " + std::to_string(wParam);
    case WM_SETTEXT: return "WM_SETTEXT " + std::string(reinterpret_cast<const char*>(lParam));
    case CB_RESETCONTENT: return "CB_RESETCONTENT";
    case CB_ADDSTRING: return "CB_ADDSTRING " + std::string(reinterpret_cast<const char*>(lParam));
    // lParam prints as signed, so the 4294967295 the tests expect for data -1 shows that the value
    // is widened without its sign.
    case CB_SETITEMDATA: return "CB_SETITEMDATA " + SignedText(wParam) + " " + std::to_string(lParam);
    case CB_GETCOUNT: return "CB_GETCOUNT";
    case CB_SETCURSEL: return "CB_SETCURSEL " + SignedText(wParam);
    case BM_SETCHECK: return "BM_SETCHECK " + std::to_string(wParam);
    case UDM_SETRANGE32: return "UDM_SETRANGE32 " + SignedText(wParam) + " " + std::to_string(lParam);
    case UDM_SETACCEL: {
      std::string text = "UDM_SETACCEL " + std::to_string(wParam);
      const auto* steps = reinterpret_cast<const UDACCEL*>(lParam);
      for (WPARAM i = 0; i < wParam; ++i) {
        text += " " + std::to_string(steps[i].nSec) + "/" + std::to_string(steps[i].nInc);
      }
      return text;
    }
    case UDM_SETBASE: return "UDM_SETBASE " + SignedText(wParam);
    case UDM_SETPOS32: return "UDM_SETPOS32 " + SignedText(wParam) + " " + std::to_string(lParam);
    case EM_LIMITTEXT: return "EM_LIMITTEXT " + std::to_string(wParam);
    default: return std::string();
  }
}

// Records a message first, then answers it. The three combo box messages are answered from
// g_itemCounts; the others go to the default procedure, which stores the text of WM_SETTEXT so
// that a test can read it back.
LRESULT RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const std::string line = Describe(message, wParam, lParam);
  if (!line.empty()) g_sent.push_back(g_names[window] + ": " + line);
  switch (message) {
    case CB_RESETCONTENT: g_itemCounts[window] = 0; return CB_OKAY;
    // The count before the increment is the index of the new string, 0 for the first, as a combo
    // box answers.
    case CB_ADDSTRING: return g_itemCounts[window]++;
    case CB_GETCOUNT: return g_itemCounts[window];
    default: return DefWindowProcA(window, message, wParam, lParam);
  }
}

class ControlMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tavwin::RegisterWindowClass("ModelTestRecorder", RecordingProc);
    Create(control, "control");
    Create(buddy, "buddy");
    // Drops whatever creating the windows recorded, so that a test sees only its own messages.
    g_sent.clear();
  }
  // The windows go before the maps, so a message sent during destruction cannot leave a new entry
  // behind. Clearing matters because a later window may get the same handle.
  void TearDown() override {
    control.DestroyWindow();
    buddy.DestroyWindow();
    g_names.clear();
    g_itemCounts.clear();
  }
  // Returns void because ASSERT_TRUE needs it. The name can be stored only after CreateEx, when
  // the handle is known.
  static void Create(CWnd& window, const char* name) {
    ASSERT_TRUE(window.CreateEx(0, "ModelTestRecorder", "", WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr));
    g_names[window.m_hWnd] = name;
  }

  CWnd control;
  CWnd buddy;
};

TEST_F(ControlMessagesTest, FillComboBoxAddsTheItemsAndSelectsTheIndexAsItIs) {
  const auto combo = ReadControl<CZOVAVemoComboBox>(
      R"(<ComboBox selectedindex="5"><Item text="クロック" data="0x20"/><Item text="b" data="-1"/>)"
      R"(<Item text="c" data="x"/></ComboBox>)");
  // Data goes out as numbers: 0x20 as 32, -1 as 4294967295 and the unreadable x as 0. Index 5 is
  // sent although there are only three items, and an enabled element sends no WM_ENABLE.
  FillComboBox(control, *combo, true);
  EXPECT_EQ(g_sent, (std::vector<std::string>{
                        "control: CB_RESETCONTENT", "control: CB_ADDSTRING " + tavtest::Cp932("クロック"),
                        "control: CB_SETITEMDATA 0 32", "control: CB_ADDSTRING b",
                        "control: CB_SETITEMDATA 1 4294967295", "control: CB_ADDSTRING c",
                        "control: CB_SETITEMDATA 2 0", "control: CB_GETCOUNT", "control: CB_SETCURSEL 5"}));
  EXPECT_TRUE(control.IsWindowEnabled());

  g_sent.clear();
  FillComboBox(control, *combo, false);
  EXPECT_EQ(g_sent,
            (std::vector<std::string>{"control: CB_RESETCONTENT", "control: CB_ADDSTRING " + tavtest::Cp932("クロック"),
                                      "control: CB_ADDSTRING b", "control: CB_ADDSTRING c", "control: CB_GETCOUNT",
                                      "control: CB_SETCURSEL 5"}));
}

TEST_F(ControlMessagesTest, FillComboBoxWithTheDefaultItemAndADisabledElement) {
  // The disabling message comes before the contents, and the default item is added like a given
  // one. Index -1, which clears a selection, is passed on too.
  FillComboBox(control, *ReadControl<CZOVAVemoComboBox>(R"(<ComboBox enable="false" selectedindex="-1"/>)"), true);
  EXPECT_EQ(g_sent, (std::vector<std::string>{"control: WM_ENABLE 0", "control: CB_RESETCONTENT",
                                              "control: CB_ADDSTRING ", "control: CB_SETITEMDATA 0 0",
                                              "control: CB_GETCOUNT", "control: CB_SETCURSEL -1"}));
  EXPECT_FALSE(control.IsWindowEnabled());
}

TEST_F(ControlMessagesTest, FillComboBoxRecordsTheItemDataItSetsWithTheSameMessages) {
  const auto combo = ReadControl<CZOVAVemoComboBox>(
      R"(<ComboBox selectedindex="1"><Item text="a" data="0x82"/><Item text="b" data="-1"/><Item text="c"/></ComboBox>)");
  std::vector<uint32_t> data{7, 7, 7, 7};
  FillComboBox(control, *combo, true, &data);
  EXPECT_EQ(data, (std::vector<uint32_t>{0x82, 0xFFFFFFFF, 0})) << "the earlier contents go";
  EXPECT_EQ(g_sent, (std::vector<std::string>{
                        "control: CB_RESETCONTENT", "control: CB_ADDSTRING a", "control: CB_SETITEMDATA 0 130",
                        "control: CB_ADDSTRING b", "control: CB_SETITEMDATA 1 4294967295", "control: CB_ADDSTRING c",
                        "control: CB_SETITEMDATA 2 0", "control: CB_GETCOUNT", "control: CB_SETCURSEL 1"}));

  g_sent.clear();
  FillComboBox(control, *combo, false, &data);
  EXPECT_EQ(data, (std::vector<uint32_t>{0x82, 0xFFFFFFFF, 0})) << "recorded without being set";
  EXPECT_EQ(g_sent,
            (std::vector<std::string>{"control: CB_RESETCONTENT", "control: CB_ADDSTRING a", "control: CB_ADDSTRING b",
                                      "control: CB_ADDSTRING c", "control: CB_GETCOUNT", "control: CB_SETCURSEL 1"}));
}

TEST_F(ControlMessagesTest, FillComboBoxTakesGivenItemDataOfTheItemsLength) {
  const auto combo =
      ReadControl<CZOVAVemoComboBox>(R"(<ComboBox><Item text="a" data="0x82"/><Item text="b" data="3"/></ComboBox>)");
  const auto messages = [](uint32_t first, uint32_t second) {
    return std::vector<std::string>{"control: CB_RESETCONTENT",
                                    "control: CB_ADDSTRING a",
                                    "control: CB_SETITEMDATA 0 " + std::to_string(first),
                                    "control: CB_ADDSTRING b",
                                    "control: CB_SETITEMDATA 1 " + std::to_string(second),
                                    "control: CB_GETCOUNT",
                                    "control: CB_SETCURSEL 0"};
  };
  FillComboBox(control, *combo, std::vector<uint32_t>{9, 8});
  EXPECT_EQ(g_sent, messages(9, 8)) << "the given data, not the items' own";

  g_sent.clear();
  // One value for two items is not used for the first item alone: both fall back to their own
  // data, 0x82 = 130 and 3.
  FillComboBox(control, *combo, std::vector<uint32_t>{9});
  EXPECT_EQ(g_sent, messages(130, 3)) << "data of another length is read from the items";
}

TEST_F(ControlMessagesTest, ApplyButtonElementSetsEnableAndCheckButNotTheText) {
  // The texts Use and Off must not appear as WM_SETTEXT. As with combo boxes, only a disabled
  // element sends WM_ENABLE.
  ApplyButtonElement(control, *ReadControl<CZOVAVemoCheckBox>(R"(<CheckBox checked="true" text="Use"/>)"));
  ApplyButtonElement(buddy, *ReadControl<CZOVAVemoRadioButton>(R"(<RadioButton enable="false" text="Off"/>)"));
  EXPECT_EQ(g_sent, (std::vector<std::string>{"control: BM_SETCHECK 1", "buddy: WM_ENABLE 0", "buddy: BM_SETCHECK 0"}));
  EXPECT_TRUE(control.IsWindowEnabled());
  EXPECT_FALSE(buddy.IsWindowEnabled());
}

TEST_F(ControlMessagesTest, ApplySpinBoxElementSetsTheUpDownAndItsBuddy) {
  // The position 1234 lies above the upper limit 20 and is still sent unchanged. The buddy text is
  // decimal although the base is 16.
  ApplySpinBoxElement(control,
                      *ReadControl<CZOVAVemoSpinBox>(R"(<SpinBox lower="-5" upper="20" base="16" pos="1234">)"
                                                     R"(<Accel sec="0" inc="5"/><Accel sec="2" inc="1"/></SpinBox>)"),
                      buddy);
  EXPECT_EQ(g_sent, (std::vector<std::string>{"control: UDM_SETRANGE32 -5 20", "control: UDM_SETACCEL 2 0/5 2/1",
                                              "control: UDM_SETBASE 16", "control: UDM_SETPOS32 0 1234",
                                              "buddy: WM_SETTEXT 1234", "buddy: EM_LIMITTEXT 10"}));
  CString text;
  // Reads the text back from the window, where the default procedure has stored it.
  buddy.GetWindowText(text);
  EXPECT_EQ(text, "1234");
}

TEST_F(ControlMessagesTest, ApplySpinBoxElementShowsANegativePositionUnsigned) {
  // The up-down gets -1 signed, but the buddy shows it as 4294967295, whose ten digits just fit
  // the limit of 10. Here WM_ENABLE follows the contents, unlike in FillComboBox, and it goes to
  // both windows.
  ApplySpinBoxElement(control, *ReadControl<CZOVAVemoSpinBox>(R"(<SpinBox enable="false" pos="-1"/>)"), buddy);
  EXPECT_EQ(g_sent,
            (std::vector<std::string>{"control: UDM_SETRANGE32 0 100", "control: UDM_SETACCEL 1 1000/1",
                                      "control: UDM_SETBASE 10", "control: UDM_SETPOS32 0 -1", "control: WM_ENABLE 0",
                                      "buddy: WM_SETTEXT 4294967295", "buddy: EM_LIMITTEXT 10", "buddy: WM_ENABLE 0"}));
  EXPECT_FALSE(control.IsWindowEnabled());
  EXPECT_FALSE(buddy.IsWindowEnabled());
}

}  // namespace
