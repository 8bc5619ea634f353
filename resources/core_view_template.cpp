// The core form: pre-emption bits and the exception handlers, SysTick, and
// the sleep mode, each in its group.
#include "resources/dialog_template_parts.h"
#include "resources/dialog_templates.h"

// The order of the items matters: an up-down with UDS_AUTOBUDDY takes the control before it as its
// partner, so each one must directly follow its number edit. It also starts where the edit ends,
// as in 80 + 50 = 130 and 72 + 58 = 130.
tavwin::DialogTemplate CoreViewTemplate() {
  using namespace dialog_parts;
  // One row can be selected at a time, and it stays marked when the focus moves to another
  // control.
  constexpr DWORD kExceptionList = kControl | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER |
                                   LVS_ALIGNLEFT | WS_BORDER | WS_TABSTOP;
  // The three group boxes span y 7 to 187, 193 to 257 and 263 to 295, leaving gaps of 6.
  return FormTemplate(
      457, 313,
      {
          Item(WC_EDITA, IDC_CORE_PREEMPTION, "", kNumberEdit, 80, 20, 50, 12),
          Item(UPDOWN_CLASSA, IDC_CORE_PREEMPTION_SPIN, "", kSpin, 130, 20, 10, 12),
          Item(WC_STATICA, IDC_STATIC, "例外ハンドラ", kLabel, 16, 40, 80, 8),
          Item(WC_LISTVIEWA, IDC_CORE_EXCEPTIONS, "", kExceptionList, 16, 52, 425, 126),
          Item(WC_BUTTONA, IDC_STATIC, "Systick", kGroupBox, 7, 193, 443, 64),
          Item(WC_BUTTONA, IDC_CORE_SYSTICK_USE, "Systickを使用する", kCheckBox, 16, 206, 120, 10),
          Item(WC_STATICA, IDC_STATIC, "割込み番号", kLabel, 16, 224, 52, 8),
          Item(WC_EDITA, IDC_CORE_SYSTICK_NUMBER, "", kReadOnlyEdit, 72, 222, 48, 12),
          Item(WC_STATICA, IDC_STATIC, "割込みレベル", kLabel, 16, 240, 52, 8),
          Item(WC_EDITA, IDC_CORE_SYSTICK_LEVEL, "", kNumberEdit, 72, 238, 58, 12),
          Item(UPDOWN_CLASSA, IDC_CORE_SYSTICK_LEVEL_SPIN, "", kSpin, 130, 238, 10, 12),
          Item(WC_BUTTONA, IDC_STATIC, "例外処理", kGroupBox, 7, 7, 443, 180),
          Item(WC_STATICA, IDC_STATIC, "Pre-emption bit", kLabel, 16, 22, 60, 8),
          Item(WC_BUTTONA, IDC_STATIC, "低消費電力", kGroupBox, 7, 263, 443, 32),
          Item(WC_BUTTONA, IDC_CORE_SLEEP, "アイドル時スリープモードに入る", kCheckBox, 16, 277, 160, 10),
      });
}
