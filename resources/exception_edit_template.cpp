// The exception editor: the handler of one exception, with its number and
// type shown read-only.
#include "resources/dialog_template_parts.h"
#include "resources/dialog_templates.h"

tavwin::DialogTemplate ExceptionEditTemplate() {
  using namespace dialog_parts;
  // The item order is the tab order, so the handler edit stands first although it is drawn on the
  // lowest row. Control ids need to be unique only within one dialog: 6001 is also used on the
  // core form. Keep IDCANCEL, since Windows reports the Escape key under that id.
  return ModalTemplate(
      "例外ハンドラ", 225, 97,
      {
          Item(WC_EDITA, IDC_EXCEPTION_HANDLER, "", kEdit, 60, 41, 158, 12),
          Item(WC_EDITA, IDC_EXCEPTION_TYPE, "", kReadOnlyEdit, 60, 24, 158, 12),
          Item(WC_EDITA, IDC_EXCEPTION_NUMBER, "", kReadOnlyEdit, 60, 7, 50, 12),
          Item(WC_BUTTONA, IDOK, "OK", kControl | BS_DEFPUSHBUTTON | WS_TABSTOP, 114, 76, 50, 14),
          Item(WC_BUTTONA, IDCANCEL, "キャンセル", kControl | BS_PUSHBUTTON | WS_TABSTOP, 168, 76, 50, 14),
          Item(WC_STATICA, IDC_STATIC, "割込み番号", kLabel, 7, 9, 50, 8),
          Item(WC_STATICA, IDC_STATIC, "例外タイプ", kLabel, 7, 26, 50, 8),
          Item(WC_STATICA, IDC_STATIC, "起動番地", kLabel, 7, 43, 50, 8),
      });
}
