/*
 * Wraps a hash map of borrowed pointers; Clear drops the entries without deleting the elements,
 * and Add goes through the virtual Insert.
 */
#include "model/zova_vemo_ui_container.h"

namespace VEMO {

CZOVAVemoUIContainer::~CZOVAVemoUIContainer() = default;

void CZOVAVemoUIContainer::Clear() { m_elements.clear(); }

bool CZOVAVemoUIContainer::Add(const CString& name, CZOVAVemoElement* element) { return Insert(Entry(name, element)); }

bool CZOVAVemoUIContainer::Insert(const Entry& entry) { return m_elements.insert(entry).second; }

}  // namespace VEMO
