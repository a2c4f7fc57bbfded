// The framework's run-time class information: a class that declares it
// answers its name and its base class's, so that code can ask what kind of
// object a window's object is.
#pragma once
#include <cstring>

#include "platform/com/types.h"

struct CRuntimeClass {
  const char* m_lpszClassName;
  const CRuntimeClass* m_pBaseClass;

  // Whether this class is `base` or derives from it.
  bool IsDerivedFrom(const CRuntimeClass* base) const {
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
      if (c == base || std::strcmp(c->m_lpszClassName, base->m_lpszClassName) == 0) return true;
    return false;
  }
};

#define RUNTIME_CLASS(name) (&name::class##name)

// In the class: its record and the override that answers it.
#define DECLARE_DYNAMIC(name)                  \
 public:                                       \
  static const CRuntimeClass class##name;      \
  const CRuntimeClass* GetRuntimeClass() const override { return &class##name; }

// In one source file.
#define IMPLEMENT_DYNAMIC(name, base) \
  const CRuntimeClass name::class##name = {#name, RUNTIME_CLASS(base)};
