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

CString TextAttribute(const PTree& node, const std::string& name, const char* fallback) {
  return CString(AttributeText(node, name, fallback));
}

bool FlagAttribute(const PTree& node, const std::string& name, const char* defaultText) {
  return IsExactTrueText(AttributeText(node, name, defaultText));
}

int32_t IntAttribute(const PTree& node, const std::string& name, int32_t fallback) {
  return WholeDecimalToInt(AttributeText(node, name), fallback);
}

}  // namespace VEMO
