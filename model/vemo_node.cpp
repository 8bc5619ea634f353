#include "model/vemo_node.h"

#include "core/text_helpers.h"

namespace VEMO {

const PTree* FirstChildElement(const PTree& node) {
  for (const auto& child : node) {
    if (IsElementKey(child.first)) return &child.second;
  }
  return nullptr;
}

std::string ChildText(const PTree& node, const std::string& key, const std::string& fallback) {
  const PTree* child = FirstChild(node, key);
  return child ? child->data() : fallback;
}

CString TextAttribute(const PTree& node, const char* name, const char* fallback) {
  const std::string* text = FindAttribute(node, name);
  return text ? CString(*text) : CString(fallback);
}

bool FlagAttribute(const PTree& node, const char* name, const char* defaultText) {
  const std::string* text = FindAttribute(node, name);
  return text ? IsExactTrueText(*text) : IsExactTrueText(defaultText);
}

int32_t IntAttribute(const PTree& node, const char* name, int32_t fallback) {
  static const std::string kAbsent;
  const std::string* text = FindAttribute(node, name);
  return WholeDecimalToInt(text ? *text : kAbsent, fallback);
}

}  // namespace VEMO
