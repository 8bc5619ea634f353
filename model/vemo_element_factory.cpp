#include "model/vemo_element_factory.h"

#include <cstring>
#include <new>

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
  const char* elementName;
  std::unique_ptr<CZOVAVemoElement> (*create)();
};

const FactoryEntry kFactory[] = {
    {"Category", Make<CZOVAVemoCategory>},     {"SubCategory", Make<CZOVAVemoCategory>},
    {"Parameter", Make<CZOVAVemoParameter>},   {"SpinBox", Make<CZOVAVemoSpinBox>},
    {"TextBox", Make<CZOVAVemoTextBox>},       {"RadioButton", Make<CZOVAVemoRadioButton>},
    {"CheckBox", Make<CZOVAVemoCheckBox>},     {"ComboBox", Make<CZOVAVemoComboBox>},
    {"Other", Make<CZOVAVemoOther>},           {"Range", Make<CZOVAVemoRange>},
};

char FoldAsciiCase(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

// Equal ignoring the case of ASCII letters, which is all the classic locale
// folds.
bool EqualsIgnoringCase(const std::string& text, const char* name) {
  const size_t length = std::strlen(name);
  if (text.size() != length) return false;
  for (size_t i = 0; i < length; ++i) {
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
