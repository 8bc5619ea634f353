/*
 * Wraps a spin button control: each method here sends one UDM message and converts the answer.
 */
#include "tavwin/spin_button_ctrl.h"

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
  // The control writes both bounds through the two pointers, so the message's own answer is not
  // needed.
  SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
}

int CSpinButtonCtrl::GetPos32(BOOL* error) const {
  return static_cast<int>(SendMessage(UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(error)));
}

BOOL CSpinButtonCtrl::SetAccel(int count, const UDACCEL* accels) {
  return static_cast<BOOL>(SendMessage(UDM_SETACCEL, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(accels)));
}

UINT CSpinButtonCtrl::GetAccel(int count, UDACCEL* accels) const {
  return static_cast<UINT>(SendMessage(UDM_GETACCEL, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(accels)));
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
  // UDM_SETBUDDY answers with the previous buddy, so the result is not the window just set.
  return CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(SafeHwnd(buddy)))));
}

CWnd* CSpinButtonCtrl::GetBuddy() const { return CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY))); }
