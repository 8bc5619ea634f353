// The Ethernet form: use, interrupt number and level, PHY address, the MII,
// PHY, filter and checksum modes and the buffer counts of one channel, one
// row each with its label wide enough for its whole text. The PHY clock row
// is never shown and sits below the others, leaving no gap.
#include "resources/dialog_template_parts.h"
#include "resources/dialog_templates.h"

namespace {

using dialog_parts::Item;

constexpr DWORD kHidden = ~WS_VISIBLE;
constexpr int kLabelX = 22;
constexpr int kLabelWidth = 70;
constexpr int kFieldX = 96;
constexpr int kFieldWidth = 208;
constexpr int kEditHeight = 14;
constexpr int kListHeight = 45;
// A label's top against the top of its row's edit (14 units) or closed list (12 units).
constexpr int kEditLabelDrop = 3;
constexpr int kListLabelDrop = 2;
constexpr int RowTop(int row) { return 34 + 22 * row; }

tavwin::DialogItemTemplate Label(const char* text, int top, DWORD style = dialog_parts::kLabel) {
  return Item(WC_STATICA, IDC_STATIC, text, style, kLabelX, top, kLabelWidth, 8);
}
tavwin::DialogItemTemplate EditLabel(const char* text, int row) { return Label(text, RowTop(row) + kEditLabelDrop); }
tavwin::DialogItemTemplate ListLabel(const char* text, int row, DWORD style = dialog_parts::kLabel) {
  return Label(text, RowTop(row) + kListLabelDrop, style);
}
tavwin::DialogItemTemplate Edit(int id, int row, DWORD style = dialog_parts::kNumberEdit) {
  return Item(WC_EDITA, id, "", style, kFieldX, RowTop(row), kFieldWidth, kEditHeight);
}
tavwin::DialogItemTemplate UpDown(int id, int row) {
  return Item(UPDOWN_CLASSA, id, "", dialog_parts::kSpin, kFieldX + kFieldWidth, RowTop(row), 10, kEditHeight);
}
tavwin::DialogItemTemplate List(int id, int row, DWORD style = dialog_parts::kDropDownList) {
  return Item(WC_COMBOBOXA, id, "", style, kFieldX, RowTop(row), kFieldWidth, kListHeight);
}

}  // namespace

tavwin::DialogTemplate EtherViewTemplate() {
  using namespace dialog_parts;
  return FormTemplate(457, 313,
                      {
                          Item(WC_BUTTONA, IDC_ETHER_USE, "使用する", kCheckBox, kLabelX, 14, 60, 10),
                          EditLabel("割込み番号", 0),
                          Edit(IDC_ETHER_NUMBER, 0, kReadOnlyEdit | WS_TABSTOP),
                          Edit(IDC_ETHER_LEVEL, 1),
                          UpDown(IDC_ETHER_LEVEL_SPIN, 1),
                          EditLabel("割込みレベル", 1),
                          Edit(IDC_ETHER_PHY_ADDRESS, 2),
                          UpDown(IDC_ETHER_PHY_ADDRESS_SPIN, 2),
                          EditLabel("PHYアドレス", 2),
                          ListLabel("MIIモード", 3),
                          List(IDC_ETHER_MII, 3),
                          ListLabel("PHYクロック", 9, kLabel & kHidden),
                          ListLabel("PHYモード", 4),
                          List(IDC_ETHER_PHY_MODE, 4),
                          ListLabel("Filterモード", 5),
                          List(IDC_ETHER_FILTER_MODE, 5),
                          ListLabel("Checksum offload", 6),
                          List(IDC_ETHER_CHECKSUM, 6),
                          EditLabel("Tx Buffer数", 7),
                          Edit(IDC_ETHER_TX_BUFFERS, 7),
                          UpDown(IDC_ETHER_TX_BUFFERS_SPIN, 7),
                          EditLabel("Rx Buffer数", 8),
                          Edit(IDC_ETHER_RX_BUFFERS, 8),
                          UpDown(IDC_ETHER_RX_BUFFERS_SPIN, 8),
                          List(IDC_ETHER_PHY_CLOCK, 9, kDropDownList & kHidden),
                      });
}
