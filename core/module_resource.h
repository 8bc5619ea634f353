// Scope guards that point MFC's resource handle at the plug-in's resources
// (the language module's when one is loaded) while a dialog is created or a
// string is loaded.
#pragma once

#include <tavwin/win_types.h>

// Restores at most once: explicitly, or in its destructor.
class CZOVApModuleResource {
 public:
  CZOVApModuleResource();
  virtual ~CZOVApModuleResource();
  CZOVApModuleResource(const CZOVApModuleResource&) = delete;
  CZOVApModuleResource& operator=(const CZOVApModuleResource&) = delete;
  void Restore();

 private:
  HINSTANCE m_saved;
};

// Restores unconditionally in its destructor.
class CZOVApStaticModuleResource {
 public:
  CZOVApStaticModuleResource();
  virtual ~CZOVApStaticModuleResource();
  CZOVApStaticModuleResource(const CZOVApStaticModuleResource&) = delete;
  CZOVApStaticModuleResource& operator=(const CZOVApStaticModuleResource&) = delete;

 private:
  HINSTANCE m_saved;
};
