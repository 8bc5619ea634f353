// Lookups in a property tree read by CHLVXmlReader. Keys are looked up one
// level at a time, never through a path built from data (a "." in a name
// would split it), and the first child of a name is the one that counts.
#pragma once

#include <string>
#include <string_view>

#include <boost/property_tree/ptree.hpp>

using PTree = boost::property_tree::ptree;

// The first child with that key, or null.
const PTree* FirstChild(const PTree& node, const std::string& key);
PTree* FirstChild(PTree& node, const std::string& key);
// The same for a key given as a view, compared without making a copy.
const PTree* FirstChild(const PTree& node, std::string_view key);
PTree* FirstChild(PTree& node, std::string_view key);
// A C string key is measured where it is written, so a literal costs no scan.
inline const PTree* FirstChild(const PTree& node, const char* key) { return FirstChild(node, std::string_view(key)); }
inline PTree* FirstChild(PTree& node, const char* key) { return FirstChild(node, std::string_view(key)); }
// The text of the node's attribute, or the fallback when it is absent.
std::string AttributeText(const PTree& node, const std::string& name, const std::string& fallback = std::string());
std::string AttributeText(const PTree& node, const char* name, const char* fallback = "");
// The node's attribute text itself, or null when it is absent.
const std::string* FindAttribute(const PTree& node, std::string_view name);
// The attribute node of the node, or null when it has none.
const PTree* Attributes(const PTree& node);
// Sets the node's attribute: an existing one keeps its place, a new one goes
// after the others, so attributes are written in the order they were set.
void SetAttributeText(PTree& node, const std::string& name, const std::string& value);
