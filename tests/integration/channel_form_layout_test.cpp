// The layout of the UART and Ethernet forms as the window tree holds it
// once a form is shown: no two visible controls overlap (a frame holds
// what lies inside it), and every visible label stands on the row of a
// control to its right.
#include <algorithm>
#include <string>
#include <vector>

#include <tavwin/control_messages.h>
#include <tavwin/fonts.h>
#include <tavwin/window_table.h>

#include "tests/integration/channel_form_fixture.h"

namespace {

struct Child {
  HWND window;
  RECT rect;
};

bool IsFrame(HWND window) {
  return tavwin::IsWindowOfClass(window, WC_BUTTONA) &&
         (GetWindowLongPtrA(window, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

bool Intersect(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A closed drop-down list takes no more than an edit's 14 dialog units;
// the rest of its rectangle is the list that drops down over what lies below.
LONG ClosedListHeight(HWND form) {
  RECT closed{0, 0, 0, 14};
  MapDialogRect(form, &closed);
  return closed.bottom;
}

std::vector<Child> VisibleChildren(HWND form) {
  std::vector<Child> children;
  for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child) || IsFrame(child)) continue;
    RECT rect{};
    GetWindowRect(child, &rect);
    if (tavwin::IsWindowOfClass(child, WC_COMBOBOXA))
      rect.bottom = std::min(rect.bottom, rect.top + ClosedListHeight(form));
    children.push_back({child, rect});
  }
  return children;
}

std::string Describe(const Child& child) {
  char text[128] = {};
  GetWindowTextA(child.window, text, sizeof text);
  return "control " + std::to_string(GetDlgCtrlID(child.window)) + " \"" + text + "\"";
}

class ChannelFormLayoutTest : public ChannelFormTest {
 protected:
  void ExpectLabelsWithTheirControls(HWND form) {
    const std::vector<Child> children = VisibleChildren(form);
    ASSERT_GT(children.size(), 10u);
    for (size_t i = 0; i < children.size(); ++i) {
      for (size_t j = i + 1; j < children.size(); ++j) {
        EXPECT_FALSE(Intersect(children[i].rect, children[j].rect))
            << Describe(children[i]) << " overlaps " << Describe(children[j]);
      }
    }
    for (const Child& label : children) {
      if (!tavwin::IsWindowOfClass(label.window, WC_STATICA)) continue;
      const LONG middle = (label.rect.top + label.rect.bottom) / 2;
      bool besideAControl = false;
      for (const Child& control : children) {
        besideAControl = besideAControl || (!tavwin::IsWindowOfClass(control.window, WC_STATICA) &&
                                            control.rect.left >= label.rect.right && control.rect.top <= middle &&
                                            middle < control.rect.bottom);
      }
      EXPECT_TRUE(besideAControl) << Describe(label) << " stands beside no control";
    }
  }
};

TEST_F(ChannelFormLayoutTest, TheUartFormWithAndWithoutItsRelocationList) {
  OpenExample(kTm4c123Board);
  ExpectLabelsWithTheirControls(Show("UART0"));
  OpenFixture("TM4C123GH6PM");
  ExpectLabelsWithTheirControls(Show("UART0"));
}

TEST_F(ChannelFormLayoutTest, TheEthernetForm) {
  OfferNetStack();
  OpenExample(kTm4c129Board);
  ExpectLabelsWithTheirControls(Show("Ethernet0"));
}

}  // namespace
