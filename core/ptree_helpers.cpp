#include "core/ptree_helpers.h"

const PTree* FirstChild(const PTree& node, const std::string& key) {
  for (const auto& child : node) {
    if (child.first == key) return &child.second;
  }
  return nullptr;
}

const PTree* Attributes(const PTree& node) { return FirstChild(node, "<xmlattr>"); }

std::string AttributeText(const PTree& node, const std::string& name, const std::string& fallback) {
  const PTree* attributes = Attributes(node);
  const PTree* attribute = attributes ? FirstChild(*attributes, name) : nullptr;
  return attribute ? attribute->data() : fallback;
}
