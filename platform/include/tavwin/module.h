// Module handles. A module handle is the load base of a shared object, as a
// Windows module handle is the base of its image; the process itself has a
// handle of its own whose file is the executable.
#pragma once

#include <string>

#include "tavwin/win_types.h"

namespace tavwin {

// Registers the shared object that contains `address` (called from its
// load-time constructor) and answers its handle.
HINSTANCE AttachModule(const void* address);

// Forgets a module and everything registered for it (called from its
// unload-time destructor).
void DetachModule(HINSTANCE module);

// The handle of the process's executable.
HINSTANCE ProcessModule();

// The full path of a module, empty for an unknown handle.
std::string ModulePath(HINSTANCE module);

// The module whose file is `path` (compared after resolving links), or null.
HINSTANCE FindModuleByPath(const std::string& path);

}  // namespace tavwin

// Full path of a module (null: the executable), cut to size - 1 bytes and a
// zero; answers the length written, or size when the path was cut, 0 on failure.
DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);
HMODULE GetModuleHandleA(LPCSTR name);

// dlopen/dlclose under the Win32 names; the handle is the module handle.
HMODULE LoadLibraryA(LPCSTR path);
BOOL FreeLibrary(HMODULE module);
HINSTANCE AfxLoadLibrary(LPCSTR path);
BOOL AfxFreeLibrary(HINSTANCE module);
