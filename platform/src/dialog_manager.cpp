#include "tavwin/dialog_manager.h"

#include "tavwin/control_messages.h"
#include "tavwin/window_table.h"

namespace tavwin {
namespace {

// The dialog base units of a 9-point UI font: four horizontal units are six
// pixels, eight vertical units twelve.
constexpr int kBaseUnitX = 6;
constexpr int kBaseUnitY = 12;

int MulDivRounded(int value, int numerator, int denominator) {
  const long long product = static_cast<long long>(value) * numerator;
  const long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

// The first visible, enabled control with WS_TABSTOP, or null. The dialog
// itself may still be hidden: each control's own state counts.
HWND FirstTabStop(HWND dialog) {
  const WindowRecord* record = FindWindowRecord(dialog);
  if (!record) return nullptr;
  for (HWND child : record->children) {
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrA(child, GWL_STYLE));
    if ((style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED)) return child;
  }
  return nullptr;
}

bool CreateControl(HWND dialog, const DialogItemTemplate& item, HINSTANCE instance) {
  const RECT rect = DialogUnitsToPixels(item.rect);
  const auto id = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(static_cast<UINT>(item.id)));
  HWND control = CreateWindowExA(item.exStyle, item.className.c_str(), item.text.c_str(), item.style | WS_CHILD,
                                 rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, dialog, id,
                                 instance, nullptr);
  if (!control) return false;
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

RECT DialogUnitsToPixels(const RECT& units) {
  return RECT{MulDivRounded(units.left, kBaseUnitX, 4), MulDivRounded(units.top, kBaseUnitY, 8),
              MulDivRounded(units.right, kBaseUnitX, 4), MulDivRounded(units.bottom, kBaseUnitY, 8)};
}

}  // namespace tavwin

HWND CreateDialogIndirectParamA(HINSTANCE instance, const tavwin::DialogTemplate* dialog, HWND parent,
                                LPVOID createParams, LPARAM initParam) {
  if (!dialog) return nullptr;
  const RECT rect = tavwin::DialogUnitsToPixels(dialog->rect);
  HWND window = CreateWindowExA(dialog->exStyle, WC_DIALOG, dialog->caption.c_str(), dialog->style & ~WS_VISIBLE,
                                rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, parent, nullptr,
                                instance, createParams);
  if (!window) return nullptr;
  for (const tavwin::DialogItemTemplate& item : dialog->items) {
    if (!tavwin::CreateControl(window, item, instance)) {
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
    case VK_RETURN:
      tavwin::PressDefaultButton(dialog, msg->hwnd);
      return TRUE;
    case VK_ESCAPE:
      tavwin::SendClicked(dialog, IDCANCEL, GetDlgItem(dialog, IDCANCEL));
      return TRUE;
    default:
      return FALSE;
  }
}
