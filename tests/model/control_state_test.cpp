// The control elements put onto real stand-in controls: the state the
// controls end in, and what reaches their parent.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <tavwin/control_messages.h>
#include <tavwin/user_actions.h>
#include <tavwin/wnd.h>

#include "model/zova_vemo_check_box.h"
#include "model/zova_vemo_combo_box.h"
#include "model/zova_vemo_spin_box.h"
#include "tests/model/model_test_support.h"

namespace {

using namespace VEMO;

// A visible parent that records the notifications of its controls.
class RecordingParent : public CWnd {
 public:
  // The window has to exist before AddControl runs, since its handle becomes the parent of each
  // control added there.
  RecordingParent() { CreateEx(0, nullptr, "parent", WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr); }
  // Destroying the parent also destroys its child controls, so the tests never destroy a control
  // themselves. The call stands in this destructor rather than in a base one, so notifications
  // sent during teardown still find the vector alive.
  ~RecordingParent() override { DestroyWindow(); }

  // For a child window the menu argument carries the control's id. That same id comes back in the
  // low word of WM_COMMAND, which is how a recorded notification is tied to its control.
  HWND AddControl(const char* className, DWORD style, int id) {
    return ::CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 80, 20, m_hWnd,
                             reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
  }

  // WM_COMMAND packs the control id into the low word of wParam and the notification code into the
  // high word. A change of edit 12 is thus recorded as the pair 12, EN_CHANGE.
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    notifications.push_back({LOWORD(wParam), HIWORD(wParam)});
    return TRUE;
  }

  std::vector<std::pair<int, int>> notifications;  // id, code
};

// Builds the element from XML alone, so attributes left out of the text show the element's own
// defaults.
template <typename Element>
std::unique_ptr<Element> ReadControl(const std::string& xml) {
  auto element = std::make_unique<Element>();
  element->Read(modeltest::ReadElement(xml), nullptr);
  return element;
}

// CB_GETLBTEXT copies the text without being told the size of the buffer, so item texts used here
// must stay below 64 bytes including the terminator.
std::string ItemText(HWND combo, int index) {
  char text[64] = {};
  ::SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
  return text;
}

TEST(ControlStateTest, FillComboBoxLeavesTheItemsDataAndSelection) {
  RecordingParent parent;
  HWND combo = parent.AddControl(WC_COMBOBOXA, CBS_DROPDOWNLIST, 10);
  CWnd* wnd = CWnd::FromHandle(combo);
  // The data values are written once in hexadecimal and once in decimal, and both notations must
  // be understood: 0x10 becomes 16 and 7 stays 7. No enable attribute is given, so the control is
  // expected to stay enabled.
  const auto element = ReadControl<CZOVAVemoComboBox>(
      R"(<ComboBox selectedindex="1"><Item text="内部" data="0x10"/><Item text="外部" data="7"/></ComboBox>)");
  FillComboBox(*wnd, *element, true);
  ASSERT_EQ(::SendMessageA(combo, CB_GETCOUNT, 0, 0), 2);
  // The two characters are expected as four bytes, two for each, so the text is converted for the
  // ANSI control; in UTF-8 it would take six.
  EXPECT_EQ(ItemText(combo, 0), "\x93\xe0\x95\x94");
  EXPECT_EQ(::SendMessageA(combo, CB_GETITEMDATA, 0, 0), 16);
  EXPECT_EQ(::SendMessageA(combo, CB_GETITEMDATA, 1, 0), 7);
  EXPECT_EQ(::SendMessageA(combo, CB_GETCURSEL, 0, 0), 1);
  EXPECT_TRUE(::IsWindowEnabled(combo));

  // The same combo box is filled again, so anything left over from the first fill would show. The
  // data value 3 is not zero, which makes the later 0 a result of the flag and not of the XML.
  const auto beyond = ReadControl<CZOVAVemoComboBox>(
      R"(<ComboBox selectedindex="5" enable="false"><Item text="only" data="3"/></ComboBox>)");
  FillComboBox(*wnd, *beyond, false);
  EXPECT_EQ(::SendMessageA(combo, CB_GETCOUNT, 0, 0), 1) << "a second fill replaces the items";
  EXPECT_EQ(::SendMessageA(combo, CB_GETCURSEL, 0, 0), CB_ERR) << "an index beyond the list selects nothing";
  EXPECT_EQ(::SendMessageA(combo, CB_GETITEMDATA, 0, 0), 0) << "no item data without the flag";
  EXPECT_FALSE(::IsWindowEnabled(combo));
  // This covers both fills, including the selection made by the first one, so a parent may fill
  // its controls without handling its own changes as user input.
  EXPECT_TRUE(parent.notifications.empty()) << "filling notifies nobody";
}

TEST(ControlStateTest, ApplyButtonElementChecksWithoutNotifying) {
  RecordingParent parent;
  HWND button = parent.AddControl(WC_BUTTONA, BS_AUTOCHECKBOX, 11);
  ::SetWindowTextA(button, "caption");
  // The element's text differs from the caption set before, so the later comparison shows that
  // applying the element leaves the caption alone.
  const auto checked = ReadControl<CZOVAVemoCheckBox>(R"(<CheckBox checked="true" text="other" enable="false"/>)");
  ApplyButtonElement(*CWnd::FromHandle(button), *checked);
  EXPECT_EQ(::SendMessageA(button, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_FALSE(::IsWindowEnabled(button));
  char text[32] = {};
  ::GetWindowTextA(button, text, sizeof text);
  EXPECT_STREQ(text, "caption");
  // An element without attributes must actively clear the check mark and enable the button,
  // because the first element left it checked and disabled. The temporary element lives until the
  // end of the whole expression, so the reference passed on stays valid.
  ApplyButtonElement(*CWnd::FromHandle(button), *ReadControl<CZOVAVemoCheckBox>("<CheckBox/>"));
  EXPECT_EQ(::SendMessageA(button, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_TRUE(::IsWindowEnabled(button));
  EXPECT_TRUE(parent.notifications.empty());
}

TEST(ControlStateTest, ApplySpinBoxElementSetsTheUpDownAndItsBuddy) {
  RecordingParent parent;
  // The edit has to be created before the up-down control: UDS_AUTOBUDDY takes the previous window
  // in the z-order as the buddy, and UDS_SETBUDDYINT then writes the position into it.
  HWND edit = parent.AddControl(WC_EDITA, ES_NUMBER, 12);
  HWND upDown = parent.AddControl(UPDOWN_CLASSA, UDS_SETBUDDYINT | UDS_AUTOBUDDY | UDS_NOTHOUSANDS, 13);
  const auto spin = ReadControl<CZOVAVemoSpinBox>(
      R"(<SpinBox lower="32" upper="224" pos="192" base="10"><Accel sec="0" inc="32"/></SpinBox>)");
  ApplySpinBoxElement(*CWnd::FromHandle(upDown), *spin, *CWnd::FromHandle(edit));
  int lower = 0, upper = 0;
  ::SendMessageA(upDown, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
  EXPECT_EQ(lower, 32);
  EXPECT_EQ(upper, 224);
  UDACCEL accel{};
  // The answer is the number of accelerator entries, so 1 means that the single Accel of the XML
  // is in place; its step is read from the structure.
  EXPECT_EQ(::SendMessageA(upDown, UDM_GETACCEL, 1, reinterpret_cast<LPARAM>(&accel)), 1);
  EXPECT_EQ(accel.nInc, 32u);
  EXPECT_EQ(::SendMessageA(upDown, UDM_GETBASE, 0, 0), 10);
  EXPECT_EQ(::SendMessageA(upDown, UDM_GETPOS32, 0, 0), 192);
  // Ten characters are just enough for the largest unsigned 32-bit decimal, 4294967295, which the
  // end of this test displays.
  EXPECT_EQ(::SendMessageA(edit, EM_GETLIMITTEXT, 0, 0), 10);
  char text[16] = {};
  ::GetWindowTextA(edit, text, sizeof text);
  EXPECT_STREQ(text, "192");
  const std::pair<int, int> editChanged{12, static_cast<int>(EN_CHANGE)};
  // Only the presence of the pair is checked, since an edit may send other codes as well when its
  // text is set.
  EXPECT_NE(std::find(parent.notifications.begin(), parent.notifications.end(), editChanged),
            parent.notifications.end())
      << "setting the buddy text is an edit change";

  tavwin::UserActions user(parent.m_hWnd);
  // One step up adds the accelerator's 32 to the position 192 and so lands on 224, the upper
  // limit.
  ASSERT_TRUE(user.Spin(13, 1));
  ::GetWindowTextA(edit, text, sizeof text);
  EXPECT_STREQ(text, "224") << "a step of the accelerator, clamped";

  // The position -1 lies within the range -10 to 10. Its 32-bit pattern read without a sign is
  // 4294967295, which is the text expected in the edit.
  const auto negative = ReadControl<CZOVAVemoSpinBox>(R"(<SpinBox lower="-10" upper="10" pos="-1" enable="false"/>)");
  ApplySpinBoxElement(*CWnd::FromHandle(upDown), *negative, *CWnd::FromHandle(edit));
  ::GetWindowTextA(edit, text, sizeof text);
  EXPECT_STREQ(text, "4294967295") << "the position is shown as an unsigned 32-bit value";
  // The element's enable state has to reach both windows, or the user could still type into the
  // buddy of a disabled up-down control.
  EXPECT_FALSE(::IsWindowEnabled(upDown));
  EXPECT_FALSE(::IsWindowEnabled(edit));
}

}  // namespace
