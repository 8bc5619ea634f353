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

constexpr FactoryEntry kFactory[] = {
    {"Category", Make<CZOVAVemoCategory>},   {"SubCategory", Make<CZOVAVemoCategory>},
    {"Parameter", Make<CZOVAVemoParameter>}, {"SpinBox", Make<CZOVAVemoSpinBox>},
    {"TextBox", Make<CZOVAVemoTextBox>},     {"RadioButton", Make<CZOVAVemoRadioButton>},
    {"CheckBox", Make<CZOVAVemoCheckBox>},   {"ComboBox", Make<CZOVAVemoComboBox>},
    {"Other", Make<CZOVAVemoOther>},         {"Range", Make<CZOVAVemoRange>},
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

}  // namespace

std::unique_ptr<CZOVAVemoElement> CreateVemoElement(const std::string& elementName) {
  for (const FactoryEntry& entry : kFactory) {
    if (!EqualsIgnoringCase(elementName, entry.elementName)) continue;
    try {
      return entry.create();
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
  }
  return nullptr;
}

}  // namespace VEMO
