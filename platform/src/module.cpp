/*
 * Maps the executable and shared objects to module handles and backs the Win32 module functions
 * with the dynamic loader. A handle is an address in the loaded image and the key of an entry in
 * the one ModuleTable, which holds the path, the dlopen handles and the resources. LoadLibraryA
 * opens an object, attaches it and stores its dlopen handle in the entry; FreeLibrary gives back
 * one such handle and detaches the module once its image is gone.
 */
#include "tavwin/module.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>

#include "module_table.h"

namespace tavwin {
namespace {

std::string ResolvePath(const std::string& path) {
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved)) return resolved;
  return path;
}

std::string ExecutablePath() {
  char buffer[PATH_MAX];
  // readlink adds no terminating null, so the string is built from the returned length.
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return std::string();
  return std::string(buffer, static_cast<size_t>(length));
}

HINSTANCE ModuleBaseOf(const void* address, std::string* path) {
  Dl_info info{};
  if (!dladdr(address, &info) || !info.dli_fbase) return nullptr;
  if (path && info.dli_fname) *path = ResolvePath(info.dli_fname);
  return static_cast<HINSTANCE>(info.dli_fbase);
}

}  // namespace

ModuleTable& ModuleTable::Instance() {
  // Never destroyed: modules detach from their unload-time destructors,
  // which run after the static destructors at exit.
  static ModuleTable* table = new ModuleTable;
  return *table;
}

ModuleEntry& ModuleTable::Ensure(HINSTANCE module, const std::string& path) {
  ModuleEntry& entry = m_entries[module];
  // Resources may be registered before the path is known, with an empty path; the first path that
  // is not empty then stays.
  if (entry.path.empty()) entry.path = path;
  return entry;
}

ModuleEntry* ModuleTable::Find(HINSTANCE module) {
  const auto it = m_entries.find(module);
  return it == m_entries.end() ? nullptr : &it->second;
}

void ModuleTable::Erase(HINSTANCE module) { m_entries.erase(module); }

// The entries hold resolved paths: one given as such needs no resolving.
HINSTANCE ModuleTable::FindByPath(const std::string& path) {
  for (auto& [handle, entry] : m_entries) {
    if (entry.path == path) return handle;
  }
  const std::string resolved = ResolvePath(path);
  for (auto& [handle, entry] : m_entries) {
    if (entry.path == resolved) return handle;
  }
  return nullptr;
}

HINSTANCE AttachModule(const void* address) {
  std::string path;
  HINSTANCE module = ModuleBaseOf(address, &path);
  if (module) ModuleTable::Instance().Ensure(module, path);
  return module;
}

void DetachModule(HINSTANCE module) { ModuleTable::Instance().Erase(module); }

HINSTANCE ProcessModule() {
  // Any address of the executable's image serves; its program headers are one.
  static HINSTANCE process = [] {
    HINSTANCE handle = nullptr;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
          // The first object reported is the executable.
          *static_cast<HINSTANCE*>(data) = reinterpret_cast<HINSTANCE>(info->dlpi_addr + info->dlpi_phdr[0].p_vaddr);
          // A value other than zero ends the walk, so later objects cannot overwrite the handle.
          return 1;
        },
        &handle);
    ModuleTable::Instance().Ensure(handle, ExecutablePath());
    return handle;
  }();
  return process;
}

std::string ModulePath(HINSTANCE module) {
  if (!module) return ExecutablePath();
  if (module == ProcessModule()) return ExecutablePath();
  ModuleEntry* entry = ModuleTable::Instance().Find(module);
  return entry ? entry->path : std::string();
}

HINSTANCE FindModuleByPath(const std::string& path) { return ModuleTable::Instance().FindByPath(path); }

}  // namespace tavwin

DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size) {
  const std::string path = tavwin::ModulePath(module);
  if (path.empty() || !buffer || size == 0) return 0;
  // There must be room for the terminating null: a path of 5 characters in a buffer of 5 is cut to
  // 4 and the buffer size is returned, while a buffer of 6 holds it all and gives 5.
  if (path.size() >= size) {
    std::memcpy(buffer, path.data(), size - 1);
    buffer[size - 1] = '\0';
    return size;
  }
  std::memcpy(buffer, path.c_str(), path.size() + 1);
  return static_cast<DWORD>(path.size());
}

HMODULE GetModuleHandleA(LPCSTR name) {
  if (!name) return tavwin::ProcessModule();
  return tavwin::FindModuleByPath(name);
}

HMODULE LoadLibraryA(LPCSTR path) {
  if (!path) return nullptr;
  void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (!library) return nullptr;
  link_map* map = nullptr;
  if (dlinfo(library, RTLD_DI_LINKMAP, &map) != 0 || !map) {
    dlclose(library);
    return nullptr;
  }
  // The dynamic section lies inside the loaded image, so its address leads dladdr to the module's
  // base.
  HINSTANCE module = tavwin::AttachModule(map->l_ld);
  if (!module) {
    dlclose(library);
    return nullptr;
  }
  // Loading the same object again finds the same entry and adds one more handle, so each load
  // needs its own FreeLibrary.
  tavwin::ModuleTable::Instance().Find(module)->libraries.push_back(library);
  return module;
}

BOOL FreeLibrary(HMODULE module) {
  tavwin::ModuleEntry* entry = tavwin::ModuleTable::Instance().Find(module);
  // A module that was attached but not loaded through LoadLibraryA has no handle to give back.
  if (!entry || entry->libraries.empty()) return FALSE;
  void* library = entry->libraries.back();
  entry->libraries.pop_back();
  // Copied now because dlclose may erase the entry, and its path with it.
  const std::string path = entry->path;
  // The module's unload-time destructor may detach it, so the entry is not
  // touched after dlclose.
  if (dlclose(library) != 0) return FALSE;
  // A handle must not outlive its image: another object may be mapped there.
  void* stillLoaded = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (stillLoaded) {
    // A successful RTLD_NOLOAD open adds a reference, which has to be given back.
    dlclose(stillLoaded);
  } else {
    tavwin::DetachModule(module);
  }
  return TRUE;
}

HINSTANCE AfxLoadLibrary(LPCSTR path) { return LoadLibraryA(path); }
BOOL AfxFreeLibrary(HINSTANCE module) { return FreeLibrary(module); }
