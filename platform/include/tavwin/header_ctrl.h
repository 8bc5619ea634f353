// CHeaderCtrl: the wrapper of a list view's header.
#pragma once

#include "tavwin/control_messages.h"
#include "tavwin/wnd.h"

class CHeaderCtrl : public CWnd {
  DECLARE_DYNAMIC(CHeaderCtrl)
 public:
  int GetItemCount() const { return static_cast<int>(SendMessage(HDM_GETITEMCOUNT)); }
};
