// How the kinds of kernel objects read their child elements: a table per
// kind pairs the key of each field in the VEMO form with its key in the
// definition form, and says how the field takes the child's text. Children
// are visited in document order, so a key that occurs twice sets its field
// twice and the last one wins; other names are ignored.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <tavwin/cstring.h>

#include "core/ptree_helpers.h"
#include "core/text_helpers.h"
#include "model/vemo_node.h"

namespace Kernel {

template <typename Object>
struct KernelKeyRule {
  // Views, so that a key's length is known with the table and most names
  // are told apart by it alone.
  std::string_view vemoKey;        // empty: the VEMO form does not set the field
  std::string_view definitionKey;  // empty: the definition form does not set it
  void (*apply)(Object& object, const PTree& child);
};

template <typename Object, size_t N>
void ApplyKeyRules(Object& object, const PTree& node, bool definitionForm, const KernelKeyRule<Object> (&rules)[N]) {
  VEMO::ForEachChildElement(node, [&](const std::string& name, const PTree& child) {
    for (const KernelKeyRule<Object>& rule : rules) {
      const std::string_view key = definitionForm ? rule.definitionKey : rule.vemoKey;
      if (!key.empty() && name == key) {
        rule.apply(object, child);
        return;
      }
    }
  });
}

// The value rules of both forms.
inline CString TextValue(const PTree& child) { return CString(child.data()); }
inline uint32_t UnsignedValue(const PTree& child, uint32_t fallback) {
  return WholeDecimalToUnsigned(child.data(), fallback);
}
inline bool BooleanValue(const PTree& child) { return BooleanTextToBool(child.data(), false); }

// The id attribute of the form (absent: the kind's default id).
inline CString IdAttribute(const PTree& node, bool definitionForm, const char* vemoKey, const char* defaultId) {
  return CString(AttributeText(node, definitionForm ? "id" : vemoKey, defaultId));
}

}  // namespace Kernel
