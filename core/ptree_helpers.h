// Lookups in a property tree read by CHLVXmlReader. Keys are looked up one
// level at a time, never through a path built from data (a "." in a name
// would split it), and the first child of a name is the one that counts.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include <boost/property_tree/ptree.hpp>

using PTree = boost::property_tree::ptree;

// The first child with that key, or null.
const PTree* FirstChild(const PTree& node, const std::string& key);
PTree* FirstChild(PTree& node, const std::string& key);
// The same for a key given as a view, compared without making a copy. Inline,
// so that a literal key's length is known where it is written and the
// comparison of a key of that length needs no library call.
inline const PTree* FirstChild(const PTree& node, std::string_view key) {
  for (const auto& child : node) {
    const std::string& name = child.first;
    if (name.size() == key.size() && std::memcmp(name.data(), key.data(), key.size()) == 0) return &child.second;
  }
  return nullptr;
}
inline PTree* FirstChild(PTree& node, std::string_view key) {
  return const_cast<PTree*>(FirstChild(static_cast<const PTree&>(node), key));
}
inline const PTree* FirstChild(const PTree& node, const char* key) { return FirstChild(node, std::string_view(key)); }
inline PTree* FirstChild(PTree& node, const char* key) { return FirstChild(node, std::string_view(key)); }
// The text of the node's attribute, or the fallback when it is absent.
std::string AttributeText(const PTree& node, const std::string& name, const std::string& fallback = std::string());
std::string AttributeText(const PTree& node, const char* name, const char* fallback = "");
// The node's attribute text itself, or null when it is absent.
const std::string* FindAttribute(const PTree& node, std::string_view name);
// The attribute node of the node, or null when it has none.
inline const PTree* Attributes(const PTree& node) { return FirstChild(node, "<xmlattr>"); }
// Sets the node's attribute: an existing one keeps its place, a new one goes
// after the others, so attributes are written in the order they were set.
void SetAttributeText(PTree& node, const std::string& name, const std::string& value);
