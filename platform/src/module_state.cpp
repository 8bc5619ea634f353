/*
 * Keeps the process-wide module state and searches modules for resources. Each CDynLinkLibrary
 * enters itself in the state's library list when built and leaves it when destroyed. The string
 * and dialog lookups try the current resource handle first and then that list, in order of
 * construction.
 */
#include "tavwin/module_state.h"

#include <algorithm>

#include "tavwin/module.h"
#include "tavwin/resources.h"

AFX_MODULE_STATE* AfxGetModuleState() {
  // Never destroyed, like the module table: unload-time code may still ask.
  static AFX_MODULE_STATE* state = [] {
    auto* created = new AFX_MODULE_STATE;
    created->m_hCurrentInstanceHandle = tavwin::ProcessModule();
    // Resources come from the executable until AfxSetResourceHandle picks another module.
    created->m_hCurrentResourceHandle = created->m_hCurrentInstanceHandle;
    return created;
  }();
  return state;
}

HINSTANCE AfxGetInstanceHandle() { return AfxGetModuleState()->m_hCurrentInstanceHandle; }
HINSTANCE AfxGetResourceHandle() { return AfxGetModuleState()->m_hCurrentResourceHandle; }
void AfxSetResourceHandle(HINSTANCE resource) { AfxGetModuleState()->m_hCurrentResourceHandle = resource; }
CWnd* AfxGetMainWnd() { return AfxGetModuleState()->m_pMainWnd; }

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module) {
  if (!module) return FALSE;
  state.hModule = module;
  state.hResource = module;
  state.bInitialized = TRUE;
  return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll) {
  // Collected first because each delete removes the library from m_libraryList, which would upset
  // a loop over that list. The objects must have been made with new.
  std::vector<CDynLinkLibrary*> doomed;
  for (CDynLinkLibrary* library : AfxGetModuleState()->m_libraryList) {
    if (bAll || library->m_hModule == state.hModule) doomed.push_back(library);
  }
  for (CDynLinkLibrary* library : doomed) delete library;
}

// The handles come from the state, so AfxInitExtensionModule must have filled it in before.
CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(bSystem) {
  AfxGetModuleState()->m_libraryList.push_back(this);
}

CDynLinkLibrary::~CDynLinkLibrary() {
  auto& list = AfxGetModuleState()->m_libraryList;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

namespace {

template <typename Has>
HINSTANCE FindInResourceChain(Has has) {
  HINSTANCE current = AfxGetResourceHandle();
  if (current && has(current)) return current;
  for (CDynLinkLibrary* library : AfxGetModuleState()->m_libraryList) {
    // System libraries and those without a resource handle are passed over; the first match wins.
    if (!library->m_bSystem && library->m_hResource && has(library->m_hResource)) return library->m_hResource;
  }
  return nullptr;
}

}  // namespace

HINSTANCE AfxFindStringResourceHandle(UINT id) {
  return FindInResourceChain([id](HINSTANCE module) { return tavwin::FindStringResource(module, id) != nullptr; });
}

HINSTANCE AfxFindDialogResourceHandle(UINT id) {
  return FindInResourceChain([id](HINSTANCE module) { return tavwin::FindDialogResource(module, id) != nullptr; });
}
