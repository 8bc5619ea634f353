// The pin-mode dialog: drive strength, open drain and slew-rate control of
// one pin. Its caption is replaced by the pin's name when it opens.
#include "resources/dialog_template_parts.h"
#include "resources/dialog_templates.h"

tavwin::DialogTemplate PinModeEditTemplate() {
  using namespace dialog_parts;
  tavwin::DialogTemplate dialog = ModalTemplate(
      "Pin詳細設定 (%s)", 190, 99,
      {
          Item(WC_BUTTONA, IDOK, "OK", kControl | BS_DEFPUSHBUTTON | WS_TABSTOP, 79, 78, 50, 14),
          Item(WC_BUTTONA, IDCANCEL, "キャンセル", kControl | BS_PUSHBUTTON | WS_TABSTOP, 133, 78, 50, 14),
          Item(WC_BUTTONA, IDC_PIN_MODE_OPEN_DRAIN, "Open Drain を有効にする", kCheckBox, 7, 30, 176, 10),
          Item(WC_BUTTONA, IDC_PIN_MODE_SLEW_RATE, "Slew rate control を有効にする", kCheckBox, 7, 48, 176, 10),
          Item(WC_STATICA, IDC_STATIC, "Drive strength", kLabel, 7, 10, 56, 8),
          Item(WC_COMBOBOXA, IDC_PIN_MODE_DRIVE, "", kDropDownList, 66, 8, 60, 60),
      });
  dialog.style |= DS_FIXEDSYS;
  dialog.fontName = "MS Shell Dlg";
  dialog.fontSize = 8;
  dialog.fontCharSet = DEFAULT_CHARSET;
  return dialog;
}
