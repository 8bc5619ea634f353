// CZOVAVemoElement: the base of every element of a VEMO definition tree. An
// element owns its children, which sit in a map by name (one element per
// name, no document order); the rest of the system looks elements up by name
// and asks an element for its kind with the As... operations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include <tavwin/cstring.h>

#include "core/ptree_helpers.h"

namespace VEMO {

class CZOVAVemoSettings;
class CZOVAVemoCategory;
class CZOVAVemoParameter;
class CZOVAVemoSpinBox;
class CZOVAVemoTextBox;
class CZOVAVemoRadioButton;
class CZOVAVemoCheckBox;
class CZOVAVemoComboBox;
class CZOVAVemoRange;
class CZOVAVemoOther;

struct CStringHash {
  size_t operator()(const CString& text) const { return std::hash<std::string>()(text.str()); }
};

class CZOVAVemoElement {
 public:
  using ChildMap = std::unordered_map<CString, std::unique_ptr<CZOVAVemoElement>, CStringHash>;

  CZOVAVemoElement() = default;
  virtual ~CZOVAVemoElement();
  CZOVAVemoElement(const CZOVAVemoElement&) = delete;
  CZOVAVemoElement& operator=(const CZOVAVemoElement&) = delete;

  // Each answers null; a class answers itself from the operation of its kind.
  virtual const CZOVAVemoSettings* AsSettings() const { return nullptr; }
  virtual const CZOVAVemoCategory* AsCategory() const { return nullptr; }
  virtual const CZOVAVemoParameter* AsParameter() const { return nullptr; }
  virtual const CZOVAVemoSpinBox* AsSpinBox() const { return nullptr; }
  virtual const CZOVAVemoTextBox* AsTextBox() const { return nullptr; }
  virtual const CZOVAVemoRadioButton* AsRadioButton() const { return nullptr; }
  virtual const CZOVAVemoCheckBox* AsCheckBox() const { return nullptr; }
  virtual const CZOVAVemoComboBox* AsComboBox() const { return nullptr; }
  virtual const CZOVAVemoRange* AsRange() const { return nullptr; }
  virtual const CZOVAVemoOther* AsOther() const { return nullptr; }

  // Clears and deletes every child.
  virtual void Clear();
  virtual void Read(const PTree& node, CZOVAVemoElement* parent) = 0;
  virtual const CString& GetName() const { return m_name; }
  // Takes the element under the name; false, and the element deleted, when
  // the name is taken already.
  virtual bool AddChild(const CString& name, std::unique_ptr<CZOVAVemoElement> element);

  CString m_name;
  CZOVAVemoElement* m_parent = nullptr;  // not owned; the settings root is its own parent
  ChildMap m_children;
  CString m_value;

 protected:
  // Reads a child through the element factory; a name the factory does not
  // know skips the child with its subtree.
  void ReadChildElement(const std::string& elementName, const PTree& child);
  // The same for every child element of the node, in document order.
  void ReadChildElements(const PTree& node);
  // The same when the caller has counted the node's child elements already.
  void ReadChildElements(const PTree& node, size_t childCount);
  // Reads the element from the child node with this one as its parent and
  // keeps it unless its name is taken (the first of a name wins). The
  // element stays owned while it reads, so a failing Read leaks nothing.
  void AdoptChild(std::unique_ptr<CZOVAVemoElement> element, const PTree& child);
};

// The child of that name, or null (also for a null element).
const CZOVAVemoElement* GetChildElement(const CZOVAVemoElement* element, const char* name);
CZOVAVemoElement* GetChildElement(CZOVAVemoElement* element, const char* name);
const CZOVAVemoElement* GetChildElement(const CZOVAVemoElement* element, const CString& name);
// The child's child, or null when either name is missing.
const CZOVAVemoElement* GetGrandChildElement(const CZOVAVemoElement* element, const char* childName,
                                             const char* grandChildName);
const CZOVAVemoElement* GetGrandChildElement(const CZOVAVemoElement* element, const CString& childName,
                                             const CString& grandChildName);

// The child of that name when it is of the class T (the special categories
// are told apart by their class), else null.
template <typename T>
const T* GetChildElementOf(const CZOVAVemoElement* element, const char* name) {
  return dynamic_cast<const T*>(GetChildElement(element, name));
}
template <typename T>
const T* GetChildElementOf(const CZOVAVemoElement* element, const CString& name) {
  return dynamic_cast<const T*>(GetChildElement(element, name));
}

// Number of child elements of an XML element node; attributes do not count.
int CountChildElements(const PTree& node);

// The element's value text by the number-text rule.
uint32_t ElementValueToUInt(const CZOVAVemoElement& element);
int32_t ElementValueToInt(const CZOVAVemoElement& element);

}  // namespace VEMO
