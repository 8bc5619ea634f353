// GUI::CZOVApPropertyPage: the base of the plug-in's property pages. Its
// controls follow the enable state last given to SetEnable, also when the
// page becomes active; a page activated before any SetEnable has them
// disabled.
#pragma once

#include <tavwin/mfc_property_page.h>

namespace GUI {

class CZOVApPropertyPage : public CMFCPropertyPage {
  DECLARE_DYNAMIC(CZOVApPropertyPage)
 public:
  explicit CZOVApPropertyPage(UINT templateId, UINT captionId = 0) : CMFCPropertyPage(templateId, captionId) {}

  virtual void StoreControls();
  virtual void LoadControls();
  virtual void InitControls();
  virtual void UpdateControlStates();
  // Keeps the state and applies it: enabling enables every control, then
  // lets UpdateControlStates disable the dependent ones; disabling only
  // disables them.
  virtual void SetEnable(BOOL enable);

  // Enables or disables the page's direct children; nothing without a window.
  void EnableChildControls(BOOL enable);

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;

  // The page's window and controls exist (its OnInitDialog has run).
  BOOL IsInitialised() const { return m_initialised; }
  BOOL GetEnable() const { return m_enable; }

 protected:
  BOOL m_initialised = FALSE;
  BOOL m_enable = FALSE;

 private:
  void ApplyEnable(BOOL enable);
};

}  // namespace GUI
