// CDialogEx: the dialog base of MFC's feature pack; behaves as CDialog here.
#pragma once

#include "tavwin/dialog.h"

class CDialogEx : public CDialog {
  DECLARE_DYNAMIC(CDialogEx)
 public:
  explicit CDialogEx(UINT templateId, CWnd* parent = nullptr) : CDialog(templateId, parent) {}
};
