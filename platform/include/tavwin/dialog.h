// CDialog: a dialog made from a template of the resource chain, modal
// (DoModal, answered by the modal driver) or modeless (Create).
#pragma once

#include "tavwin/wnd.h"

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)
  DECLARE_MESSAGE_MAP()
 public:
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);

  // Creates the dialog with its owner (the parent's top-level window, or the
  // main window) disabled, runs WM_INITDIALOG, shows it and hands it to the
  // modal driver; destroys it when it has ended. Answers the result given to
  // EndDialog, IDCANCEL when no driver took it, -1 when it could not be made.
  virtual INT_PTR DoModal();
  // A modeless dialog, or a child dialog when its template says WS_CHILD.
  virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
  // Ends the dialog with the result and hides it.
  void EndDialog(int result);

  // Data exchange to the controls; TRUE lets the system set the focus.
  virtual BOOL OnInitDialog();
  // A top-level dialog hands Enter and Escape to the dialog manager.
  BOOL PreTranslateMessage(MSG* msg) override;

  UINT GetTemplateId() const { return m_nIDTemplate; }

 protected:
  // Stores the controls (UpdateData) and ends the dialog with IDOK.
  virtual void OnOK();
  virtual void OnCancel();

  UINT m_nIDTemplate;
  CWnd* m_pParentWnd;
  INT_PTR m_nModalResult = -1;

 private:
  LRESULT HandleInitDialog(WPARAM focus, LPARAM param);
  bool RunModal(const tavwin::DialogTemplate& dialog, HINSTANCE instance, HWND owner);

  bool m_ended = false;
};
