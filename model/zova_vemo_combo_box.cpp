/*
 * Holds the items of a combo box definition and copies them into a real control. Read builds the
 * item list, which the two searches and the fill then walk in file order. Item data stays text
 * until a conversion is asked for. Both FillComboBox overloads end in FillItems and differ in
 * where the numbers come from: the items' text or a list recorded by an earlier fill.
 */
#include "model/zova_vemo_combo_box.h"

#include <algorithm>
#include <string_view>

#include <tavwin/control_messages.h>
#include <tavwin/wnd.h>

#include "core/text_helpers.h"
#include "model/vemo_node.h"

namespace VEMO {

using namespace std::string_view_literals;
namespace {

// An Item element: its text in CP932, its data as written ("0" without one).
VemoComboItem ReadItem(const PTree& item) {
  VemoComboItem result;
  const ElementAttributes attributes(item);
  // An absent attribute leaves the member's default, while one that is present but empty replaces
  // it with empty text.
  if (const std::string* text = attributes.Find("text")) result.text = Utf8ToCp932(*text);
  if (const std::string* data = attributes.Find("data")) result.data = *data;
  return result;
}

}  // namespace

void CZOVAVemoComboBox::Read(const PTree& node, CZOVAVemoElement* parent) {
  m_parent = parent;
  const ElementAttributes attributes(node);
  m_name = attributes.Text("name", kDefaultName);
  m_enable = attributes.Flag("enable", "true");
  m_selectedIndex = attributes.Int("selectedindex", 0);
  m_items.clear();
  size_t itemCount = 0;
  // A first pass counts the Item children so that the list is allocated once; the minimum of 1
  // leaves room for the substitute item added below.
  ForEachChildElement(node, [&itemCount](const std::string& name, const PTree&) { itemCount += name == "Item"sv; });
  m_items.reserve(itemCount > 0 ? itemCount : 1);
  ForEachChildElement(node, [this](const std::string& name, const PTree& child) {
    if (name == "Item"sv) m_items.push_back(ReadItem(child));
  });
  if (m_items.empty()) m_items.push_back(VemoComboItem());
}

CZOVAVemoComboBox::ItemList::const_iterator CZOVAVemoComboBox::FindItemByData(int32_t value) const {
  return std::find_if(m_items.begin(), m_items.end(),
                      [value](const VemoComboItem& item) { return ItemDataToInt(item) == value; });
}

CZOVAVemoComboBox::ItemList::const_iterator CZOVAVemoComboBox::FindItemByText(const CString& text) const {
  // Compares text, not numbers: data "01" is not found by "1".
  return std::find_if(m_items.begin(), m_items.end(), [&text](const VemoComboItem& item) { return item.data == text; });
}

int32_t ItemDataToInt(const VemoComboItem& item) { return NumberTextToInt(item.data.str()); }

uint32_t ItemDataToULong(const VemoComboItem& item) { return NumberTextToUnsigned(item.data.str()); }

float ItemDataToFloat(const VemoComboItem& item) { return NumberTextToFloat(item.data.str()); }

namespace {

// FillComboBox with each item's data from dataOf(index, item).
template <typename DataOf>
void FillItems(CWnd& comboBox, const CZOVAVemoComboBox& element, bool setItemData, std::vector<uint32_t>* itemData,
               DataOf dataOf) {
  comboBox.EnableWindow(element.m_enable);
  comboBox.SendMessage(CB_RESETCONTENT);
  if (itemData) {
    itemData->clear();
    itemData->reserve(element.m_items.size());
  }
  WPARAM index = 0;
  for (const VemoComboItem& item : element.m_items) {
    comboBox.SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.text.GetString()));
    // The number is worked out only when someone receives it, which spares a plain fill the
    // conversion.
    if (setItemData || itemData) {
      const uint32_t data = dataOf(index, item);
      // The running index is the entry's position only while CB_ADDSTRING appends. A combo box
      // with the CBS_SORT style would order the strings itself and the data could land on another
      // entry.
      if (setItemData) comboBox.SendMessage(CB_SETITEMDATA, index, static_cast<LPARAM>(data));
      if (itemData) itemData->push_back(data);
    }
    ++index;
  }
  if (comboBox.SendMessage(CB_GETCOUNT) > 0) {
    // The index goes through INT_PTR to keep its sign: -1 clears the selection, and so does an
    // index past the last entry.
    comboBox.SendMessage(CB_SETCURSEL, static_cast<WPARAM>(static_cast<INT_PTR>(element.m_selectedIndex)));
  }
}

}  // namespace

void FillComboBox(CWnd& comboBox, const CZOVAVemoComboBox& element, bool setItemData, std::vector<uint32_t>* itemData) {
  FillItems(comboBox, element, setItemData, itemData,
            [](WPARAM, const VemoComboItem& item) { return ItemDataToULong(item); });
}

void FillComboBox(CWnd& comboBox, const CZOVAVemoComboBox& element, const std::vector<uint32_t>& itemData) {
  // Only the length is compared: 3 numbers for 4 items are refused, but 4 numbers recorded from
  // another element would be used as they are. The fallback calls the other overload, so it cannot
  // recurse.
  if (itemData.size() != element.m_items.size()) {
    FillComboBox(comboBox, element, true);
    return;
  }
  FillItems(comboBox, element, true, nullptr,
            [&itemData](WPARAM index, const VemoComboItem&) { return itemData[static_cast<size_t>(index)]; });
}

}  // namespace VEMO
