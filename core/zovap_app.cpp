/*
 * Carries messages and output lines from the plug-in to the host frame window. SendHostOutput has
 * the callback form that SendHostText takes, and gives 0 while no application object exists.
 */
#include "core/zovap_app.h"

#include <tavwin/frame_wnd.h>

#include "core/zovap_document.h"

ZOVApConsole::~ZOVApConsole() {
  if (open && stream) std::fclose(stream);
}

CZOVApApp::~CZOVApApp() = default;

int32_t CZOVApApp::SendToHost(UINT message, WPARAM wParam, LPARAM lParam) {
  return static_cast<int32_t>(::SendMessageA(SafeHwnd(m_hostFrame), message, wParam, lParam));
}

int32_t SendHostOutput(const HostOutputLine* line) {
  CZOVApApp* app = GetPluginApp();
  if (!app) return 0;
  return app->SendToHost(HostMsgOutputLine, 0, reinterpret_cast<LPARAM>(line));
}

int32_t SendHostText(OutputLineKind kind, const CString& text, OutputCallback output) {
  // The line borrows the buffer of text, so the callback must not keep either pointer after it
  // returns.
  const HostOutputLine line{kind, 0, static_cast<uint32_t>(text.GetLength()), text.GetString()};
  return output ? output(&line) : 0;
}
