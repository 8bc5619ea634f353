// The UART form: use, then the channel's interrupt (number and level) in a
// frame, its two semaphores, the device id, buffer sizes and flow-control
// levels, the baud-rate clock and, last so that hiding it leaves no gap,
// the pin relocation. Each label stands on the row of its control; the FIFO
// and hardware-flow controls are never shown and sit apart at the right.
#include "resources/dialog_template_parts.h"
#include "resources/dialog_templates.h"

namespace {

using dialog_parts::Item;

constexpr DWORD kHidden = ~WS_VISIBLE;
constexpr int kLabelX = 22;
constexpr int kLabelWidth = 122;
constexpr int kFieldX = 150;
constexpr int kNumberWidth = 60;
constexpr int kTextWidth = 120;
constexpr int kRowHeight = 14;
// A label's top against the top of the 14-unit control of its row.
constexpr int kLabelDrop = 3;
constexpr int kListHeight = 48;

// Row tops: two inside the interrupt frame, then one every 20 units.
constexpr int kNumberRow = 44;
constexpr int kLevelRow = 64;
constexpr int RowTop(int row) { return 94 + 20 * row; }

tavwin::DialogItemTemplate RowLabel(const char* text, int top, DWORD style = dialog_parts::kLabel,
                                    int id = IDC_STATIC) {
  return Item(WC_STATICA, id, text, style, kLabelX, top + kLabelDrop, kLabelWidth, 8);
}
tavwin::DialogItemTemplate NumberEdit(int id, int top) {
  return Item(WC_EDITA, id, "", dialog_parts::kNumberEdit, kFieldX, top, kNumberWidth, kRowHeight);
}
tavwin::DialogItemTemplate UpDown(int id, int top) {
  return Item(UPDOWN_CLASSA, id, "", dialog_parts::kSpin, kFieldX + kNumberWidth, top, 10, kRowHeight);
}
tavwin::DialogItemTemplate ReadOnlyEdit(int id, int top, int width) {
  return Item(WC_EDITA, id, "", dialog_parts::kReadOnlyEdit | WS_TABSTOP, kFieldX, top, width, kRowHeight);
}

}  // namespace

tavwin::DialogTemplate MfsifViewTemplate() {
  using namespace dialog_parts;
  tavwin::DialogItemTemplate clockSource =
      Item(WC_COMBOBOXA, IDC_MFSIF_CLOCK_SOURCE, "", kDropDownList, kFieldX, RowTop(7), kTextWidth, kListHeight);
  clockSource.comboItems = {"System Clock", "Alternate Clock"};
  tavwin::DialogTemplate dialog = FormTemplate(
      457, 313,
      {
          Item(WC_BUTTONA, IDC_MFSIF_FRAME, "UART", kGroupBox & kHidden, 7, 4, 443, 302),
          Item(WC_BUTTONA, IDC_MFSIF_USE, "使用する", kCheckBox, kLabelX, 14, 60, 10),
          Item(WC_EDITA, IDC_MFSIF_RX_NUMBER, "", (kReadOnlyEdit | WS_TABSTOP) & kHidden, 240, kNumberRow, 30,
               kRowHeight),
          ReadOnlyEdit(IDC_MFSIF_NUMBER, kNumberRow, kNumberWidth),
          Item(WC_STATICA, IDC_STATIC, "受信", kLabel & kHidden, 218, kNumberRow + kLabelDrop, 20, 8),
          RowLabel("割込み番号", kNumberRow),
          RowLabel("受信待ちセマフォID", RowTop(1)),
          ReadOnlyEdit(IDC_MFSIF_TX_SEMAPHORE, RowTop(0), kTextWidth),
          ReadOnlyEdit(IDC_MFSIF_RX_SEMAPHORE, RowTop(1), kTextWidth),
          RowLabel("送信待ちセマフォID", RowTop(0)),
          RowLabel("デバイスID", RowTop(2)),
          Item(WC_EDITA, IDC_MFSIF_DEVICE_ID, "", kEdit, kFieldX, RowTop(2), kTextWidth, kRowHeight),
          Item(WC_BUTTONA, IDC_STATIC, "割込み番号", kGroupBox, 14, 30, kFieldX + kTextWidth + 8 - 14, 56),
          NumberEdit(IDC_MFSIF_LEVEL, kLevelRow),
          UpDown(IDC_MFSIF_LEVEL_SPIN, kLevelRow),
          RowLabel("割込みレベル", kLevelRow),
          NumberEdit(IDC_MFSIF_TX_BUFFER, RowTop(3)),
          UpDown(IDC_MFSIF_TX_BUFFER_SPIN, RowTop(3)),
          RowLabel("送信バッファサイズ", RowTop(3)),
          NumberEdit(IDC_MFSIF_RX_BUFFER, RowTop(4)),
          UpDown(IDC_MFSIF_RX_BUFFER_SPIN, RowTop(4)),
          RowLabel("受信バッファサイズ", RowTop(4)),
          NumberEdit(IDC_MFSIF_XOFF, RowTop(5)),
          UpDown(IDC_MFSIF_XOFF_SPIN, RowTop(5)),
          RowLabel("XOFF送信レベル", RowTop(5)),
          NumberEdit(IDC_MFSIF_XON, RowTop(6)),
          UpDown(IDC_MFSIF_XON_SPIN, RowTop(6)),
          RowLabel("XON送信レベル", RowTop(6)),
          Item(WC_BUTTONA, IDC_STATIC, "FIFO", kGroupBox & kHidden, 330, RowTop(0), 113, 84),
          Item(WC_BUTTONA, IDC_MFSIF_TX_FIFO, "送信FIFOを使用する", kCheckBox & kHidden, 338, RowTop(0) + 14, 100, 10),
          Item(WC_BUTTONA, IDC_MFSIF_RX_FIFO, "受信FIFOを使用する", kCheckBox & kHidden, 338, RowTop(0) + 30, 100, 10),
          Item(WC_STATICA, IDC_STATIC, "受信トリガレベル", kLabel & kHidden, 338, RowTop(0) + 49, 64, 8),
          Item(WC_EDITA, IDC_MFSIF_RX_TRIGGER, "", kNumberEdit & kHidden, 338, RowTop(0) + 60, 50, kRowHeight),
          Item(UPDOWN_CLASSA, IDC_MFSIF_RX_TRIGGER_SPIN, "", kSpin & kHidden, 388, RowTop(0) + 60, 10, kRowHeight),
          RowLabel("入出力ピン選択", RowTop(8), kLabel, IDC_MFSIF_RELOCATE_LABEL),
          Item(WC_COMBOBOXA, IDC_MFSIF_RELOCATE, "", kDropDownList, kFieldX, RowTop(8), kTextWidth, kListHeight),
          Item(WC_BUTTONA, IDC_MFSIF_HARD_FLOW, "CTS/RTSを使用する", kCheckBox & kHidden, 330, RowTop(5), 110, 10),
          clockSource,
          RowLabel("ボーレートクロックソース選択", RowTop(7)),
      });
  dialog.exStyle = WS_EX_CONTROLPARENT;
  return dialog;
}
