/*
 * Answers message boxes in code instead of showing them, and keeps a record of each one.
 * AfxMessageBox fills in the owner and caption and passes on to MessageBoxA, which takes its
 * answer from the handler, else from the oldest queued reply, else from the style's default
 * button. The handler, replies and records live in one process-wide sink.
 */
#include "tavwin/message_box.h"

#include <deque>

#include "tavwin/cstring.h"
#include "tavwin/module_state.h"
#include "tavwin/wnd.h"

namespace tavwin {
namespace {

struct Sink {
  MessageBoxHandler handler;
  std::deque<int> replies;
  std::vector<MessageBoxRecord> records;
};

Sink& TheSink() {
  static Sink* sink = new Sink;
  return *sink;
}

// The buttons of each MB_TYPEMASK value, in order.
std::vector<int> ButtonsOf(UINT style) {
  switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
  }
}

}  // namespace

void SetMessageBoxHandler(MessageBoxHandler handler) { TheSink().handler = std::move(handler); }
void QueueMessageBoxReply(int reply) { TheSink().replies.push_back(reply); }
const std::vector<MessageBoxRecord>& RecordedMessageBoxes() { return TheSink().records; }
// The handler is left in place; only the records and the unused replies go.
void ClearMessageBoxes() {
  TheSink().records.clear();
  TheSink().replies.clear();
}

int DefaultMessageBoxAnswer(UINT style) {
  const std::vector<int> buttons = ButtonsOf(style);
  // The default-button bits hold the index times 256: MB_YESNO with MB_DEFBUTTON2 (0x100) gives
  // index 1, so IDNO. An index past the last button falls back to the first.
  const size_t index = (style & MB_DEFMASK) >> 8;
  return index < buttons.size() ? buttons[index] : buttons.front();
}

}  // namespace tavwin

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT style) {
  tavwin::Sink& sink = tavwin::TheSink();
  tavwin::MessageBoxRecord record;
  record.owner = owner;
  record.text = text ? text : "";
  record.caption = caption ? caption : "Error";  // the system's default caption
  record.style = style;
  if (sink.handler) {
    record.answer = sink.handler(record);
  } else if (!sink.replies.empty()) {
    record.answer = sink.replies.front();
    sink.replies.pop_front();
  } else {
    record.answer = tavwin::DefaultMessageBoxAnswer(style);
  }
  // Recorded after the handler returns, so a box opened inside the handler comes earlier in the
  // list.
  sink.records.push_back(record);
  return record.answer;
}

int AfxMessageBox(LPCSTR text, UINT style, UINT) {
  CWnd* main = AfxGetMainWnd();
  return MessageBoxA(main ? main->GetSafeHwnd() : nullptr, text, AfxGetModuleState()->m_strAppName.c_str(), style);
}

int AfxMessageBox(UINT promptId, UINT style, UINT) {
  CString prompt;
  prompt.LoadString(promptId);
  return AfxMessageBox(prompt, style);
}
