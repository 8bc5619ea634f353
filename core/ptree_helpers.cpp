/*
 * Reads an attribute by finding the node's "<xmlattr>" child and then the name below it, so a
 * missing attribute node and a missing name both end in null or the fallback, while setting one
 * creates what is absent.
 */
#include "core/ptree_helpers.h"

#include <cstring>

PTree* FirstChild(PTree& node, const std::string& key) {
  // The cast to const selects the overload that searches; without it this function would call
  // itself without end.
  return const_cast<PTree*>(FirstChild(static_cast<const PTree&>(node), key));
}

const PTree* FirstChild(const PTree& node, const std::string& key) {
  for (const auto& child : node) {
    if (child.first == key) return &child.second;
  }
  return nullptr;
}

std::string AttributeText(const PTree& node, const std::string& name, const std::string& fallback) {
  const PTree* attributes = Attributes(node);
  const PTree* attribute = attributes ? FirstChild(*attributes, name) : nullptr;
  return attribute ? attribute->data() : fallback;
}

std::string AttributeText(const PTree& node, const char* name, const char* fallback) {
  const std::string* text = FindAttribute(node, name);
  return text ? *text : std::string(fallback);
}

// The pointer leads into the tree itself, so it is valid only as long as that attribute exists.
const std::string* FindAttribute(const PTree& node, std::string_view name) {
  const PTree* attributes = Attributes(node);
  const PTree* attribute = attributes ? FirstChild(*attributes, name) : nullptr;
  return attribute ? &attribute->data() : nullptr;
}

void SetAttributeText(PTree& node, const std::string& name, const std::string& value) {
  const auto found = node.find("<xmlattr>");
  // A node without attributes gets its attribute node in front of the children it already has.
  PTree& attributes = found != node.not_found() ? found->second : node.push_front({"<xmlattr>", PTree()})->second;
  const auto attribute = attributes.find(name);
  if (attribute != attributes.not_found()) {
    attribute->second.data() = value;
  } else {
    attributes.push_back({name, PTree(value)});
  }
}
