// CButton: the wrapper of a Button control.
#pragma once

#include "tavwin/control_messages.h"
#include "tavwin/wnd.h"

class CButton : public CWnd {
  DECLARE_DYNAMIC(CButton)
 public:
  int GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
  // Programmatic: no notification, the other radio buttons stay as they are.
  void SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check)); }
};
