#include "tavwin/dialog_manager.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "tavwin/control_messages.h"
#include "tavwin/fonts.h"
#include "tavwin/window_table.h"
#include "window_slots.h"

namespace tavwin {
namespace {

constexpr int kScreenDotsPerInch = 96;

bool IsReachable(HWND window) {
  const DWORD style = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE));
  return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

bool IsControlParent(HWND window) { return (GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) != 0; }
bool IsTabStop(HWND window) { return (GetWindowLongPtrA(window, GWL_STYLE) & WS_TABSTOP) != 0; }

// The visible, enabled windows of a dialog in tab order: its controls in
// z-order, each control parent (WS_EX_CONTROLPARENT) followed by its own
// controls in turn. A control parent is a place in the order, never a stop.
void CollectTabOrder(HWND parent, std::vector<HWND>& order) {
  const WindowRecord* record = FindRecord(parent);
  if (!record) return;
  for (const ChildEntry& child : record->children) {
    if (!IsReachable(child.handle)) continue;
    order.push_back(child.handle);
    if (IsControlParent(child.handle)) CollectTabOrder(child.handle, order);
  }
}

bool IsStop(HWND window) { return IsTabStop(window) && !IsControlParent(window); }

// The first tab stop of the dialog in tab order, or null. The dialog itself
// may still be hidden: its controls' own state counts.
HWND FirstTabStop(HWND dialog) {
  const WindowRecord* record = FindRecord(dialog);
  if (!record) return nullptr;
  for (const ChildEntry& child : record->children) {
    if (!IsReachable(child.handle)) continue;
    if (IsStop(child.handle)) return child.handle;
    if (IsControlParent(child.handle)) {
      if (HWND inner = FirstTabStop(child.handle)) return inner;
    }
  }
  return nullptr;
}

// Where the window stands in the order: itself, or the nearest window
// around it that has a place; -1 when none has.
int PlaceInOrder(const std::vector<HWND>& order, HWND window) {
  for (; window; window = GetParent(window)) {
    const auto found = std::find(order.begin(), order.end(), window);
    if (found != order.end()) return static_cast<int>(found - order.begin());
  }
  return -1;
}

// The next (or previous) tab stop from the focus, wrapping round; the
// focused control itself when it is the only one; null when there is none.
HWND NextTabStop(HWND dialog, HWND focus, bool previous) {
  std::vector<HWND> order;
  CollectTabOrder(dialog, order);
  const int count = static_cast<int>(order.size());
  if (count == 0) return nullptr;
  const int start = PlaceInOrder(order, focus);
  const int step = previous ? count - 1 : 1;
  int index = start >= 0 ? start : (previous ? 0 : count - 1);
  for (int visited = 0; visited < count; ++visited) {
    index = (index + step) % count;
    if (IsStop(order[static_cast<size_t>(index)])) return order[static_cast<size_t>(index)];
  }
  return nullptr;
}

// Tab moves the focus to the next tab stop, Shift+Tab to the previous one;
// an edit that gets the focus so has its whole text selected.
void MoveFocusByTab(HWND dialog, HWND from) {
  const bool previous = GetKeyState(VK_SHIFT) < 0;
  HWND next = NextTabStop(dialog, from, previous);
  if (!next) return;
  SetFocus(next);
  if (IsWindowOfClass(next, WC_EDITA)) SendMessageA(next, EM_SETSEL, 0, -1);
}

bool CreateControl(HWND dialog, const DialogItemTemplate& item, HINSTANCE instance, const SIZE& baseUnits, HFONT font) {
  const RECT rect = DialogUnitsToPixels(item.rect, baseUnits);
  const auto id = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(static_cast<UINT>(item.id)));
  HWND control =
      CreateWindowExA(item.exStyle, item.className.c_str(), item.text.c_str(), item.style | WS_CHILD, rect.left,
                      rect.top, rect.right - rect.left, rect.bottom - rect.top, dialog, id, instance, nullptr);
  if (!control) return false;
  if (font) SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  for (const std::string& text : item.comboItems) {
    SendMessageA(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  return true;
}

bool IsPushButton(HWND window) {
  if (!IsWindowOfClass(window, WC_BUTTONA)) return false;
  const DWORD kind = static_cast<DWORD>(GetWindowLongPtrA(window, GWL_STYLE)) & BS_TYPEMASK;
  return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON;
}

void SendClicked(HWND dialog, int id, HWND button) {
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

void PressDefaultButton(HWND dialog, HWND focus) {
  if (GetParent(focus) == dialog && IsPushButton(focus)) {
    SendClicked(dialog, GetDlgCtrlID(focus), focus);
    return;
  }
  const LRESULT defaultId = SendMessageA(dialog, DM_GETDEFID, 0, 0);
  if (HIWORD(defaultId) != DC_HASDEFID) {
    SendClicked(dialog, IDOK, GetDlgItem(dialog, IDOK));
    return;
  }
  HWND button = GetDlgItem(dialog, LOWORD(defaultId));
  if (!button || IsWindowEnabled(button)) SendClicked(dialog, LOWORD(defaultId), button);
}

}  // namespace

HFONT DialogFont(const DialogTemplate& dialog) {
  if (!(dialog.style & DS_SETFONT) || dialog.fontSize <= 0) return nullptr;
  LOGFONTA font{};
  font.lfHeight = -MulDiv(dialog.fontSize, kScreenDotsPerInch, 72);
  font.lfWeight = dialog.fontWeight;
  font.lfCharSet = dialog.fontCharSet;
  std::strncpy(font.lfFaceName, dialog.fontName.c_str(), LF_FACESIZE - 1);
  return CreateFontIndirectA(&font);
}

SIZE DialogBaseUnits(const DialogTemplate& dialog) { return FontBaseUnits(DialogFont(dialog)); }

}  // namespace tavwin

HWND CreateDialogIndirectParamA(HINSTANCE instance, const tavwin::DialogTemplate* dialog, HWND parent,
                                LPVOID createParams, LPARAM initParam) {
  if (!dialog) return nullptr;
  const HFONT font = tavwin::DialogFont(*dialog);
  const SIZE baseUnits = tavwin::FontBaseUnits(font);
  const RECT rect = tavwin::DialogUnitsToPixels(dialog->rect, baseUnits);
  const DWORD exStyle = dialog->exStyle | ((dialog->style & DS_CONTROL) ? WS_EX_CONTROLPARENT : 0);
  HWND window =
      CreateWindowExA(exStyle, WC_DIALOG, dialog->caption.c_str(), dialog->style & ~WS_VISIBLE, rect.left, rect.top,
                      rect.right - rect.left, rect.bottom - rect.top, parent, nullptr, instance, createParams);
  if (!window) return nullptr;
  // The list of children takes the template's controls at once.
  if (tavwin::WindowRecord* record = tavwin::FindRecord(window)) record->children.reserve(dialog->items.size());
  if (font) SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  for (const tavwin::DialogItemTemplate& item : dialog->items) {
    if (!tavwin::CreateControl(window, item, instance, baseUnits, font)) {
      tavwin::AbandonWindow(window);
      return nullptr;
    }
  }
  HWND focus = tavwin::FirstTabStop(window);
  const LRESULT setFocus = SendMessageA(window, WM_INITDIALOG, reinterpret_cast<WPARAM>(focus), initParam);
  if (!IsWindow(window)) return nullptr;
  if (setFocus && IsWindow(focus)) SetFocus(focus);
  if (dialog->style & WS_VISIBLE) ShowWindow(window, SW_SHOWNORMAL);
  return window;
}

BOOL IsDialogMessageA(HWND dialog, MSG* msg) {
  if (!msg || msg->message != WM_KEYDOWN || (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd))) return FALSE;
  switch (msg->wParam) {
    case VK_RETURN: tavwin::PressDefaultButton(dialog, msg->hwnd); return TRUE;
    case VK_ESCAPE: tavwin::SendClicked(dialog, IDCANCEL, GetDlgItem(dialog, IDCANCEL)); return TRUE;
    case VK_TAB: tavwin::MoveFocusByTab(dialog, GetFocus()); return TRUE;
    default: return FALSE;
  }
}
