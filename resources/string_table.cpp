#include "resources/string_table.h"

#include "resources/resource_ids.h"

const std::vector<StringResource>& PluginStringTable() {
  static const std::vector<StringResource> table = {
      {IDS_ERROR_FILE, "Error: File %s\nMessage: %s"},
      {IDS_FORM_CORE, "コア全般"},
      {IDS_FORM_CLOCK, "クロック"},
      {IDS_FORM_UART, "UART"},
      {IDS_SUCCESS, "成功"},
      {IDS_FAILURE, "失敗"},
      {IDS_FORM_ETHERNET, "Ethernet"},
  };
  return table;
}
