/*
 * Holds the plug-in's messages as pairs of id and UTF-8 text, which registration walks once to
 * hand each to the module.
 */
#include "resources/string_table.h"

#include "resources/resource_ids.h"

const std::vector<StringResource>& PluginStringTable() {
  // Built on the first call and kept until the program ends, so the returned reference and the
  // literals behind it stay valid. The %s and %d marks are part of the contract with whoever
  // formats a text: IDS_ERROR_FILE takes the file first and the message second, and a reworded
  // text must keep their number, type and order.
  static const std::vector<StringResource> table = {
      {IDS_ERROR_FILE, "Error: File %s\nMessage: %s"},
      {IDS_FORM_CORE, "コア全般"},
      {IDS_FORM_CLOCK, "クロック"},
      {IDS_FORM_UART, "UART"},
      {IDS_SUCCESS, "成功"},
      {IDS_FAILURE, "失敗"},
      {IDS_FORM_ETHERNET, "Ethernet"},
      {IDS_EXCEPTION_NUMBER, "例外番号"},
      {IDS_EXCEPTION_TYPE, "例外タイプ"},
      {IDS_EXCEPTION_HANDLER, "起動番地"},
      {IDS_LEVEL_BEYOND_PREEMPTION, "プリエンプション値で決まる割込みレベルを超えています。"},
      {IDS_LEVEL_ABOVE_KERNEL,
       "割込みレベルがカーネル割込みレベルよりも高くなっています。(数値が小さい方がより高い優先レベルとなります。)"},
      {IDS_DEVICE_ID_EMPTY, "デバイスIDが空白です。"},
      {IDS_UART_BUFFER_LEVELS, "受信バッファサイズ > XOFF送信レベル > XON送信レベル になっていません"},
      {IDS_PLL_OSCILLATOR_SOURCE, "PLLを使用する場合は、OSCSRCにメイン発振器と16MHz内蔵発振器以外を選択できません。"},
      {IDS_PLL_NEEDS_SYSDIV, "PLLを使用する場合は、USESYSDIVを選択してください。"},
      {IDS_SYSCLK_ABOVE_80MHZ, "SYSCLKが、上限80000000Hz(80MHz)を超えています。"},
      {IDS_PLL_MOSC_MINIMUM, "PLLを使用する場合は、メイン発振器の周波数を%d以上に設定してください。"},
      {IDS_SYSCLK_ABOVE_120MHZ, "SYSCLKが、上限120000000Hz(120MHz)を超えています。"},
      {IDS_INTERNAL_PHY_MOSC, "Ethernet内臓PHYを使用する場合、メイン発振器(mosc)のクロックを25MHzに設定してください。"},
      {IDS_PIN_WITHOUT_FUNCTION, "Function設定ピンのファンクションが指定されていません。\r\n(%s)"},
      {IDS_MII_NEEDS_INTERNAL_PHY, "イーサネットドライバのMIIモードは、\"internal PHY\"を選択してください。"},
      {IDS_MII_FORBIDS_INTERNAL_PHY, "イーサネットドライバのMIIモードは、\"MII\"又は\"RMII\"を選択してください。"},
  };
  return table;
}
