// Message boxes go to a sink: each is recorded (owner, text, caption, style)
// and answered at once, from a queue of replies or with its default button.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tavwin/win_types.h"

namespace tavwin {

struct MessageBoxRecord {
  HWND owner = nullptr;
  std::string text;     // CP932
  std::string caption;  // CP932
  UINT style = 0;
  int answer = 0;
};

// A handler decides the answer of a message box; with none installed the
// queued replies answer first, then the default button.
using MessageBoxHandler = std::function<int(const MessageBoxRecord&)>;

void SetMessageBoxHandler(MessageBoxHandler handler);
void QueueMessageBoxReply(int reply);
const std::vector<MessageBoxRecord>& RecordedMessageBoxes();
void ClearMessageBoxes();

// The button a message box of this style answers with when nobody chooses.
int DefaultMessageBoxAnswer(UINT style);

}  // namespace tavwin

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT style);
// Owner: the main window; caption: the application name.
int AfxMessageBox(LPCSTR text, UINT style = MB_OK, UINT helpId = 0);
int AfxMessageBox(UINT promptId, UINT style = MB_OK, UINT helpId = static_cast<UINT>(-1));
