// CObject and run-time class information: IsKindOf, dynamic creation and
// checked down-casts, with the class name as written (no namespace).
#pragma once

#include "tavwin/win_types.h"

class CObject;

struct CRuntimeClass {
  LPCSTR m_lpszClassName;
  int m_nObjectSize;
  CObject* (*m_pfnCreateObject)();
  const CRuntimeClass* m_pBaseClass;

  // A new object of the class; null when the class cannot be created.
  CObject* CreateObject() const;
  BOOL IsDerivedFrom(const CRuntimeClass* base) const;
};

class CObject {
 public:
  virtual ~CObject() = default;
  static const CRuntimeClass* GetThisClass();
  virtual const CRuntimeClass* GetRuntimeClass() const;
  BOOL IsKindOf(const CRuntimeClass* cls) const;

 protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(cls) (cls::GetThisClass())

#define DECLARE_DYNAMIC(cls)                  \
 public:                                      \
  static const CRuntimeClass* GetThisClass(); \
  const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(cls) \
  DECLARE_DYNAMIC(cls)         \
  static CObject* CreateObject();

#define TAV_IMPLEMENT_RUNTIMECLASS(cls, base, create)                                                     \
  const CRuntimeClass* cls::GetThisClass() {                                                              \
    static const CRuntimeClass info = {#cls, static_cast<int>(sizeof(cls)), create, RUNTIME_CLASS(base)}; \
    return &info;                                                                                         \
  }                                                                                                       \
  const CRuntimeClass* cls::GetRuntimeClass() const { return cls::GetThisClass(); }

#define IMPLEMENT_DYNAMIC(cls, base) TAV_IMPLEMENT_RUNTIMECLASS(cls, base, nullptr)

#define IMPLEMENT_DYNCREATE(cls, base)             \
  CObject* cls::CreateObject() { return new cls; } \
  TAV_IMPLEMENT_RUNTIMECLASS(cls, base, cls::CreateObject)

// The object when it is of the class (or derived), otherwise null.
CObject* AfxDynamicDownCast(const CRuntimeClass* cls, CObject* object);

#define DYNAMIC_DOWNCAST(cls, object) (static_cast<cls*>(AfxDynamicDownCast(RUNTIME_CLASS(cls), object)))
#define STATIC_DOWNCAST(cls, object) (static_cast<cls*>(object))
