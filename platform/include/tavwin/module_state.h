// MFC's module state, extension modules and the resource chain. The host and
// every module share the one state of this process.
#pragma once

#include <string>
#include <vector>

#include "tavwin/win_types.h"

class CWnd;
class CDynLinkLibrary;

struct AFX_MODULE_STATE {
  HINSTANCE m_hCurrentInstanceHandle = nullptr;
  HINSTANCE m_hCurrentResourceHandle = nullptr;
  std::string m_strAppName;                     // caption of AfxMessageBox
  CWnd* m_pMainWnd = nullptr;                   // owner of AfxMessageBox
  std::vector<CDynLinkLibrary*> m_libraryList;  // the resource chain, oldest first
};

AFX_MODULE_STATE* AfxGetModuleState();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resource);
CWnd* AfxGetMainWnd();

struct AFX_EXTENSION_MODULE {
  BOOL bInitialized = FALSE;
  HMODULE hModule = nullptr;
  HMODULE hResource = nullptr;
};

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE module);
// Deletes the CDynLinkLibrary objects of the module (all of them with bAll).
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll = FALSE);

// One link of the resource chain, created for an extension module.
class CDynLinkLibrary {
 public:
  explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem = FALSE);
  virtual ~CDynLinkLibrary();
  CDynLinkLibrary(const CDynLinkLibrary&) = delete;
  CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

  HMODULE m_hModule;
  HMODULE m_hResource;
  BOOL m_bSystem;
};

// The module that holds a string: the current resource handle first, then the
// resource chain; null when none has it.
HINSTANCE AfxFindStringResourceHandle(UINT id);
// The module that holds a dialog template, searched the same way.
HINSTANCE AfxFindDialogResourceHandle(UINT id);
