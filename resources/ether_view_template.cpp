// The Ethernet form: use, interrupt number and level, PHY address, the MII,
// PHY, filter and checksum modes and the buffer counts of one channel. The
// labels reach to the controls' column so that each whole text shows.
#include "resources/dialog_template_parts.h"
#include "resources/dialog_templates.h"

namespace {

using dialog_parts::Item;

constexpr DWORD kHidden = ~WS_VISIBLE;
constexpr int kLabelX = 22;
constexpr int kLabelWidth = 62;  // up to the controls at x 84
constexpr DWORD kNumberEdit = dialog_parts::kNumberEdit;
constexpr DWORD kList = dialog_parts::kDropDownList;

tavwin::DialogItemTemplate Label(const char* text, int top, DWORD style = dialog_parts::kLabel, int lines = 1) {
  return Item(WC_STATICA, IDC_STATIC, text, style, kLabelX, top, kLabelWidth, 8 * lines);
}
tavwin::DialogItemTemplate Edit(int id, int top, DWORD style = kNumberEdit) {
  return Item(WC_EDITA, id, "", style, 84, top, 208, 14);
}
tavwin::DialogItemTemplate UpDown(int id, int top) {
  return Item(UPDOWN_CLASSA, id, "", dialog_parts::kSpin, 292, top, 10, 14);
}
tavwin::DialogItemTemplate List(int id, int top, DWORD style = kList) {
  return Item(WC_COMBOBOXA, id, "", style, 84, top, 208, 45);
}

}  // namespace

tavwin::DialogTemplate EtherViewTemplate() {
  using namespace dialog_parts;
  tavwin::DialogTemplate dialog =
      FormTemplate(457, 313,
                   {
                       Item(WC_BUTTONA, IDC_ETHER_USE, "使用する", kCheckBox, 22, 14, 41, 10),
                       Label("割込み番号", 38),
                       Edit(IDC_ETHER_NUMBER, 34, kReadOnlyEdit | WS_TABSTOP),
                       Edit(IDC_ETHER_LEVEL, 56),
                       UpDown(IDC_ETHER_LEVEL_SPIN, 56),
                       Label("割込みレベル", 61),
                       Edit(IDC_ETHER_PHY_ADDRESS, 79),
                       UpDown(IDC_ETHER_PHY_ADDRESS_SPIN, 79),
                       Label("PHYアドレス", 84),
                       Label("MIIモード", 105),
                       List(IDC_ETHER_MII, 103),
                       Label("PHYクロック", 126, kLabel & kHidden),
                       Label("PHYモード", 147),
                       List(IDC_ETHER_PHY_MODE, 145),
                       Label("Filterモード", 168),
                       List(IDC_ETHER_FILTER_MODE, 166),
                       // Two lines, beside its list, where the words do not fit one.
                       Label("Checksum offload", 185, kLabel, 2),
                       List(IDC_ETHER_CHECKSUM, 187),
                       Label("Tx Buffer数", 217),
                       Edit(IDC_ETHER_TX_BUFFERS, 213),
                       UpDown(IDC_ETHER_TX_BUFFERS_SPIN, 214),
                       Label("Rx Buffer数", 241),
                       Edit(IDC_ETHER_RX_BUFFERS, 236),
                       UpDown(IDC_ETHER_RX_BUFFERS_SPIN, 237),
                       List(IDC_ETHER_PHY_CLOCK, 124, kList & kHidden),
                   });
  dialog.fontCharSet = ANSI_CHARSET;
  return dialog;
}
