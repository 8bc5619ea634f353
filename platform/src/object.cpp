/*
 * Implements runtime type checks and creation by class, using records linked to their base class's
 * record.
 */
#include "tavwin/object.h"

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  // Compares record addresses, not names. A class counts as derived from itself, and a null base
  // gives FALSE.
  for (const CRuntimeClass* cls = this; cls; cls = cls->m_pBaseClass) {
    if (cls == base) return TRUE;
  }
  return FALSE;
}

const CRuntimeClass* CObject::GetThisClass() {
  static const CRuntimeClass info = {"CObject", static_cast<int>(sizeof(CObject)), nullptr, nullptr};
  return &info;
}

const CRuntimeClass* CObject::GetRuntimeClass() const { return GetThisClass(); }

BOOL CObject::IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

CObject* AfxDynamicDownCast(const CRuntimeClass* cls, CObject* object) {
  return (object && object->IsKindOf(cls)) ? object : nullptr;
}
