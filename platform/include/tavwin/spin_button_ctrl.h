// CSpinButtonCtrl: the wrapper of an up-down control.
#pragma once

#include "tavwin/control_messages.h"
#include "tavwin/wnd.h"

class CSpinButtonCtrl : public CWnd {
  DECLARE_DYNAMIC(CSpinButtonCtrl)
 public:
  void SetRange32(int lower, int upper) { SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(lower), upper); }
  void GetRange32(int& lower, int& upper) const;
  // Clamps to the range; a buddy with UDS_SETBUDDYINT shows the position.
  int SetPos32(int position) { return static_cast<int>(SendMessage(UDM_SETPOS32, 0, position)); }
  // Reads the buddy first; *error tells whether its text was no position.
  int GetPos32(BOOL* error = nullptr) const;
  BOOL SetAccel(int count, const UDACCEL* accels);
  UINT GetAccel(int count, UDACCEL* accels) const;
  int SetBase(int base) { return static_cast<int>(SendMessage(UDM_SETBASE, static_cast<WPARAM>(base))); }
  UINT GetBase() const { return static_cast<UINT>(SendMessage(UDM_GETBASE)); }
  CWnd* SetBuddy(CWnd* buddy);
  CWnd* GetBuddy() const;
};
