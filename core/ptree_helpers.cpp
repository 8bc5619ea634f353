#include "core/ptree_helpers.h"

#include <cstring>

PTree* FirstChild(PTree& node, const std::string& key) {
  return const_cast<PTree*>(FirstChild(static_cast<const PTree&>(node), key));
}

const PTree* FirstChild(const PTree& node, const std::string& key) {
  for (const auto& child : node) {
    if (child.first == key) return &child.second;
  }
  return nullptr;
}

PTree* FirstChild(PTree& node, const char* key) {
  return const_cast<PTree*>(FirstChild(static_cast<const PTree&>(node), key));
}

const PTree* FirstChild(const PTree& node, const char* key) {
  const size_t length = std::strlen(key);
  for (const auto& child : node) {
    if (child.first.size() == length && std::memcmp(child.first.data(), key, length) == 0) return &child.second;
  }
  return nullptr;
}

const PTree* Attributes(const PTree& node) { return FirstChild(node, "<xmlattr>"); }

std::string AttributeText(const PTree& node, const std::string& name, const std::string& fallback) {
  const PTree* attributes = Attributes(node);
  const PTree* attribute = attributes ? FirstChild(*attributes, name) : nullptr;
  return attribute ? attribute->data() : fallback;
}

void SetAttributeText(PTree& node, const std::string& name, const std::string& value) {
  const auto found = node.find("<xmlattr>");
  PTree& attributes = found != node.not_found() ? found->second : node.push_front({"<xmlattr>", PTree()})->second;
  const auto attribute = attributes.find(name);
  if (attribute != attributes.not_found()) {
    attribute->second.data() = value;
  } else {
    attributes.push_back({name, PTree(value)});
  }
}
