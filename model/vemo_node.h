// Reading helpers for the element nodes of definition files as CHLVXmlReader
// delivers them: child elements keyed by name in document order, attributes
// under "<xmlattr>", the element's text as its data. Names are compared
// exactly; a name is looked up one level at a time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <tavwin/cstring.h>

#include "core/ptree_helpers.h"
#include "core/text_helpers.h"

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

// The attributes of one element node, found once for all the attributes an
// element reads. Its rules are those of the control elements: a text as
// written, a flag that is true only for the exact text "true", and one whole
// decimal integer.
class ElementAttributes {
 public:
  explicit ElementAttributes(const PTree& node) : m_attributes(Attributes(node)) {}

  // Inline like FirstChild, for the names are literals where they are read.
  // The attribute's text, or null when it is absent.
  const std::string* Find(std::string_view name) const {
    const PTree* attribute = m_attributes ? FirstChild(*m_attributes, name) : nullptr;
    return attribute ? &attribute->data() : nullptr;
  }
  CString Text(std::string_view name, const char* fallback = "") const {
    const std::string* text = Find(name);
    return text ? CString(*text) : CString(fallback);
  }
  bool Flag(std::string_view name, std::string_view defaultText) const {
    const std::string* text = Find(name);
    return IsExactTrueText(text ? std::string_view(*text) : defaultText);
  }
  int32_t Int(std::string_view name, int32_t fallback) const {
    const std::string* text = Find(name);
    return text ? WholeDecimalToInt(*text, fallback) : fallback;
  }

 private:
  const PTree* m_attributes;  // null for a node without attributes
};

// One attribute of the node by the rules above.
CString TextAttribute(const PTree& node, std::string_view name, const char* fallback = "");
bool FlagAttribute(const PTree& node, std::string_view name, std::string_view defaultText);
int32_t IntAttribute(const PTree& node, std::string_view name, int32_t fallback);

}  // namespace VEMO
