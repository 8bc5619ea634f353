/*
 * Writes a window and its descendants as indented text, one line for each window.
 */
#include "tavwin/window_dump.h"

#include "tavwin/babel.h"
#include "tavwin/wnd.h"
#include "window_slots.h"

namespace tavwin {
namespace {

std::string TextOf(HWND window) {
  // The text is asked for by message, so a control that keeps its own text can answer. The extra
  // byte holds the terminator, and the resize keeps just the bytes copied.
  const int length = GetWindowTextLengthA(window);
  std::string text(static_cast<size_t>(length) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(window, text.data(), length + 1)));
  return text;
}

// Appends the window's line, then its children two spaces deeper. A disabled push button could
// read: Button id=5 (CButton) "OK" disabled.
void DumpWindow(HWND window, int depth, std::string& out) {
  const WindowRecord* record = FindRecord(window);
  if (!record) return;
  out.append(static_cast<size_t>(depth) * 2, ' ');
  out += record->className;
  if (record->style & WS_CHILD) out += " id=" + std::to_string(static_cast<int>(record->id));
  if (record->wnd) out += std::string(" (") + record->wnd->GetRuntimeClass()->m_lpszClassName + ")";
  out += " \"" + babel::Cp932ToUtf8(TextOf(window)) + "\"";
  if (!(record->style & WS_VISIBLE)) out += " hidden";
  if (record->style & WS_DISABLED) out += " disabled";
  if (GetFocus() == window) out += " focused";
  // The control's own state goes on the same line, before the line break.
  if (record->state) record->state->Describe(*record, out);
  out += '\n';
  for (const ChildEntry& child : record->children) DumpWindow(child.handle, depth + 1, out);
}

}  // namespace

std::string DumpWindowTree(HWND root) {
  // Tested here because DumpWindow writes nothing for a handle without a record.
  if (!FindRecord(root)) return "(no window)\n";
  std::string out;
  DumpWindow(root, 0, out);
  return out;
}

}  // namespace tavwin
