// CZOVApApp: the host-side part of the application object: what the host
// handed over at start and the one road back to the host.
#pragma once

#include <cstdint>
#include <cstdio>

#include <tavwin/cstring.h>
#include <tavwin/win_types.h>

#include "core/host_protocol.h"

class CFrameWnd;
class CZOVApDocument;
class CZOVApPluginFileCpu;

// A console stream; nothing in this module opens it.
struct ZOVApConsole {
  FILE* stream = nullptr;
  bool open = false;
  ~ZOVApConsole();
};

class CZOVApApp {
 public:
  CZOVApApp() = default;
  virtual ~CZOVApApp();
  CZOVApApp(const CZOVApApp&) = delete;
  CZOVApApp& operator=(const CZOVApApp&) = delete;

  // Sends a message to the host frame window and answers the host's reply.
  virtual int32_t SendToHost(UINT message, WPARAM wParam, LPARAM lParam);

  CFrameWnd* m_hostFrame = nullptr;
  CZOVApDocument* m_document = nullptr;         // owned
  CZOVApPluginFileCpu* m_pluginFile = nullptr;  // owned
  CString m_rootDir;
  CString m_configDir;
  uint16_t m_languageId = 0;
  ZOVApConsole m_console;
};

// The output callback handed to the document's long operations: sends the
// line to the host as HostMsgOutputLine.
int32_t SendHostOutput(const HostOutputLine* line);

// Sends one output line of the given kind.
int32_t SendHostText(OutputLineKind kind, const CString& text, OutputCallback output);

// The application object's host part, null while none exists.
CZOVApApp* GetPluginApp();
