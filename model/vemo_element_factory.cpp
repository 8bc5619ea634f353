#include "model/vemo_element_factory.h"

#include <locale>
#include <new>

#include <boost/algorithm/string/predicate.hpp>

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

}  // namespace

std::unique_ptr<CZOVAVemoElement> CreateVemoElement(const std::string& elementName) {
  for (const FactoryEntry& entry : kFactory) {
    if (!boost::algorithm::iequals(elementName, entry.elementName, std::locale::classic())) continue;
    try {
      return entry.create();
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
  }
  return nullptr;
}

}  // namespace VEMO
