// The #32770 class: the default procedure of dialogs. It knows the default
// push button, turns the close box into IDCANCEL and lets WM_INITDIALOG set
// the focus.
#include "controls/control_procs.h"
#include "tavwin/control_messages.h"
#include "tavwin/window_table.h"
#include "window_slots.h"

namespace tavwin {
namespace {

bool IsDefaultPushButton(HWND window) {
  return IsWindowOfClass(window, WC_BUTTONA) &&
         (GetWindowLongPtrA(window, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

// The first default push button among the dialog's controls.
LRESULT DefaultId(HWND dialog) {
  const WindowRecord* record = FindRecord(dialog);
  if (!record) return 0;
  for (const ChildEntry& child : record->children) {
    if (IsDefaultPushButton(child.handle)) return MAKELONG(GetDlgCtrlID(child.handle), DC_HASDEFID);
  }
  return 0;
}

void CloseAsCancel(HWND dialog) {
  HWND cancel = GetDlgItem(dialog, IDCANCEL);
  if (cancel && !IsWindowEnabled(cancel)) return;
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
}

}  // namespace

LRESULT DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case DM_GETDEFID: return DefaultId(window);
    case WM_INITDIALOG: return TRUE;
    case WM_CLOSE: CloseAsCancel(window); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace tavwin
