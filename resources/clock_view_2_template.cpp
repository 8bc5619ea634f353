// The TM4C129 clock form: the clock tree as a diagram. The oscillators at
// the top feed the PLL source and the system oscillator; the PLL's VCO and
// the oscillator each have their divider, the PLL choice gives the system
// clock; on the right the alternate clock with its sources. The LFIOSC
// branches are hidden. One-unit black frames draw the connections.
#include "resources/clock_form_template_parts.h"
#include "resources/dialog_templates.h"

tavwin::DialogTemplate ClockView2Template() {
  using namespace clock_parts;
  constexpr DWORD kTabRadio = kRadio | WS_TABSTOP;
  constexpr DWORD kFirstTabRadio = kFirstRadio | WS_TABSTOP;
  constexpr DWORD kHiddenRadio = kRadio & ~WS_VISIBLE;
  constexpr DWORD kHiddenValue = kValue & ~WS_VISIBLE;
  constexpr DWORD kHiddenLabel = kLabel & ~WS_VISIBLE;
  constexpr DWORD kHiddenLine = kLine & ~WS_VISIBLE;
  // The lookup tables and the two lists that nothing uses.
  constexpr DWORD kTable = WS_CHILD | WS_DISABLED;
  constexpr DWORD kUnused = WS_CHILD;
  // The two-line captions of the alternate clock's oscillators.
  constexpr DWORD kCaption = kControl | SS_CENTER;
  constexpr int kCaptionWidth = 44;
  constexpr int kCaptionHeight = 18;
  constexpr int kPllValueWidth = 43;
  auto caption = [&](const char* text, int x, int y, DWORD style) {
    return dialog_parts::Item(WC_STATICA, IDC_STATIC, text, style, x, y, kCaptionWidth, kCaptionHeight);
  };
  return ClockFormTemplate({
      List(IDC_CLOCK2_MOSC, "16000000", kList, 46, 25, 55, 15),
      ValueStatic(IDC_CLOCK2_PIOSC, "16000000", kValue, 158, 25, 34, 12),
      ValueStatic(IDC_CLOCK2_LFIOSC, "33000", kHiddenValue, 238, 25, 34, 12),
      Radio(IDC_CLOCK2_PLL_MOSC, kFirstTabRadio, 67, 62, 10, 10),
      Radio(IDC_CLOCK2_PLL_PIOSC, kTabRadio, 94, 61, 9, 10),
      // Wide enough for the ten characters of their values, which a
      // right-aligned static would otherwise wrap out of sight.
      ValueStatic(IDC_CLOCK2_MDIV, "スタティック", kRightValue, 57, 95, kPllValueWidth, 12),
      ValueStatic(IDC_CLOCK2_NQ, "スタティック", kRightValue, 57, 111, kPllValueWidth, 12),
      ValueStatic(IDC_CLOCK2_VCO, "480000000", kRightValue, 55, 127, kPllValueWidth, 12),
      List(IDC_CLOCK2_UNUSED_LIST, "63.5", kUnused, 165, 263, 37, 15),
      Radio(IDC_CLOCK2_USEPLL_ON, kFirstTabRadio, 68, 221, 8, 13),
      Radio(IDC_CLOCK2_USEPLL_OFF, kTabRadio, 176, 221, 8, 13),
      ValueStatic(IDC_CLOCK2_SYSCLK, "スタティック", kValue, 233, 241, 47, 12),
      List(IDC_CLOCK2_MINT_LIST, "16000000", kTable, 126, 93, 35, 15),
      List(IDC_CLOCK2_MFRAC_LIST, "16000000", kTable, 126, 110, 35, 15),
      List(IDC_CLOCK2_UNUSED_LIST_2, "63.5", kUnused, 50, 261, 37, 15),
      Radio(IDC_CLOCK2_OSC_MOSC, kFirstRadio, 155, 57, 11, 15),
      Radio(IDC_CLOCK2_OSC_PIOSC, kRadio, 176, 57, 11, 15),
      Radio(IDC_CLOCK2_OSC_LFIOSC, kHiddenRadio, 251, 57, 11, 15),
      ValueStatic(IDC_CLOCK2_ALTCLK, "スタティック", kValue, 381, 207, 39, 12),
      ValueStatic(IDC_CLOCK2_ALT_LFIOSC, "33000", kHiddenValue, 400, 113, 24, 12),
      ValueStatic(IDC_CLOCK2_ALT_PIOSC48, "48000000", kValue, 344, 115, 32, 12),
      ValueStatic(IDC_CLOCK2_ALT_PIOSC, "16000000", kValue, 282, 115, 32, 12),
      Radio(IDC_CLOCK2_ALTSRC_PIOSC, kFirstRadio, 294, 163, 10, 15),
      Radio(IDC_CLOCK2_ALTSRC_PIOSC48_3, kRadio, 346, 163, 10, 15),
      Radio(IDC_CLOCK2_ALTSRC_PIOSC48, kRadio, 363, 163, 10, 15),
      Radio(IDC_CLOCK2_ALTSRC_LFIOSC, kHiddenRadio, 406, 163, 10, 15),
      // Starts the group of the two VCO radios.
      Label("PLLVCO", 29, 128, 25, kLabel | WS_GROUP),
      dialog_parts::Item(WC_BUTTONA, IDC_CLOCK2_VCO_480, "480MHz", kRadio, 83, 161, 45, 8),
      dialog_parts::Item(WC_BUTTONA, IDC_CLOCK2_VCO_320, "320MHz", kRadio, 83, 171, 45, 8),
      List(IDC_CLOCK2_MINT2_LIST, "16000000", kTable, 190, 92, 35, 15),
      List(IDC_CLOCK2_MFRAC2_LIST, "16000000", kTable, 190, 109, 35, 15),
      List(IDC_CLOCK2_N_LIST, "16000000", kTable, 126, 129, 35, 15),
      List(IDC_CLOCK2_Q_LIST, "16000000", kTable, 126, 146, 35, 15),
      List(IDC_CLOCK2_N2_LIST, "16000000", kTable, 190, 127, 35, 15),
      List(IDC_CLOCK2_Q2_LIST, "16000000", kTable, 190, 144, 35, 15),
      dialog_parts::Item(WC_EDITA, IDC_CLOCK2_PSYSDIV, "", dialog_parts::kNumberEdit, 49, 198, 42, 15),
      dialog_parts::Item(UPDOWN_CLASSA, IDC_CLOCK2_PSYSDIV_SPIN, "", dialog_parts::kSpin, 89, 203, 10, 13),
      dialog_parts::Item(WC_EDITA, IDC_CLOCK2_OSYSDIV, "", dialog_parts::kNumberEdit, 162, 198, 42, 15),
      dialog_parts::Item(UPDOWN_CLASSA, IDC_CLOCK2_OSYSDIV_SPIN, "", dialog_parts::kSpin, 203, 209, 9, 14),

      Label("メイン発振器(mosc)", 44, 14, 100),
      Label("内蔵発振器(PIOSC)", 147, 14, 80),
      Label("内蔵発振器(LFIOSC)", 228, 14, 80, kHiddenLabel),
      Label("(Hz)", 103, 27, 20),
      Label("(Hz)", 197, 26, 20),
      Label("(Hz)", 274, 27, 20, kHiddenLabel),
      Label("(Hz)", 98, 129, 17),
      Label("(Hz)", 281, 243, 20),
      Label("(Hz)", 421, 209, 20),
      Label("(Hz)", 425, 115, 20, kHiddenLabel),
      Label("(Hz)", 377, 114, 20),
      Label("(Hz)", 315, 113, 20),
      Label("PLLSRC->", 29, 62, 37),
      Label("<-  OSCSRC", 191, 61, 55),
      Label("PLLVCO選択", 83, 149, 60),
      Label("X", 46, 98, 10),
      Label("/", 46, 111, 10),
      Label("/", 41, 201, 7),
      Label("PSYSDIV", 99, 201, 50),
      Label("/", 153, 201, 8),
      Label("OSYSDIV", 210, 201, 40),
      Label("USEPLL->", 30, 223, 37),
      Label("SYSCLK", 206, 243, 26),
      Label("ALTCLK", 352, 210, 28),
      Label("ALTCLKCFG->", 246, 167, 47),
      caption("内蔵発振器(PIOSC)", 281, 94, kCaption),
      caption("内蔵発振器(PIOSC48)", 338, 94, kCaption),
      caption("内蔵発振器(LFIOSC)", 395, 94, kCaption & ~WS_VISIBLE),
      // The divide-by-3 branch of PIOSC48, down to its radio.
      DividerBox("3", 346, 139, 24),
      Label("/", 338, 141, 6),
      dialog_parts::Item(WC_BUTTONA, IDC_STATIC, "PLL", dialog_parts::kGroupBox, 24, 85, 92, 59),

      // The main oscillator into both source choices, crossing the internal
      // oscillator's way to the PLL.
      VLine(72, 40, 22),
      HLine(72, 44, 89),
      VLine(160, 44, 13),
      VLine(181, 37, 20),
      HLine(98, 50, 84),
      VLine(98, 50, 11),
      VLine(256, 37, 20, kHiddenLine),
      // The PLL source into the PLL, the VCO into its divider.
      HLine(72, 72, 27),
      VLine(72, 72, 13),
      VLine(72, 144, 54),
      // The system oscillator into its divider.
      HLine(160, 72, 21),
      VLine(181, 72, 126),
      // Either path into the system clock.
      HLine(72, 234, 148),
      VLine(219, 235, 8),
      // The alternate clock's oscillators into their choice, and on.
      VLine(299, 127, 36),
      VLine(351, 127, 12),
      VLine(368, 127, 36),
      VLine(411, 125, 38, kHiddenLine),
      HLine(299, 178, 70),
      VLine(365, 178, 32),
  });
}
