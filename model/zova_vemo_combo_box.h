// CZOVAVemoComboBox: a ComboBox control of a definition with its items: the
// text shown (CP932) and the data the item stands for, as written.
#pragma once

#include <cstdint>
#include <vector>

#include "model/zova_vemo_element.h"

class CWnd;

namespace VEMO {

struct VemoComboItem {
  CString text;        // converted from UTF-8 to CP932
  CString data = "0";  // as written
};

class CZOVAVemoComboBox : public CZOVAVemoElement {
 public:
  using ItemList = std::vector<VemoComboItem>;

  static constexpr const char* kDefaultName = "ComboBox1";

  CZOVAVemoComboBox() { m_name = kDefaultName; }
  const CZOVAVemoComboBox* AsComboBox() const override { return this; }
  // Without Item children one item with empty text and data "0" is kept.
  void Read(const PTree& node, CZOVAVemoElement* parent) override;

  // The first item whose data is the value by the number-text rule, or the
  // end of the list.
  ItemList::const_iterator FindItemByData(int32_t value) const;
  // The first item whose data text is exactly the text, or the end of the
  // list. The display texts are not compared.
  ItemList::const_iterator FindItemByText(const CString& text) const;

  bool m_enable = true;
  int32_t m_selectedIndex = 0;
  ItemList m_items;  // never empty after Read
};

// The item's data by the number-text rule; a float is always decimal.
int32_t ItemDataToInt(const VemoComboItem& item);
uint32_t ItemDataToULong(const VemoComboItem& item);
float ItemDataToFloat(const VemoComboItem& item);

// Fills the combo box with the items in order (with their running index's
// item data ItemDataToULong when setItemData is set), enables it by the
// element's flag and selects the element's selected index as it is, even
// beyond the last item. With itemData, that list receives each item's
// ItemDataToULong in order, so that its caller finds an entry by its data
// without asking the combo box.
void FillComboBox(CWnd& comboBox, const CZOVAVemoComboBox& element, bool setItemData,
                  std::vector<uint32_t>* itemData = nullptr);
// The same with item data, with the item data given in the items' order as
// an earlier fill of the element recorded it, so that lists that share
// their items do not read each item's data again; data of another length
// is read from the items.
void FillComboBox(CWnd& comboBox, const CZOVAVemoComboBox& element, const std::vector<uint32_t>& itemData);

}  // namespace VEMO
