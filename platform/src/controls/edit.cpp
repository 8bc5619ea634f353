// The Edit class: a single-line edit control. Typing honours ES_NUMBER,
// ES_READONLY and the text limit; a paste honours the read-only state and the
// limit but not ES_NUMBER; WM_SETTEXT honours none of them. Every change
// notifies EN_CHANGE.
#include <algorithm>
#include <string>

#include "controls/control_procs.h"
#include "tavwin/babel.h"
#include "tavwin/clipboard.h"
#include "tavwin/control_messages.h"
#include "tavwin/window_table.h"
#include "window_slots.h"

namespace tavwin {
namespace {

constexpr size_t kDefaultLimit = 0x7FFF;
constexpr size_t kLargestLimit = 0x7FFFFFFE;  // what EM_LIMITTEXT 0 sets

struct EditState final : WindowClassState {
  size_t limit = kDefaultLimit;
  // The selection, as byte positions; the caret is at its end.
  size_t selStart = 0;
  size_t selEnd = 0;
  // A lead byte typed on its own: an ANSI window gets a double-byte
  // character as two WM_CHARs.
  int pendingLead = -1;

  void Describe(const WindowRecord& record, std::string& out) const override {
    if (record.style & ES_NUMBER) out += " number";
    if (record.style & ES_READONLY) out += " read-only";
    if (limit != kDefaultLimit) out += " limit=" + std::to_string(limit);
  }
};

// The clipboard's text: only a paste reads it.
std::string& ClipboardSlot() {
  static auto* text = new std::string;
  return *text;
}

size_t CharLength(const std::string& text, size_t pos) {
  return (babel::IsCp932LeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size()) ? 2 : 1;
}

size_t PreviousCharStart(const std::string& text, size_t pos) {
  size_t start = 0;
  for (size_t i = 0; i < pos; i += CharLength(text, i)) start = i;
  return start;
}

// The length of the longest prefix within maxBytes that splits no character.
size_t FittingPrefix(const std::string& text, size_t maxBytes) {
  size_t end = 0;
  while (end < text.size() && end + CharLength(text, end) <= maxBytes) end += CharLength(text, end);
  return end;
}

// How many bytes may still come in place of the selection.
size_t SpaceLeft(const WindowRecord& record, const EditState& state) {
  const size_t kept = record.text.size() - (state.selEnd - state.selStart);
  return state.limit > kept ? state.limit - kept : 0;
}

void ReplaceSelection(HWND window, WindowRecord& record, EditState& state, const std::string& insert) {
  record.text.replace(state.selStart, state.selEnd - state.selStart, insert);
  state.selStart += insert.size();
  state.selEnd = state.selStart;
  NotifyParentCommand(window, EN_CHANGE);
}

void Backspace(HWND window, WindowRecord& record, EditState& state) {
  if (state.selStart == state.selEnd) {
    if (state.selStart == 0) return;
    state.selStart = PreviousCharStart(record.text, state.selStart);
  }
  ReplaceSelection(window, record, state, std::string());
}

bool Accepts(const WindowRecord& record, const std::string& character) {
  if (character.size() == 1 && static_cast<unsigned char>(character[0]) < 0x20) return false;
  if (!(record.style & ES_NUMBER)) return true;
  return character.size() == 1 && character[0] >= '0' && character[0] <= '9';
}

void TypeCharacter(HWND window, WindowRecord& record, EditState& state, unsigned char byte) {
  if (record.style & ES_READONLY) return;
  std::string character;
  if (state.pendingLead >= 0) {
    character = {static_cast<char>(state.pendingLead), static_cast<char>(byte)};
    state.pendingLead = -1;
  } else if (babel::IsCp932LeadByte(byte)) {
    state.pendingLead = byte;
    return;
  } else {
    character = std::string(1, static_cast<char>(byte));
  }
  if (character == "\b") {
    Backspace(window, record, state);
    return;
  }
  if (!Accepts(record, character) || character.size() > SpaceLeft(record, state)) return;
  ReplaceSelection(window, record, state, character);
}

void Paste(HWND window, WindowRecord& record, EditState& state) {
  const std::string& clipboard = ClipboardText();
  if ((record.style & ES_READONLY) || clipboard.empty()) return;
  const std::string pasted = clipboard.substr(0, FittingPrefix(clipboard, SpaceLeft(record, state)));
  if (pasted.empty() && state.selStart == state.selEnd) return;
  ReplaceSelection(window, record, state, pasted);
}

void SetSelection(const WindowRecord& record, EditState& state, WPARAM start, LPARAM end) {
  const size_t length = record.text.size();
  if (static_cast<int>(start) == -1) {
    state.selStart = state.selEnd;
    return;
  }
  size_t from = std::min(static_cast<size_t>(start), length);
  size_t to = end < 0 ? length : std::min(static_cast<size_t>(end), length);
  if (from > to) std::swap(from, to);
  state.selStart = from;
  state.selEnd = to;
}

}  // namespace

void SetClipboardText(const std::string& cp932) { ClipboardSlot() = cp932; }
const std::string& ClipboardText() { return ClipboardSlot(); }

LRESULT EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) InstallWindowState<EditState>(window);
  WindowRecord* record = FindRecord(window);
  auto* state = StateOf<EditState>(record);
  if (!record) return 0;
  if (!state) return DefWindowProcOf(*record, message, wParam, lParam);
  switch (message) {
    case WM_SETTEXT:
      DefWindowProcOf(*record, message, wParam, lParam);
      state->selStart = state->selEnd = 0;
      state->pendingLead = -1;
      NotifyParentCommand(window, EN_CHANGE);
      return TRUE;
    case WM_CHAR: TypeCharacter(window, *record, *state, static_cast<unsigned char>(wParam)); return 0;
    case WM_PASTE: Paste(window, *record, *state); return 0;
    case EM_SETSEL: SetSelection(*record, *state, wParam, lParam); return 0;
    case EM_LIMITTEXT:
      // Limits typing and pasting only; the text already there stays.
      state->limit = wParam ? static_cast<size_t>(wParam) : kLargestLimit;
      return 0;
    case EM_GETLIMITTEXT: return static_cast<LRESULT>(state->limit);
    case EM_SETREADONLY:
      record->style = wParam ? (record->style | ES_READONLY) : (record->style & ~ES_READONLY);
      return TRUE;
    default: return DefWindowProcOf(*record, message, wParam, lParam);
  }
}

}  // namespace tavwin
