/*
 * Finds child elements and their text, and reads single attributes through an ElementAttributes
 * built anew on each call; code that reads several attributes of one node saves lookups by keeping
 * one.
 */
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
  // A child that is present but empty gives its empty text, not the fallback.
  return child ? child->data() : fallback;
}

CString TextAttribute(const PTree& node, std::string_view name, const char* fallback) {
  return ElementAttributes(node).Text(name, fallback);
}

bool FlagAttribute(const PTree& node, std::string_view name, std::string_view defaultText) {
  return ElementAttributes(node).Flag(name, defaultText);
}

int32_t IntAttribute(const PTree& node, std::string_view name, int32_t fallback) {
  return ElementAttributes(node).Int(name, fallback);
}

}  // namespace VEMO
