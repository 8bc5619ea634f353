// Reading helpers for the element nodes of definition files as CHLVXmlReader
// delivers them: child elements keyed by name in document order, attributes
// under "<xmlattr>", the element's text as its data. Names are compared
// exactly; a name is looked up one level at a time.
#pragma once

#include <cstdint>
#include <string>

#include <tavwin/cstring.h>

#include "core/ptree_helpers.h"

namespace VEMO {

// True for the key of a child element; attributes, comments and text nodes
// have keys that begin with "<".
inline bool IsElementKey(const std::string& key) { return !key.empty() && key[0] != '<'; }

// Calls visit(name, child) for every child element, in document order.
template <typename Visit>
void ForEachChildElement(const PTree& node, Visit&& visit) {
  for (const auto& child : node) {
    if (IsElementKey(child.first)) visit(child.first, child.second);
  }
}

// The first child element, whatever its name, or null.
const PTree* FirstChildElement(const PTree& node);

// The text of the first child of that name, or the fallback when there is none.
std::string ChildText(const PTree& node, const std::string& key, const std::string& fallback = std::string());

// Attribute rules of the control elements: a text as written, a flag that is
// true only for the exact text "true", and one whole decimal integer.
CString TextAttribute(const PTree& node, const char* name, const char* fallback = "");
bool FlagAttribute(const PTree& node, const char* name, const char* defaultText);
int32_t IntAttribute(const PTree& node, const char* name, int32_t fallback);

}  // namespace VEMO
