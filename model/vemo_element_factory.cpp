#include "model/vemo_element_factory.h"

#include <new>
#include <string_view>

#include "model/zova_vemo_category.h"
#include "model/zova_vemo_check_box.h"
#include "model/zova_vemo_combo_box.h"
#include "model/zova_vemo_other.h"
#include "model/zova_vemo_parameter.h"
#include "model/zova_vemo_radio_button.h"
#include "model/zova_vemo_range.h"
#include "model/zova_vemo_spin_box.h"
#include "model/zova_vemo_text_box.h"

namespace VEMO {
namespace {

template <typename Element>
std::unique_ptr<CZOVAVemoElement> Make() {
  return std::make_unique<Element>();
}

struct FactoryEntry {
  std::string_view elementName;
  std::unique_ptr<CZOVAVemoElement> (*create)();
};

// No two names are equal without regard to case, so the order only sets how
// soon a name is found: the most frequent elements of definition files first.
constexpr FactoryEntry kFactory[] = {
    {"Parameter", Make<CZOVAVemoParameter>}, {"ComboBox", Make<CZOVAVemoComboBox>},
    {"SpinBox", Make<CZOVAVemoSpinBox>},     {"CheckBox", Make<CZOVAVemoCheckBox>},
    {"Category", Make<CZOVAVemoCategory>},   {"RadioButton", Make<CZOVAVemoRadioButton>},
    {"TextBox", Make<CZOVAVemoTextBox>},     {"SubCategory", Make<CZOVAVemoCategory>},
    {"Range", Make<CZOVAVemoRange>},         {"Other", Make<CZOVAVemoOther>},
};

char FoldAsciiCase(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

// Equal ignoring the case of ASCII letters, which is all the classic locale
// folds; the lengths first.
bool EqualsIgnoringCase(const std::string& text, std::string_view name) {
  if (text.size() != name.size()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    if (FoldAsciiCase(text[i]) != FoldAsciiCase(name[i])) return false;
  }
  return true;
}

// The entry of the name: the files write the names as the grammar does, so
// an exact match is tried first and the case is folded only without one.
const FactoryEntry* FindFactoryEntry(const std::string& elementName) {
  for (const FactoryEntry& entry : kFactory) {
    if (elementName == entry.elementName) return &entry;
  }
  for (const FactoryEntry& entry : kFactory) {
    if (EqualsIgnoringCase(elementName, entry.elementName)) return &entry;
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<CZOVAVemoElement> CreateVemoElement(const std::string& elementName) {
  const FactoryEntry* entry = FindFactoryEntry(elementName);
  if (!entry) return nullptr;
  try {
    return entry->create();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace VEMO
