// CMFCListCtrl: the feature pack's list control, with its header as an
// object of its own.
#pragma once

#include "tavwin/header_ctrl.h"
#include "tavwin/list_ctrl.h"

class CMFCListCtrl : public CListCtrl {
  DECLARE_DYNAMIC(CMFCListCtrl)
 public:
  // The header, bound to its window the first time it is asked for.
  CHeaderCtrl& GetHeaderCtrl();

 private:
  CHeaderCtrl m_wndHeader;
};
