// GUI::CZOVApPropertySheet: the property sheet a form view embeds. Its page
// operations reach the pages that are plug-in pages and skip the others.
#pragma once

#include <tavwin/mfc_property_sheet.h>

namespace GUI {

class CZOVApPropertyPage;

class CZOVApPropertySheet : public CMFCPropertySheet {
  DECLARE_DYNAMIC(CZOVApPropertySheet)
 public:
  // StoreControls of every page, in page order.
  virtual void StoreAllPages();
  // LoadControls of every page, in page order.
  virtual void LoadAllPages();
  // SetEnable(TRUE) of every page, in page order.
  void EnableAllPages();

 protected:
  // The Tab key moves from the surrounding form into the sheet and back.
  void PreSubclassWindow() override;

 private:
  template <typename Action>
  void ForEachPluginPage(Action action);
};

}  // namespace GUI
