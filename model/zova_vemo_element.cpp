#include "model/zova_vemo_element.h"

#include <string_view>

#include "core/text_helpers.h"
#include "model/vemo_element_factory.h"
#include "model/vemo_node.h"

namespace VEMO {

// Only the base part is left when this runs, so the base Clear is the one.
CZOVAVemoElement::~CZOVAVemoElement() { CZOVAVemoElement::Clear(); }

void CZOVAVemoElement::Clear() {
  for (auto& child : m_children) child.second->Clear();
  m_children.clear();
}

bool CZOVAVemoElement::AddChild(const CString& name, std::unique_ptr<CZOVAVemoElement> element) {
  return m_children.emplace(name, std::move(element)).second;
}

void CZOVAVemoElement::ReadChildElement(const std::string& elementName, const PTree& child) {
  std::unique_ptr<CZOVAVemoElement> element = CreateVemoElement(elementName);
  if (element) AdoptChild(std::move(element), child);
}

void CZOVAVemoElement::ReadChildElements(const PTree& node) {
  ReadChildElements(node, static_cast<size_t>(CountChildElements(node)));
}

void CZOVAVemoElement::ReadChildElements(const PTree& node, size_t childCount) {
  // Room for every child at once instead of a rehash at each growth step.
  m_children.reserve(m_children.size() + childCount);
  ForEachChildElement(node, [this](const std::string& name, const PTree& child) { ReadChildElement(name, child); });
}

void CZOVAVemoElement::AdoptChild(std::unique_ptr<CZOVAVemoElement> element, const PTree& child) {
  element->Read(child, this);
  // The name stays where it is while the map copies it: moving the owner
  // does not move the element.
  const CString& name = element->GetName();
  AddChild(name, std::move(element));
}

namespace {

// A parameter holds a few controls: comparing their names costs less than
// building a key of the name and hashing it.
constexpr size_t kComparedChildrenLimit = 4;

}  // namespace

const CZOVAVemoElement* GetChildElement(const CZOVAVemoElement* element, const char* name) {
  if (!element) return nullptr;
  if (element->m_children.size() > kComparedChildrenLimit) return GetChildElement(element, CString(name));
  const std::string_view wanted(name ? name : "");
  for (const auto& [childName, child] : element->m_children) {
    if (childName.str() == wanted) return child.get();
  }
  return nullptr;
}

const CZOVAVemoElement* GetChildElement(const CZOVAVemoElement* element, const CString& name) {
  if (!element) return nullptr;
  const auto it = element->m_children.find(name);
  return it == element->m_children.end() ? nullptr : it->second.get();
}

CZOVAVemoElement* GetChildElement(CZOVAVemoElement* element, const char* name) {
  return const_cast<CZOVAVemoElement*>(GetChildElement(static_cast<const CZOVAVemoElement*>(element), name));
}

const CZOVAVemoElement* GetGrandChildElement(const CZOVAVemoElement* element, const char* childName,
                                             const char* grandChildName) {
  return GetChildElement(GetChildElement(element, childName), grandChildName);
}

const CZOVAVemoElement* GetGrandChildElement(const CZOVAVemoElement* element, const CString& childName,
                                             const CString& grandChildName) {
  return GetChildElement(GetChildElement(element, childName), grandChildName);
}

int CountChildElements(const PTree& node) {
  int count = 0;
  ForEachChildElement(node, [&count](const std::string&, const PTree&) { ++count; });
  return count;
}

uint32_t ElementValueToUInt(const CZOVAVemoElement& element) { return NumberTextToUnsigned(element.m_value.str()); }

int32_t ElementValueToInt(const CZOVAVemoElement& element) { return NumberTextToInt(element.m_value.str()); }

}  // namespace VEMO
