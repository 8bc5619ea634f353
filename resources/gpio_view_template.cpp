// The GPIO form: a hidden frame that gives the port sheet its place and
// size, and a hidden legend row of the port letters with their boxes.
#include <string>

#include "resources/dialog_template_parts.h"
#include "resources/dialog_templates.h"

namespace {

constexpr int kLegendLeft = 50;
constexpr int kLegendPitch = 12;
constexpr int kLegendTop = 292;

std::string LetterText(int letter) { return std::string(1, static_cast<char>('A' + letter)); }

}  // namespace

tavwin::DialogTemplate GpioViewTemplate() {
  using namespace dialog_parts;
  constexpr DWORD kLegendLabel = WS_CHILD | SS_LEFT | WS_GROUP;
  constexpr DWORD kLegendLetter = WS_CHILD | SS_CENTER | WS_GROUP;
  constexpr DWORD kLegendBox = WS_CHILD | BS_CHECKBOX | WS_TABSTOP;
  std::vector<tavwin::DialogItemTemplate> items = {
      Item(WC_STATICA, IDC_GPIO_SHEET_PLACE, "", WS_CHILD | SS_BLACKFRAME, 6, 6, 348, 282),
      Item(WC_STATICA, IDC_STATIC, "使用ポート", kLegendLabel, 6, kLegendTop, 40, 8),
  };
  for (int letter = 0; letter < kGpioLegendLetters; ++letter) {
    const int x = kLegendLeft + kLegendPitch * letter;
    items.push_back(
        Item(WC_STATICA, GpioLegendLetterId(letter), LetterText(letter).c_str(), kLegendLetter, x, kLegendTop, 10, 8));
    items.push_back(Item(WC_BUTTONA, GpioLegendBoxId(letter), "", kLegendBox, x + 1, kLegendTop + 10, 10, 10));
  }
  tavwin::DialogTemplate dialog = FormTemplate(363, 326, std::move(items));
  dialog.style |= WS_SYSMENU;
  return dialog;
}
