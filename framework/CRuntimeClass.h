#pragma once
// Run-time class information of the device-context classes: a class's name
// and its base's information, so code can ask what kind of context it holds.

struct CRuntimeClass {
  const char* m_lpszClassName;
  const CRuntimeClass* m_pBaseClass;  // null for the root

  bool IsDerivedFrom(const CRuntimeClass* base) const {
    for (const CRuntimeClass* c = this; c != nullptr; c = c->m_pBaseClass)
      if (c == base) return true;
    return false;
  }
};

#define RUNTIME_CLASS(className) (&className::class##className)

// In the class: public access follows.
#define DECLARE_DYNAMIC(className)             \
public:                                        \
  static const CRuntimeClass class##className; \
  const CRuntimeClass* GetRuntimeClass() const override;

#define IMPLEMENT_DYNAMIC(className, baseClassName)                                             \
  const CRuntimeClass className::class##className = {#className, RUNTIME_CLASS(baseClassName)}; \
  const CRuntimeClass* className::GetRuntimeClass() const { return RUNTIME_CLASS(className); }
