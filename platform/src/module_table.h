// The process's table of modules and what each registered.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tavwin/resources.h"
#include "tavwin/win_types.h"

namespace tavwin {

struct ModuleEntry {
  std::string path;
  std::vector<void*> libraries;  // dlopen handles taken by LoadLibraryA
  ModuleResources resources;
};

class ModuleTable {
 public:
  static ModuleTable& Instance();
  ModuleEntry& Ensure(HINSTANCE module, const std::string& path);
  ModuleEntry* Find(HINSTANCE module);
  HINSTANCE FindByPath(const std::string& path);
  void Erase(HINSTANCE module);

 private:
  std::map<HINSTANCE, ModuleEntry> m_entries;
};

}  // namespace tavwin
