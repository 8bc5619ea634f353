// The TM4C123 clock form: the clock tree as a diagram, from the oscillators
// at the top through the oscillator source, the PLL or its bypass and the
// system divider down to the system clock. One-unit black frames draw the
// connections.
#include "resources/clock_form_template_parts.h"
#include "resources/dialog_templates.h"

tavwin::DialogTemplate ClockViewTemplate() {
  using namespace clock_parts;
  constexpr DWORD kTabRadio = kRadio | WS_TABSTOP;
  constexpr DWORD kFirstTabRadio = kFirstRadio | WS_TABSTOP;
  return ClockFormTemplate({
      List(IDC_CLOCK_MOSC, "16000000", kList, 46, 25, 55, 15),
      ValueStatic(IDC_CLOCK_PIOSC, "16000000", kValue, 179, 25, 34, 12),
      ValueStatic(IDC_CLOCK_LFIOSC, "30000", kValue, 285, 25, 34, 12),
      Radio(IDC_CLOCK_SOURCE_MOSC, kFirstTabRadio, 69, 61, 10, 10),
      Radio(IDC_CLOCK_SOURCE_PIOSC, kTabRadio, 183, 61, 9, 10),
      Radio(IDC_CLOCK_SOURCE_PIOSC4, kTabRadio, 203, 61, 10, 10),
      Radio(IDC_CLOCK_SOURCE_LFIOSC, kTabRadio, 298, 61, 10, 10),
      ValueStatic(IDC_CLOCK_PLL_M, "スタティック", kRightValue, 57, 95, 34, 12),
      ValueStatic(IDC_CLOCK_PLL_N1, "スタティック", kRightValue, 57, 111, 34, 12),
      ValueStatic(IDC_CLOCK_PLL_OUT, "スタティック", kRightValue, 49, 127, 47, 12),
      Radio(IDC_CLOCK_USE_PLL, kFirstTabRadio, 68, 167, 7, 13),
      Radio(IDC_CLOCK_BYPASS, kTabRadio, 185, 168, 7, 13),
      List(IDC_CLOCK_SYSDIV, "63.5", kList, 169, 198, 37, 15),
      Radio(IDC_CLOCK_NO_DIVIDER, kFirstTabRadio, 68, 221, 7, 13),
      Radio(IDC_CLOCK_DIVIDER, kTabRadio, 185, 221, 7, 13),
      ValueStatic(IDC_CLOCK_SYSCLK, "スタティック", kValue, 233, 241, 47, 12),
      List(IDC_CLOCK_M_LIST, "16000000", kHiddenDisabledList, 118, 93, 55, 15),
      List(IDC_CLOCK_N_LIST, "16000000", kHiddenDisabledList, 119, 110, 55, 15),
      // In the place of SYSDIV: one of the two is shown.
      List(IDC_CLOCK_SYSDIV2, "63.5", kList, 169, 198, 37, 15),
      List(IDC_CLOCK_UNUSED_LIST, "63.5", kHiddenList, 252, 172, 37, 15),

      Label("メイン発振器", 55, 14, 60),
      Label("内蔵発振器", 179, 14, 60),
      Label("内蔵発振器", 285, 14, 60),
      Label("(Hz)", 103, 27, 20),
      Label("(Hz)", 216, 27, 20),
      Label("(Hz)", 321, 27, 20),
      Label("(Hz)", 98, 129, 17),
      Label("(Hz)", 281, 243, 20),
      Label("OSCSRC->", 31, 61, 37),
      // The divide-by-4 branch of the internal oscillator.
      DividerBox("4", 201, 49),
      Label("/", 193, 51, 6),
      Label("X", 46, 98, 10),
      Label("/", 46, 111, 10),
      // The halving after the PLL.
      DividerBox("2", 66, 149),
      Label("/", 58, 151, 6),
      Label("BYPASS->", 31, 169, 36),
      Label("/", 160, 199, 8),
      Label("SYSDIV", 209, 199, 40),
      Label("<-USESYSDIV->", 107, 222, 76),
      Label("SYSCLK", 206, 243, 26),
      dialog_parts::Item(WC_BUTTONA, IDC_STATIC, "PLL", dialog_parts::kGroupBox, 24, 85, 92, 59),

      // The oscillators into the source radios, whose outputs meet below them.
      VLine(74, 40, 21),
      VLine(188, 37, 24),
      VLine(206, 37, 12),
      VLine(303, 37, 24),
      HLine(74, 71, 230),
      // Into the PLL, and past it to the bypass radio.
      VLine(74, 72, 13),
      VLine(188, 72, 96),
      // The PLL output halved, to the PLL radio.
      VLine(71, 144, 5),
      VLine(71, 159, 8),
      // The chosen path to the undivided radio and through the divider lists.
      HLine(71, 181, 118),
      VLine(71, 182, 39),
      VLine(188, 182, 16),
      // Either divider choice into the system clock.
      HLine(71, 234, 149),
      VLine(219, 235, 8),
  });
}
