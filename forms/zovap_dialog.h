// GUI::CZOVApDialog: the base of the plug-in's modal dialogs. Enter and
// Escape never reach the dialog manager, so only the buttons and the close
// box end a dialog; OK stores the controls before the dialog ends.
#pragma once

#include <tavwin/dialog_ex.h>

namespace GUI {

class CZOVApDialog : public CDialogEx {
  DECLARE_DYNAMIC(CZOVApDialog)
 public:
  CZOVApDialog(UINT templateId, CWnd* parent);

  // Controls to the record the dialog edits.
  virtual void StoreControls();
  // The record to the controls.
  virtual void LoadControls();
  // Definition to controls.
  virtual void InitControls();
  // Enables, disables, shows or hides the controls that depend on others.
  virtual void UpdateControlStates();

  // A WM_KEYDOWN of VK_RETURN or VK_ESCAPE answers FALSE at once: the key
  // goes to the focused control as an ordinary key.
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnInitDialog() override;

 protected:
  // The OK of every plug-in dialog: StoreControls, then the dialog ends with
  // IDOK. Cancel stores nothing.
  void OnOK() override;
};

}  // namespace GUI
