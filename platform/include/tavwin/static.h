// CStatic: the wrapper of a Static control (a label or frame).
#pragma once

#include "tavwin/wnd.h"

class CStatic : public CWnd {
  DECLARE_DYNAMIC(CStatic)
};
