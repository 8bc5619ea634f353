// A GPIO port page: under the column headings one row per pin with its
// label, mode list, function list, detail button and the two radios of its
// initial output level. Every label starts a group, so a row's radios
// exclude each other only.
#include <string>

#include "resources/dialog_template_parts.h"
#include "resources/dialog_templates.h"

namespace {

constexpr int kPins = 8;
constexpr int kFirstRowTop = 22;
constexpr int kRowPitch = 25;
constexpr int kLabelLeft = 7;
constexpr int kModeLeft = 38;
constexpr int kFunctionLeft = 152;
constexpr int kDetailLeft = 266;
constexpr int kLevelHeadingLeft = 288;
constexpr int kLevel0Left = 294;
constexpr int kLevel1Left = 316;
constexpr int kListWidth = 108;
constexpr int kListDropHeight = 120;

std::string InitialLabel(int pin) { return "Px" + std::to_string(pin) + " :"; }

}  // namespace

tavwin::DialogTemplate PageGpioPortTemplate() {
  using namespace dialog_parts;
  constexpr DWORD kDetail = kControl | BS_PUSHBUTTON | WS_TABSTOP;
  constexpr DWORD kLevel = kControl | BS_AUTORADIOBUTTON;
  std::vector<tavwin::DialogItemTemplate> items = {
      Item(WC_STATICA, IDC_STATIC, "タイプ", kLabel, kModeLeft, 8, 60, 8),
      Item(WC_STATICA, IDC_STATIC, "ファンクション", kLabel, kFunctionLeft, 8, 60, 8),
      Item(WC_STATICA, IDC_STATIC, "詳細", kLabel, kDetailLeft, 8, 20, 8),
      Item(WC_STATICA, IDC_STATIC, "初期値(0/1)", kLabel, kLevelHeadingLeft, 8, 46, 8),
  };
  for (int pin = 0; pin < kPins; ++pin) {
    const int top = kFirstRowTop + kRowPitch * pin;
    items.push_back(
        Item(WC_STATICA, IDC_PORT_PIN_LABEL + pin, InitialLabel(pin).c_str(), kLabel, kLabelLeft, top + 2, 28, 8));
    items.push_back(
        Item(WC_COMBOBOXA, IDC_PORT_PIN_MODE + pin, "", kDropDownList, kModeLeft, top, kListWidth, kListDropHeight));
    items.push_back(Item(WC_COMBOBOXA, IDC_PORT_PIN_FUNCTION + pin, "", kDropDownList, kFunctionLeft, top, kListWidth,
                         kListDropHeight));
    items.push_back(Item(WC_BUTTONA, IDC_PORT_PIN_DETAIL + pin, "...", kDetail, kDetailLeft, top, 16, 13));
    items.push_back(Item(WC_BUTTONA, IDC_PORT_PIN_LEVEL0 + 2 * pin, "", kLevel, kLevel0Left, top + 2, 10, 10));
    items.push_back(Item(WC_BUTTONA, IDC_PORT_PIN_LEVEL1 + 2 * pin, "", kLevel, kLevel1Left, top + 2, 10, 10));
  }
  return FormTemplate(339, 230, std::move(items));
}
