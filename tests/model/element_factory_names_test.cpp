// The element factory folds the case of ASCII letters itself; Boost's
// comparison without regard to case in the classic locale is the behaviour
// it keeps. Every byte in every position of every name is compared.
#include <locale>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <boost/algorithm/string/predicate.hpp>

#include "model/vemo_element_factory.h"

namespace {

const char* const kFactoryNames[] = {"Category",    "SubCategory", "Parameter", "SpinBox", "TextBox",
                                     "RadioButton", "CheckBox",    "ComboBox",  "Other",   "Range"};

bool IsFactoryNameInTheClassicLocale(const std::string& name) {
  for (const char* known : kFactoryNames) {
    if (boost::algorithm::iequals(name, known, std::locale::classic())) return true;
  }
  return false;
}

TEST(VemoFactoryNamesTest, EveryByteInEveryPositionComparesAsTheClassicLocale) {
  for (const char* known : kFactoryNames) {
    const std::string name(known);
    for (size_t position = 0; position <= name.size(); ++position) {
      for (int byte = 0; byte < 256; ++byte) {
        std::string replaced = name;
        std::string inserted = name;
        if (position < name.size()) replaced[position] = static_cast<char>(byte);
        inserted.insert(position, 1, static_cast<char>(byte));
        for (const std::string& text : {replaced, inserted}) {
          SCOPED_TRACE(text);
          EXPECT_EQ(VEMO::CreateVemoElement(text) != nullptr, IsFactoryNameInTheClassicLocale(text));
        }
      }
    }
    if (HasFailure()) break;
  }
}

}  // namespace
