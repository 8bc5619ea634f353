// The Ethernet form: use, interrupt number and level, PHY address, the MII,
// PHY, filter and checksum modes and the buffer counts of one channel, each
// label on the row of its control.
#include "resources/dialog_template_parts.h"
#include "resources/dialog_templates.h"

tavwin::DialogTemplate EtherViewTemplate() {
  using namespace dialog_parts;
  constexpr DWORD kHidden = ~WS_VISIBLE;
  return FormTemplate(
      457, 313,
      {
          Item(WC_BUTTONA, IDC_ETHER_USE, "使用する", kCheckBox, 22, 14, 41, 10),
          Item(WC_STATICA, IDC_STATIC, "割込み番号", kLabel, 22, 38, 35, 8),
          Item(WC_EDITA, IDC_ETHER_NUMBER, "", kReadOnlyEdit | WS_TABSTOP, 84, 34, 208, 14),
          Item(WC_EDITA, IDC_ETHER_LEVEL, "", kNumberEdit, 84, 56, 208, 14),
          Item(UPDOWN_CLASSA, IDC_ETHER_LEVEL_SPIN, "", kSpin, 292, 56, 10, 14),
          Item(WC_STATICA, IDC_STATIC, "割込みレベル", kLabel, 22, 61, 38, 8),
          Item(WC_EDITA, IDC_ETHER_PHY_ADDRESS, "", kNumberEdit, 84, 79, 208, 14),
          Item(UPDOWN_CLASSA, IDC_ETHER_PHY_ADDRESS_SPIN, "", kSpin, 292, 79, 10, 14),
          Item(WC_STATICA, IDC_STATIC, "PHYアドレス", kLabel, 22, 84, 34, 8),
          Item(WC_STATICA, IDC_STATIC, "MIIモード", kLabel, 22, 105, 26, 8),
          Item(WC_COMBOBOXA, IDC_ETHER_MII, "", kDropDownList, 84, 103, 208, 45),
          Item(WC_STATICA, IDC_STATIC, "PHYクロック", kLabel & kHidden, 22, 126, 32, 8),
          Item(WC_STATICA, IDC_STATIC, "PHYモード", kLabel, 22, 147, 30, 8),
          Item(WC_COMBOBOXA, IDC_ETHER_PHY_MODE, "", kDropDownList, 84, 145, 208, 45),
          Item(WC_STATICA, IDC_STATIC, "Filterモード", kLabel, 22, 168, 32, 8),
          Item(WC_COMBOBOXA, IDC_ETHER_FILTER_MODE, "", kDropDownList, 84, 166, 208, 45),
          Item(WC_STATICA, IDC_STATIC, "Checksum offload", kLabel, 22, 189, 54, 8),
          Item(WC_COMBOBOXA, IDC_ETHER_CHECKSUM, "", kDropDownList, 84, 187, 208, 45),
          Item(WC_STATICA, IDC_STATIC, "Tx Buffer数", kLabel, 22, 217, 36, 8),
          Item(WC_EDITA, IDC_ETHER_TX_BUFFERS, "", kNumberEdit, 84, 213, 208, 14),
          Item(UPDOWN_CLASSA, IDC_ETHER_TX_BUFFERS_SPIN, "", kSpin, 292, 214, 10, 14),
          Item(WC_STATICA, IDC_STATIC, "Rx Buffer数", kLabel, 22, 241, 36, 8),
          Item(WC_EDITA, IDC_ETHER_RX_BUFFERS, "", kNumberEdit, 84, 236, 208, 14),
          Item(UPDOWN_CLASSA, IDC_ETHER_RX_BUFFERS_SPIN, "", kSpin, 292, 237, 10, 14),
          Item(WC_COMBOBOXA, IDC_ETHER_PHY_CLOCK, "", kDropDownList & kHidden, 84, 124, 208, 45),
      });
}
